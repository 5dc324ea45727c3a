#include "app/Autopilot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/OnlineSeats.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/GameConstants.h"
#include "core/MatchSetup.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/TutorialMatchBehaviour.h"
#include "frontend/UIChooseCharacterScreenBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Phone.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "presentation/CameraManagerBehaviour.h"
#include "presentation/PanelRollDiceBehaviour.h"

namespace mt::app {

namespace {
// Where a resting finger rushes the computer: the middle of the board, clear of the panels.
constexpr platform::Vec2 kBoardSpot{640.0f, 330.0f};
// How long each screen around the match, or its news, is looked at before anything is pressed.
constexpr int kReadingFrames = 60;
// How long a tutorial duel's sum is read before its marked answer is tapped, in game seconds.
constexpr double kTutorialAnswerSeconds = 2.0;

platform::Vec2 CentreOf(const platform::Object& o) {
    auto* rect = o.getComponent<platform::UiRect>();
    if (!rect) return {640, 360};
    platform::Rect r = rect->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

bool Shown(platform::Scene& scene, const std::string& path) {
    platform::Object* o = scene.find(path);
    return o && o->activeInHierarchy();
}

std::string TextOf(platform::Scene& scene, const std::string& path) {
    platform::Object* o = scene.find(path);
    auto* text = o ? o->getComponent<platform::UiText>() : nullptr;
    return text ? text->text : "";
}
}  // namespace

void Autopilot::Announce(const std::string& what) {
    if (!announce || what == lastAnnounced_) return;
    lastAnnounced_ = what;
    std::printf("autopilot: %s\n", what.c_str());
    std::fflush(stdout);
}

void Autopilot::AnnounceOnce(const std::string& what) {
    if (seenHere_.insert(what).second) Announce(what);
}

bool Autopilot::Click(platform::Engine& engine, platform::Scene& scene, const std::string& path) {
    onlyStepped_ = false;
    platform::Object* o = scene.find(path);
    auto* button = o ? o->getComponent<platform::UiButton>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
    platform::Vec2 at = CentreOf(*o);
    if (engine.ui().buttonAt(scene, at) != button) return false;  // covered by something else
    if (pads) return PadPress(engine, scene, *button, at) || onlyStepped_;
    engine.input().feedPointerDown(at);
    engine.input().feedPointerUp(at);
    cooldown_ = 20;
    return true;
}

void Autopilot::Tap(int pad, platform::PadButton button) {
    pads->set(pad, button, true);
    padDown_.push_back({pad, button});
}

int Autopilot::PlayingPad(platform::Engine& engine) const {
    const int slot = engine.input().padForTurn();
    return slot >= 0 && slot < pads->count() ? slot : 0;
}

void Autopilot::Hold(platform::Engine& engine, platform::Vec2 at, bool down) {
    if (pads) {
        // Let go on the pad that pressed, whoever's turn it is by then.
        if (down) holdPad_ = PlayingPad(engine);
        pads->set(holdPad_, platform::PadButton::X, down);
        return;
    }
    if (down) {
        engine.input().feedPointerDown(at);
    } else {
        engine.input().feedPointerUp(at);
    }
}

void Autopilot::Back(platform::Engine& engine) {
    if (pads) {
        Tap(PlayingPad(engine), platform::PadButton::B);
    } else {
        engine.input().feedBack();
    }
}

bool Autopilot::PadPress(platform::Engine& engine, platform::Scene& scene,
                         platform::UiButton& button, platform::Vec2 at) {
    onlyStepped_ = false;
    // On a keyboard, the button's own key when it has one.
    if (button.shortcut != 0 && pads->typeKey(button.shortcut, true)) {
        keysDown_.push_back(button.shortcut);
        cooldown_ = 20;
        return true;
    }
    // Its own face button, on the first pad here that has one for it.
    for (char symbol : button.padShortcuts) {
        int slot = 0;
        platform::PadFace face = platform::PadFace::X;
        if (pads->isKeyboard() || !platform::PadShortcutOf(symbol, slot, face) ||
            slot >= pads->count())
            continue;
        Tap(slot, face == platform::PadFace::X ? platform::PadButton::X : platform::PadButton::Y);
        cooldown_ = 20;
        return true;
    }
    platform::UiButton* focus = engine.ui().focused();
    if (focus == &button) {
        Tap(PlayingPad(engine), platform::PadButton::A);
        cooldown_ = 20;
        return true;
    }
    // The D-pad way whose step lands nearest the button (tried on the focus and put back, as
    // the interface would step); without a focus, any way takes one.
    platform::PadButton way = platform::PadButton::Down;
    if (focus) {
        auto centre = [](const platform::UiButton& b) {
            auto* rect = b.object().getComponent<platform::UiRect>();
            platform::Rect r = rect ? rect->screenRect() : platform::Rect{};
            return platform::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        };
        auto far = [&](const platform::UiButton& b) {
            const platform::Vec2 c = centre(b);
            return std::hypot(c.x - at.x, c.y - at.y);
        };
        struct Way {
            platform::NavKey key;
            platform::PadButton button;
        };
        float best = far(*focus);
        bool found = false;
        for (const Way& w : {Way{platform::NavKey::Up, platform::PadButton::Up},
                             Way{platform::NavKey::Down, platform::PadButton::Down},
                             Way{platform::NavKey::Left, platform::PadButton::Left},
                             Way{platform::NavKey::Right, platform::PadButton::Right}}) {
            engine.ui().navigate(scene, w.key);
            platform::UiButton* landed = engine.ui().focused();
            engine.ui().setFocus(focus);
            if (!landed || landed == focus) continue;
            const float d = landed == &button ? -1.0f : far(*landed);
            // Nearer, or (when no way is nearer) the first way that moves at all.
            if (d < best || !found) {
                best = d;
                way = w.button;
                found = true;
            }
        }
    }
    Tap(PlayingPad(engine), way);
    cooldown_ = 2;
    onlyStepped_ = true;
    return false;
}

bool Autopilot::PlayCards(platform::Engine& engine, platform::Scene& scene) {
    const std::string screen = "Gameplay Screen/";
    // A full hand: give up one of the held cards, a different one each time.
    if (Shown(scene, "Gameplay Screen/Choose Card Panel")) {
        const int slot = 1 + int(engine.time().frameCount % MAX_CARD_SLOT);
        return Click(engine, scene,
                     screen + "Choose Card Panel/Card Slot/Slot " + std::to_string(slot)) ||
               Click(engine, scene, screen + "Choose Card Panel/New Slot");
    }
    // A card aimed at one player: the first seat offered.
    if (Shown(scene, "Gameplay Screen/Select Target Panel")) {
        for (int seat = 1; seat <= MAX_PLAYER; ++seat) {
            if (Click(engine, scene,
                      screen + "Select Target Panel/Target Player " + std::to_string(seat)))
                return true;
        }
        return false;
    }
    const bool shown = Shown(scene, "Gameplay Screen/Use Card Panel");
    if (shown && !useCardShown_) triedSlots_ = 0;
    useCardShown_ = shown;
    if (!shown) return false;
    // The detail view is open: the special move when it may, else the normal one, else close.
    if (Shown(scene, "Gameplay Screen/Use Card Panel/CardDetail")) {
        const std::string detail = screen + "Use Card Panel/CardDetail/";
        return Click(engine, scene, detail + "Use Special Button") ||
               Click(engine, scene, detail + "Use Card Button") ||
               Click(engine, scene, detail + "Hide Detail Button");
    }
    // Read the first card not read yet that the seat can pay for.
    for (int slot = 0; slot < MAX_CARD_SLOT; ++slot) {
        if (triedSlots_ & (1 << slot)) continue;
        const std::string path =
            screen + "Use Card Panel/Cards UI/Slot " + std::to_string(slot + 1);
        platform::Object* o = scene.find(path);
        auto* a = o ? o->getComponent<platform::Animator>() : nullptr;
        if (!a || !a->getBool("affordable")) continue;
        if (Click(engine, scene, path)) {
            if (!onlyStepped_) triedSlots_ |= 1 << slot;
            return true;
        }
    }
    return false;
}

bool Autopilot::ClickFirstOf(platform::Engine& engine, platform::Scene& scene,
                             std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (*path && Click(engine, scene, path)) return true;
    }
    return false;
}

bool Autopilot::ClickFirstOffered(platform::Engine& engine, platform::Scene& scene, int side) {
    const bool second = (engine.time().frameCount / 7) % 2 == 1;
    const char* none = "";
    return ClickFirstOf(
        engine, scene,
        {"Gameplay Screen/Win Panel/Next Button", "Gameplay Screen/Use Card Panel/Roll Dice Button",
         second ? "Gameplay Screen/Battle Panel/Battle/Choice 2"
                : "Gameplay Screen/Battle Panel/Battle/Choice 1",
         // A duel between two people: each answers on their own side.
         side == 2 ? none
         : second  ? "Gameplay Screen/Battle Panel/Battle/Player 1 Choice 2"
                   : "Gameplay Screen/Battle Panel/Battle/Player 1 Choice 1",
         side == 1 ? none
         : second  ? "Gameplay Screen/Battle Panel/Battle/Player 2 Choice 1"
                   : "Gameplay Screen/Battle Panel/Battle/Player 2 Choice 2",
         side == 2 ? none : "Gameplay Screen/Battle Panel/Initial/Player 1 Ready Button",
         // and each says ready.
         side == 1 ? none : "Gameplay Screen/Battle Panel/Initial/Player 2 Ready Button",
         // A full hand keeps what it holds.
         "Gameplay Screen/Choose Card Panel/New Slot"});
}

bool Autopilot::DriveMenu(platform::Engine& engine, platform::Scene& scene) {
    const std::string menu = "Canvas/Menu/";
    if (playedMatch_)
        return ClickFirstOf(engine, scene, {"Canvas/Menu/Main Menu Screen/Buttons/Quit Button"});
    if (online) {
        if (!Shown(scene, menu + "Online Screen")) return false;
        AnnounceOnce("online lobby");
        return ClickFirstOf(engine, scene,
                            {"Canvas/Menu/Online Screen/Panel/Join Panel/Join Button",
                             "Canvas/Menu/Online Screen/Panel/Host Panel/Start Button"});
    }
    // A match left unfinished is taken up again first, as a returning player would.
    if (Click(engine, scene, "Canvas/Menu/Main Menu Screen/Continue Match Button")) {
        Announce("continue match");
        return true;
    }
    // Free play first looks at the settings and the achievements, and leaves them by the back
    // key, as someone new to the game might.
    if (!campaign && !toured_) {
        if (Shown(scene, "Canvas/Menu/Achievement Screen")) {
            AnnounceOnce("achievements");
            sawAchievements_ = true;
            Back(engine);
            cooldown_ = kReadingFrames;
            return true;
        }
        if (Shown(scene, "Canvas/Menu/Setting Screen")) {
            AnnounceOnce("settings");
            if (sawAchievements_) {
                toured_ = true;
                Back(engine);
                cooldown_ = kReadingFrames;
                return true;
            }
            return Click(engine, scene, menu + "Setting Screen/Panel/Achievements Button");
        }
        return Click(engine, scene, menu + "Main Menu Screen/Buttons/Settings Button");
    }
    if (campaign) {
        // A saved campaign is continued; without one the button starts it.
        // Asked how quick its duels should be, it keeps the rules' times.
        if (Click(engine, scene, "Canvas/Menu/Main Menu Screen/Duel Question/Panel/Quick Button")) {
            Announce("duels: quick");
            return true;
        }
        return ClickFirstOf(engine, scene,
                            {"Canvas/Menu/Campaign Screen/Panel/Continue Button",
                             "Canvas/Menu/Main Menu Screen/Buttons/Campaign Button"});
    }
    if (Shown(scene, "Canvas/Menu/Multiplayer Screen")) {
        AnnounceOnce("free play set-up");
        const std::string count = menu + "Multiplayer Screen/Panel/" + std::to_string(people) +
                                  (people == 1 ? " Player Button" : " Players Button");
        if (!chosePeople_ && Click(engine, scene, count)) {
            chosePeople_ = !onlyStepped_;
            return true;
        }
        return Click(engine, scene, menu + "Multiplayer Screen/Panel/Choose Map Button");
    }
    return Click(engine, scene, menu + "Main Menu Screen/Buttons/Free Play Button");
}

bool Autopilot::DriveResultScreen(platform::Engine& engine, platform::Scene& scene) {
    const std::string screen = "Result Screen/";
    auto text = [&scene, &screen](const char* child) {
        platform::Object* o = scene.find(screen + child);
        auto* t = o ? o->getComponent<platform::UiText>() : nullptr;
        return t ? t->text : std::string();
    };
    if (!resultSeen_) {
        resultSeen_ = true;
        coinsShown_.clear();
        coinsStill_ = 0;
    }
    // A reader watches the coins count up to the end before anything is pressed.
    const std::string shown = text("Coin Text");
    if (shown != coinsShown_) {
        coinsShown_ = shown;
        coinsStill_ = 0;
    }
    if (++coinsStill_ < kReadingFrames) return false;
    if (coinsStill_ == kReadingFrames) {
        std::string coins = shown;
        for (char& c : coins) c = c == '\n' ? ' ' : c;
        Announce("result " + text("Title Text") + " " + text("Rank Text") + " " + coins);
    }
    // The news box answered first, as a reader closes it before anything else.
    if (Click(engine, scene, "Notification/Error Notification/BackPlate/Close Button")) return true;
    const std::string buy = screen + "Upgrade Panel/BackPlate/OK Button";
    if (Shown(scene, "Result Screen/Upgrade Panel")) {
        if (Click(engine, scene, buy)) {
            if (!onlyStepped_) Announce("bought an upgrade");
            return true;
        }
        return Click(engine, scene, screen + "Upgrade Panel/BackPlate/Close Button");
    }
    platform::Object* offer = scene.find(buy);
    auto* offerButton = offer ? offer->getComponent<platform::UiButton>() : nullptr;
    if (offerButton && offerButton->interactable && Click(engine, scene, screen + "Upgrade Button"))
        return true;
    return Click(engine, scene, screen + "Next Stage Button");
}

bool Autopilot::DriveFrontEnd(platform::Engine& engine, platform::Scene& scene) {
    const std::string& name = scene.name();
    if (name != "resultscreen") resultSeen_ = false;
    if (name == "resultscreen") {
        sawResult_ = true;
        return DriveResultScreen(engine, scene);
    }
    // A message first: it is read, then closed.
    if (Click(engine, scene, "Notification/Error Notification/BackPlate/Close Button") ||
        Click(engine, scene, "Notification/Warning Notification/BackPlate/Close Button"))
        return true;
    if (name == "menuscreen") return DriveMenu(engine, scene);
    if (name == "loading" && sawResult_) {
        // The campaign has moved on to its next stage (or the retry of this one).
        Announce("next stage " + LoadingScreenBehaviour::changeScene());
        sawResult_ = false;
        if (stages > 0 && ++stagesPlayed_ >= stages) engine.phone().quit();
        return true;
    }
    // The storyline is read line by line, each tap the next.
    if (name.rfind("storyline - ", 0) == 0) {
        // Offered the tutorial before the first map, it goes on to the campaign's match, or
        // takes the tutorial first when told to.
        if (takeTutorial &&
            Click(engine, scene, "Storyline/Tutorial Confirmation/Panel/Tutorial Button")) {
            Announce("takes the tutorial");
            return true;
        }
        return ClickFirstOf(engine, scene,
                            {"Storyline/Tutorial Confirmation/Panel/Match Button",
                             "Storyline/Next Dialogue Button"});
    }
    if (name == "choosemap") return ClickFirstOf(engine, scene, {"Canvas/Choose Map Screen/Next"});
    if (name == "choosecharacter") {
        // The caption in the player's language: the screen's own "Start!".
        const auto* screen = scene.findComponent<UIChooseCharacterScreenBehaviour>();
        const bool start = screen && TextOf(scene, "Canvas/Choose Character Screen/Ready/Text") ==
                                         screen->startStr;
        if (start) AnnounceOnce("everyone has chosen");
        // Each person takes the next character along the carousel.
        if (!start && !movedCarousel_) {
            const bool pressed = Click(engine, scene, "Canvas/Choose Character Screen/Next Arrow");
            movedCarousel_ = pressed && !onlyStepped_;
            if (movedCarousel_) cooldown_ = 2 * kReadingFrames;  // the slide takes its time
            return pressed;
        }
        if (Click(engine, scene, "Canvas/Choose Character Screen/Ready")) {
            if (!onlyStepped_) movedCarousel_ = false;
            return true;
        }
        return false;
    }
    return false;
}

void Autopilot::Drive(platform::Engine& engine) {
    for (const auto& [pad, button] : padDown_) pads->set(pad, button, false);
    padDown_.clear();
    for (char symbol : keysDown_) pads->typeKey(symbol, false);
    keysDown_.clear();
    platform::Scene* scene = engine.scene();
    if (!scene) return;
    if (pads && !toldPads_) {
        toldPads_ = true;
        Announce(pads->isKeyboard() ? std::string("playing by the keyboard")
                                    : "playing by " + std::to_string(pads->count()) + " pads");
    }
    platform::Input& input = engine.input();
    if (scene->name() != lastScene_) {
        lastScene_ = scene->name();
        Announce("scene " + lastScene_);
        seenHere_.clear();
        if (lastScene_ == "menuscreen") Announce("menu");
        if (scene->find("Gameplay Screen")) playedMatch_ = true;
    }
    if (Shown(*scene, "Gameplay Screen/Win Panel")) {
        Announce("win panel");
        // Online, each window ends on the result once the places are up (after the cheer and
        // the winner), read a moment: its last picture shows it.
        if (online) {
            if (++winPanelFrames_ > 4 * kReadingFrames) engine.phone().quit();
            return;
        }
    }
    // The tutorial's lessons as they are learned, and its end.
    if (auto* teacher = scene->findComponent<TutorialMatchBehaviour>()) {
        static const char* const kLessons[] = {"dice", "card", "special move", "duel"};
        for (int l = 0; l < TutorialMatchBehaviour::LESSON_COUNT; ++l) {
            if (teacher->IsLearned(TutorialMatchBehaviour::Lesson(l)) &&
                !(lessonsSeen_ & (1 << l))) {
                lessonsSeen_ |= 1 << l;
                Announce(std::string("tutorial lesson learned: ") + kLessons[l] + " at frame " +
                         std::to_string(engine.time().frameCount));
            }
        }
        if (teacher->finished)
            Announce("tutorial complete, duel questions won " +
                     std::to_string(teacher->duelQuestionsWon) + " lost " +
                     std::to_string(teacher->duelQuestionsLost));
    }
    // Which frame a duel opens in, so a run's pictures around it are easy to find.
    const bool inDuel = Shown(*scene, "Gameplay Screen/Battle Panel");
    if (inDuel != inDuel_) {
        inDuel_ = inDuel;
        Announce(std::string(inDuel ? "duel opens" : "duel ends") + " at frame " +
                 std::to_string(engine.time().frameCount));
    }
    // The same for the card panels a person meets, so their pictures can be found too.
    const std::array<const char*, 4> cardPanels = {
        "Gameplay Screen/Select Target Panel", "Gameplay Screen/Choose Card Panel",
        "Gameplay Screen/Use Card Panel/CardDetail", "Gameplay Screen/Deck Detail Panel"};
    for (std::size_t i = 0; i < cardPanels.size(); ++i) {
        const bool shown = Shown(*scene, cardPanels[i]);
        if (shown && !cardPanelShown_[i]) {
            Announce(std::string(cardPanels[i] + std::strlen("Gameplay Screen/")) +
                     " opens at frame " + std::to_string(engine.time().frameCount));
        }
        cardPanelShown_[i] = shown;
    }
    // The game's own word that the person's card is acting, not the autopilot's click.
    if (auto* action = scene->findComponent<PhaseUseCardActionBehaviour>();
        action && action->object().activeInHierarchy() && PanelBehaviour::userCanInput())
        Announce("person used a card");
    // Whose the match's view is: the person's while they look around, else the director's.
    if (auto* director = scene->findComponent<CameraManagerBehaviour>()) {
        if (director->lookingAround != viewWasPersons_) {
            viewWasPersons_ = director->lookingAround;
            Announce(std::string(viewWasPersons_ ? "looking around the board"
                                                 : "the director frames again") +
                     " at frame " + std::to_string(engine.time().frameCount));
        }
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    const bool inMatch = scene->find("Gameplay Screen") != nullptr;
    if (!inMatch) {
        // Each screen stays a moment before its button is pressed, as if read.
        // (A step of a pad's focus is no press: the next one follows at once.)
        if (DriveFrontEnd(engine, *scene))
            cooldown_ = std::max(cooldown_, onlyStepped_ ? 2 : kReadingFrames);
        return;
    }
    // The tutorial's closing panel leads on (a new profile answers its duel question there).
    if (Click(engine, *scene, "Gameplay Screen/Tutorial/Tutorial Finish/Panel/Finish Button"))
        return;
    if (Click(engine, *scene, "Gameplay Screen/Tutorial/Tutorial Finish/Panel/Quick Button")) {
        Announce("duels: quick");
        return;
    }
    // Online, the other seats are other devices' to play, and nobody rushes them.
    if (onlineSeat >= 0 && !SeatMayAct(*scene, onlineSeat)) {
        if (holding_ || rushing_) Hold(engine, input.pointerPosition(), false);
        holding_ = rushing_ = false;
        return;
    }
    const int side = onlineSeat >= 0 ? DuelSide(*scene, onlineSeat) : 0;
    // The marked answer is tapped only after two seconds of reading, as someone new would:
    // the tutorial's rival waits for them.
    bool marked = false;
    for (const char* choice : {"Choice 1", "Choice 2"}) {
        const std::string button = std::string("Gameplay Screen/Battle Panel/Battle/") + choice;
        if (!Shown(*scene, button + "/Tutorial Answer")) continue;
        marked = true;
        if (rushing_) {  // a duel in a computer's turn: the finger leaves the board first
            Hold(engine, kBoardSpot, false);
            rushing_ = false;
            return;
        }
        if (markedSince_ < 0.0) markedSince_ = engine.time().time;
        if (engine.time().time - markedSince_ < kTutorialAnswerSeconds) return;
        if (Click(engine, *scene, button)) {
            if (onlyStepped_) return;
            Announce("answered the marked sum after " +
                     std::to_string(int(engine.time().time - markedSince_)) + " s");
            markedSince_ = -1.0;
            return;
        }
    }
    if (!marked) markedSince_ = -1.0;
    const bool computerTurn =
        inMatch && !PanelBehaviour::userCanInput() && !Shown(*scene, "Gameplay Screen/Win Panel");
    if (computerTurn) {
        if (setup().rushByTap) {
            // A tap starts the rush, which then lasts; the press is let go of a frame later.
            if (rushing_) {
                Hold(engine, kBoardSpot, false);
                rushing_ = false;
                cooldown_ = 10;
            } else if (engine.timeScale() != float(RUSH_GAMESPEED)) {
                Hold(engine, kBoardSpot, true);
                rushing_ = true;
            }
            return;
        }
        if (!rushing_) Hold(engine, kBoardSpot, true);
        rushing_ = true;
        return;
    }
    if (rushing_) {
        Hold(engine, kBoardSpot, false);
        rushing_ = false;
        cooldown_ = 2;
        return;
    }
    // The card between two people's turns is read a moment, then Ready is pressed.
    const std::string handOff = "Gameplay Screen/Hand-off Card";
    if (Shown(*scene, handOff)) {
        if (++handOffFrames_ < kReadingFrames) return;
        if (Click(engine, *scene, handOff + "/Panel/Ready Button") && !onlyStepped_) {
            Announce("hand-off card: " + TextOf(*scene, handOff + "/Panel/Title") +
                     ", ready at frame " + std::to_string(engine.time().frameCount));
            handOffFrames_ = 0;
        }
        return;
    }
    // The dice meter: press on the bar, hold a while, let go.
    if (auto* dice = scene->findComponent<PanelRollDiceBehaviour>();
        dice && dice->isActiveAndEnabled()) {
        platform::Object* bar = dice->_rollDiceMeter ? &dice->_rollDiceMeter->object() : nullptr;
        platform::Vec2 at = bar ? CentreOf(*bar) : platform::Vec2{640, 600};
        const bool rolled = dice->_rollDice && dice->_rollDice->GetHasRollDiced();
        // The tutorial's hint says which zone to stop in: let go once the arrow is in it.
        RollDiceOutputType wanted = RollDiceOutputType::None;
        if (Shown(*scene, "Gameplay Screen/Roll Dice Panel/Tutorial Roll Dice Random"))
            wanted = RollDiceOutputType::Random;
        if (Shown(*scene, "Gameplay Screen/Roll Dice Panel/Tutorial Roll Dice Perfect"))
            wanted = RollDiceOutputType::Perfect;
        if (!holding_ && !dice->hasInput && !rolled) {
            Hold(engine, at, true);
            holding_ = true;
            holdFrames_ = 20 + int(engine.time().frameCount % 40);
            if (wanted != RollDiceOutputType::None) holdFrames_ = 600;
        } else if (holding_ && ((wanted != RollDiceOutputType::None && holdFrames_ < 595 &&
                                 dice->GetMeterOutputType() == wanted) ||
                                --holdFrames_ <= 0)) {
            // Let go on the zone a hint asks for, or once the hold has run its time.
            Hold(engine, at, false);
            holding_ = false;
            cooldown_ = 30;
        }
        return;
    }
    if (holding_) {
        Hold(engine, input.pointerPosition(), false);
        holding_ = false;
        return;
    }
    // The person's own turns go at the fastest speed the speed button offers.
    if (rushHumanSeat && GameplaySpeedController::GetGameSpeed() < MAX_GAMESPEED &&
        Click(engine, *scene, "Gameplay Screen/Use Card Panel/Game Speed Button"))
        return;
    // The tutorial's hints first: the roll when it asks for the roll, the marked answer.
    if (Shown(*scene, "Gameplay Screen/Use Card Panel/Tutorial Tap to Roll Dice") &&
        Click(engine, *scene, "Gameplay Screen/Use Card Panel/Roll Dice Button"))
        return;
    if (pads && !lookedAround_ && Shown(*scene, "Gameplay Screen/Use Card Panel") &&
        PanelBehaviour::userCanInput()) {
        // A look over the board before choosing: pushed left and zoomed out for a while.
        if (lookFrames_++ == 0) {
            pads->setAxis(0, platform::PadAxis::RightX, -0.8f);
            pads->setAxis(0, platform::PadAxis::LeftTrigger, 1.0f);
        }
        if (lookFrames_ < 45) return;
        pads->setAxis(0, platform::PadAxis::RightX, 0.0f);
        pads->setAxis(0, platform::PadAxis::LeftTrigger, 0.0f);
        lookedAround_ = true;
    }
    if (PlayCards(engine, *scene)) return;
    ClickFirstOffered(engine, *scene, side);
}

}  // namespace mt::app
