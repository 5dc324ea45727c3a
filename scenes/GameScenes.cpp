#include "scenes/GameScenes.h"

#include <charconv>
#include <functional>
#include <memory>
#include <utility>

#include "art/CardFaces.h"
#include "battle/BattleGeneratorBehaviour.h"
#include "battle/PanelBattleAIController.h"
#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "battle/PhaseCheckBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/GameplaySpriteOrderController.h"
#include "board/MapBehaviour.h"
#include "cards/PanelChooseCardAIController.h"
#include "cards/PanelSelectTargetAIController.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "cards/PhaseTakeCardBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "core/ChildNames.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/SpriteToggler.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "match/PhaseBehaviour.h"
#include "match/PhaseCheckCheckpointBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseCheckStatesBehaviour.h"
#include "match/PhaseCheckTeleportBehaviour.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "match/PhaseRollDiceMoveBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BackKeyBinding.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Phone.h"
#include "platform/StateToggle.h"
#include "platform/TextBinding.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "presentation/CameraManagerBehaviour.h"
#include "presentation/GameplayAISpeedController.h"
#include "presentation/PanelPauseBehaviour.h"
#include "presentation/PanelRollDiceAIController.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/TouchCamera.h"
#include "presentation/UIGameplayScreenBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/Binding.h"
#include "scenes/CardGalleryScene.h"
#include "scenes/CardPanels.h"
#include "scenes/CardTemplates.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/DiceFaceBinding.h"
#include "scenes/FrontendScenes.h"
#include "scenes/MapBuilder.h"
#include "scenes/MatchRecordButtons.h"
#include "scenes/NotificationBox.h"
#include "scenes/PortraitBinding.h"
#include "scenes/ResultScene.h"
#include "scenes/RoundBanner.h"
#include "scenes/StateTemplates.h"
#include "scenes/StorylineScenes.h"
#include "scenes/TutorialScene.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::Scene;
using platform::UiRect;
using platform::Vec2;

namespace {

// A text that pops up in the middle of the screen and removes itself.
platform::Template EffectTextTemplate(int size, std::string text = "",
                                      platform::Color color = look::kWhite) {
    return [size, text = std::move(text), color] {
        auto o = std::make_unique<Object>("Effect Text");
        Rect(*o, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {900, 120});
        Text(*o, text, size, color);
        return o;
    };
}

// The announcement of a round (and of an "Overluck!"): the words on a ribbon, a medal with the
// round's number at its left end.
platform::Template BannerTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Banner");
        Rect(*o, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {700, 150});
        auto& ribbon = Child(*o, "Ribbon");
        Rect(ribbon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 150});
        Image(ribbon, "ui.banner", platform::Color{226, 84, 70, 255});
        // The screen writes the first text it finds: the words come first.
        auto& words = Child(*o, "Text");
        Rect(words, {0.5f, 0.5f}, {0.5f, 0.5f}, {56, -6}, {460, 90});
        auto& text = Text(words, "", 64);
        auto& medal = Child(*o, "Medal");
        Rect(medal, {0, 0.5f}, {0.5f, 0.5f}, {100, -6}, {136, 136});
        Image(medal, "ui.medal");
        auto& caption = Child(medal, "Round");
        Rect(caption, {0.5f, 0}, {0.5f, 0}, {0, 26}, {100, 22});
        InkText(caption, "ROUND", 16);
        auto& number = Child(medal, "Number");
        Rect(number, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {100, 64});
        auto& numberText = InkText(number, "", 56);
        medal.setActive(false);
        auto& banner = o->addComponent<RoundBanner>();
        banner.words = &text;
        banner.medal = &medal;
        banner.number = &numberText;
        return o;
    };
}

platform::Template NotificationTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Notification");
        Rect(*o, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {620, 130});
        auto& box = Child(*o, "Box");
        box.addComponent<UiRect>().stretch();
        Image(box, "ui.panel", look::kPanel);
        auto& title = Child(box, "Title Text");
        Rect(title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 10}, {580, 50});
        Text(title, "", look::kBodySize, look::kInk).hasOutline = false;
        auto& desc = Child(box, "Desc Text");
        Rect(desc, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 62}, {580, 56});
        Text(desc, "", look::kSmallSize, look::kInk).hasOutline = false;
        return o;
    };
}

platform::Template RushPanelTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Rush Panel");
        Rect(*o, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {460, 64});
        auto& plate = Child(*o, names::rush::kBackPlate);
        plate.addComponent<UiRect>().stretch();
        Image(plate, "ui.panel", platform::Color{40, 30, 30, 170});
        auto& text = Child(plate, "Text");
        text.addComponent<UiRect>().stretch();
        Text(text, "", look::kBodySize);
        return o;
    };
}

struct PhaseLayout {
    GameplayPhase phase;
    GameplayPanel panel;
    CameraType camera;
};

// Which panel and camera mode every phase uses; the panels that end a phase by a choice are
// shown in exactly the phases that wait for that choice.
const PhaseLayout kPhases[kGameplayPhaseCount] = {
    {GameplayPhase::CheckStates, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::UseCard, GameplayPanel::UseCardPanel, CameraType::CurrentPlayer},
    {GameplayPhase::UseCard_SelectTarget, GameplayPanel::SelectTargetPanel, CameraType::AllPlayer},
    {GameplayPhase::UseCard_Action, GameplayPanel::NoPanel, CameraType::UseCard},
    {GameplayPhase::RollDice, GameplayPanel::RollDicePanel, CameraType::CurrentPlayer},
    {GameplayPhase::RollDice_Move, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::CheckBattle, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::CheckBattle_Battle, GameplayPanel::BattlePanel, CameraType::Battle},
    {GameplayPhase::CheckTeleport, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::CheckTeleport_Move, GameplayPanel::NoPanel, CameraType::CheckTeleportMove},
    {GameplayPhase::CheckCheckpoint, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::CheckKO, GameplayPanel::NoPanel, CameraType::CheckKO},
    {GameplayPhase::CheckRollDicePair, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::TakeCard, GameplayPanel::NoPanel, CameraType::CurrentPlayer},
    {GameplayPhase::DiscardCard, GameplayPanel::ChooseCardPanel, CameraType::CurrentPlayer},
    {GameplayPhase::NextPlayer, GameplayPanel::NoPanel, CameraType::AllPlayer},
    {GameplayPhase::Win, GameplayPanel::WinPanel, CameraType::Board},
};

bool UsesHandOff(GameplayPhase p) {
    return p == GameplayPhase::UseCard || p == GameplayPhase::UseCard_SelectTarget ||
           p == GameplayPhase::RollDice || p == GameplayPhase::DiscardCard;
}

void AddPhaseComponent(Object& o, GameplayPhase phase, const content::GameContent& content) {
    switch (phase) {
        case GameplayPhase::CheckStates:
            o.addComponent<PhaseCheckStatesBehaviour>();
            break;
        case GameplayPhase::UseCard:
            o.addComponent<PhaseUseCardBehaviour>();
            break;
        case GameplayPhase::UseCard_SelectTarget:
            o.addComponent<PhaseUseCardSelectTargetBehaviour>();
            break;
        case GameplayPhase::UseCard_Action:
            o.addComponent<PhaseUseCardActionBehaviour>();
            break;
        case GameplayPhase::RollDice:
            o.addComponent<PhaseRollDiceBehaviour>().diceOutputTypes = content.dice.diceOutputTypes;
            break;
        case GameplayPhase::RollDice_Move:
            o.addComponent<PhaseRollDiceMoveBehaviour>();
            break;
        case GameplayPhase::CheckBattle:
            o.addComponent<PhaseCheckBattleBehaviour>();
            break;
        case GameplayPhase::CheckBattle_Battle:
            // Two operands: the duel shows its question as two dice.
            o.addComponent<PhaseCheckBattleBattleBehaviour>().battleTotalNumber = 2;
            o.addComponent<BattleGeneratorBehaviour>();
            break;
        case GameplayPhase::CheckTeleport:
            o.addComponent<PhaseCheckTeleportBehaviour>();
            break;
        case GameplayPhase::CheckTeleport_Move:
            o.addComponent<PhaseCheckTeleportMoveBehaviour>();
            break;
        case GameplayPhase::CheckCheckpoint:
            o.addComponent<PhaseCheckCheckpointBehaviour>();
            break;
        case GameplayPhase::CheckKO:
            o.addComponent<PhaseCheckKOBehaviour>();
            break;
        case GameplayPhase::CheckRollDicePair:
            o.addComponent<PhaseCheckRollDicePairBehaviour>()._overluckState =
                StateTemplates::Overluck(content.states);
            break;
        case GameplayPhase::TakeCard:
            o.addComponent<PhaseTakeCardBehaviour>().enableTakeCard = true;
            break;
        case GameplayPhase::DiscardCard:
            o.addComponent<PhaseDiscardCardBehaviour>();
            break;
        case GameplayPhase::NextPlayer:
            o.addComponent<PhaseNextPlayerBehaviour>();
            break;
        case GameplayPhase::Win:
            o.addComponent<PhaseWinBehaviour>();
            break;
    }
}

void BuildPhases(Object& root, const content::GameContent& content) {
    for (const PhaseLayout& layout : kPhases) {
        Object& o = Child(root, GameplayPhaseName(layout.phase));
        auto& pb = o.addComponent<PhaseBehaviour>();
        pb.phaseName = GameplayPhaseName(layout.phase);
        pb._phase = layout.phase;
        pb._usePanel = layout.panel;
        pb._cameraType = layout.camera;
        AddPhaseComponent(o, layout.phase, content);
        if (UsesHandOff(layout.phase)) o.addComponent<PhaseNetworkBehaviour>();
        o.setActive(false);
    }
}

// A panel: anchored at the bottom, hidden until its phase asks for it.
Object& Panel(Object& canvas, const std::string& name, Vec2 size) {
    Object& p = Child(canvas, name);
    Rect(p, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -16}, size);
    p.addComponent<PanelBehaviour>().panelName = name;
    p.setActive(false);
    return p;
}

// A die shows its face as soon as the roll phase has chosen it, and clears for the next roll.
platform::AnimatorGraph DiceGraph() {
    using Op = platform::AnimatorCondition::Op;
    platform::AnimatorGraph g;
    g.states.push_back({"idle", 1.0f, true, {}});
    for (int face = 1; face <= 6; ++face) {
        std::string name = "dice_" + std::to_string(face);
        g.states.push_back({name, 0.5f, false, {}});
        g.transitions.push_back({"idle", name, {{"output", Op::Equals, float(face)}}, false});
        g.transitions.push_back({name, "idle", {{"output", Op::NotEquals, float(face)}}, false});
    }
    return g;
}

void BuildRollDicePanel(Object& canvas) {
    Object& p = Panel(canvas, "Roll Dice Panel", {760, 230});
    Image(p, "ui.panel", look::kPanel);
    p.addComponent<platform::Animator>();
    p.addComponent<platform::AudioSource>().clip = "dice";
    auto& panel = p.addComponent<PanelRollDiceBehaviour>();
    panel.defaultDiceText = "Hold, then let go in the green!";
    // After a pair the meter has no green: the yellow is the best it offers.
    panel.pairDiceText = "Roll again! Let go in the yellow.";
    panel._perfectTextEffect = EffectTextTemplate(72, "Perfect!!", {255, 236, 90, 255});
    panel._pairTextEffect = EffectTextTemplate(60, "Pair!", {140, 230, 120, 255});
    panel._unluckyTextEffect = EffectTextTemplate(52, "Unlucky...", {230, 120, 110, 255});
    p.addComponent<PanelRollDiceAIController>();
    auto& player = Child(p, "Player UI");
    Rect(player, {0, 0.5f}, {0.5f, 0.5f}, {80, -10}, {120, 120});
    Image(player, "character.0");
    player.addComponent<platform::Animator>();
    player.addComponent<PortraitBinding>();
    // Where the roll's text effect appears: just above the portrait.
    Rect(Child(player, "Effect Anchor"), {0.5f, 0}, {0.5f, 1}, {0, -10}, {10, 10});
    for (int i = 0; i < 2; ++i) {
        auto& die = Child(p, "Dice " + std::to_string(i + 1));
        Rect(die, {1, 0.5f}, {0.5f, 0.5f}, {-150.0f + 90.0f * float(i), -30}, {76, 76});
        Image(die, "dice.0");
        die.addComponent<platform::Animator>().setGraph(DiceGraph());
        die.addComponent<DiceFaceBinding>().tumbleWhile = p.getComponent<platform::Animator>();
    }
    auto& text = Child(p, "Dice Text");
    // Left of the dice, so a long prompt never runs under them.
    Rect(text, {0.5f, 0}, {0.5f, 0}, {-80, 14}, {540, 44});
    Text(text, "", look::kBodySize, look::kInk).hasOutline = false;
    auto& meter = Child(p, names::dice::kMeter);
    Rect(meter, {0.5f, 1}, {0.5f, 1}, {40, -36}, {500, 60});
    // The bar is 100 meter units wide; its zones are laid out on it from its left edge.
    auto& bar = Child(meter, "Bar");
    bar.addComponent<UiRect>().stretch();
    Image(bar, "ui.meter", platform::Color{230, 110, 100, 255});
    struct Zone {
        const char* name;
        platform::Color color;
        float width;
        float height;
    };
    for (const Zone& z : {Zone{names::dice::kRandomZone, {255, 206, 70, 255}, 10, 60},
                          Zone{names::dice::kPairZone, {96, 206, 96, 255}, 10, 60},
                          Zone{names::dice::kPerfectMark, {255, 255, 255, 255}, 4, 60},
                          Zone{names::dice::kArrow, {60, 42, 30, 255}, 8, 84}}) {
        auto& zone = Child(bar, z.name);
        Rect(zone, {0, 0.5f}, {0, 0.5f}, {0, 0}, {z.width, z.height});
        Image(zone, "", z.color);
    }
}

// Switches an object off whenever its own object is switched on: a panel that opens fresh.
class HideOnActivate : public platform::Component {
public:
    Object* target = nullptr;
    void onActivate() override {
        if (target) target->setActive(false);
    }
};

// Shows a toggle's state on its icon and caption; worked out after every frame's updates and
// when it opens, so the first frame drawn is already right.
class ToggleLook : public platform::Component {
public:
    std::function<bool()> isOn;
    SpriteToggler* icon = nullptr;
    platform::UiText* caption = nullptr;
    std::string label;
    ToggleLook() { onlyFeedsDrawing(); }
    void onActivate() override { apply(); }
    void onLateUpdate() override { apply(); }

private:
    void apply() {
        if (!isOn || !icon || !caption) return;
        const bool on = isOn();
        if (shown_ == int(on)) return;
        shown_ = int(on);
        icon->SetWrapIndex(on ? 0 : 1);
        caption->text = label + (on ? ": On" : ": Off");
    }
    int shown_ = -1;
};

// A toggle of the pause panel: its picture and caption say whether the thing is on.
void PauseToggle(Object& button, std::function<bool()> isOn, const std::string& label,
                 const std::string& onIcon, const std::string& offIcon) {
    auto& text = *button.findChild("Text");
    text.getComponent<UiRect>()->stretch(76, 0, 8, 0);
    auto& icon = Child(button, "Icon");
    Rect(icon, {0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {50, 50});
    Image(icon, onIcon);
    auto& toggler = icon.addComponent<SpriteToggler>();
    toggler.sprites = {onIcon, offIcon};
    auto& look = icon.addComponent<ToggleLook>();
    look.isOn = std::move(isOn);
    look.icon = &toggler;
    look.caption = text.getComponent<platform::UiText>();
    look.label = label;
}

void BuildPausePanel(Object& canvas) {
    Object& p = Child(canvas, "Pause Panel");
    p.addComponent<UiRect>().stretch();
    Image(p, "", platform::Color{20, 20, 30, 170}).blocksPointer = true;
    p.addComponent<platform::Animator>();
    auto& pause = p.addComponent<PanelPauseBehaviour>();
    pause.isZeroTimeScale = true;
    auto& title = Child(p, "Title");
    Rect(title, {0.5f, 0.3f}, {0.5f, 0.5f}, {0, 0}, {600, 80});
    Text(title, "Paused", look::kTitleSize);
    struct B {
        const char* name;
        const char* label;
        float y;
        std::function<void()> op;
        char key;
    };
    auto* owner = &pause;
    const B buttons[] = {
        {"Resume Button", "Resume", 0.45f, [owner] { owner->ExitPausePanelButton(); }, 'p'},
        {"Music Button", "Music", 0.57f, [owner] { owner->MuteMusicButton(); }, 'm'},
        {"SFX Button", "Sound", 0.69f, [owner] { owner->MuteSFXButton(); }, 's'},
        {"Quit Button", "Quit", 0.81f, nullptr, 'q'}};
    AddExportRecord(p, {0.5f, 0.925f}, {0.5f, 0.19f});
    for (const B& b : buttons) {
        auto& o = Child(p, b.name);
        Rect(o, {0.5f, b.y}, {0.5f, 0.5f}, {0, 0}, {320, 70});
        Image(o, "ui.button", look::kButton);
        o.addComponent<platform::UiButton>().onClick = b.op;
        auto& label = Child(o, "Text");
        label.addComponent<UiRect>().stretch();
        Text(label, b.label, look::kBodySize);
        KeyHint(o, b.key);
    }
    // The audio manager's "is mute" answers are true while the thing is on.
    PauseToggle(
        *p.findChild("Music Button"),
        [owner] { return owner->_audioManager && owner->_audioManager->GetMusicIsMute(); }, "Music",
        "icon.music", "icon.music.off");
    PauseToggle(
        *p.findChild("SFX Button"),
        [owner] { return owner->_audioManager && owner->_audioManager->GetSFXIsMute(); }, "Sound",
        "icon.sound", "icon.sound.off");

    // Quitting throws the match away, so it is asked once more on a plate over the buttons.
    Object& confirm = Child(p, "Quit Confirm");
    confirm.addComponent<UiRect>().stretch();
    Image(confirm, "", platform::Color{20, 20, 30, 120}).blocksPointer = true;
    Object& plate = Child(confirm, "Plate");
    Rect(plate, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {620, 250});
    Image(plate, "ui.panel", look::kPanel).blocksPointer = true;
    auto& ask = Child(plate, "Text");
    Rect(ask, {0.5f, 0}, {0.5f, 0.5f}, {0, 66}, {580, 80});
    InkText(ask, "Leave this match?\n<size='20'>Back to the menu</size>", look::kBodySize);
    Object* confirmObject = &confirm;
    KeyHint(Button(plate, "Stay Button", "Stay", {0.5f, 1}, {-140, -64}, {220, 76},
                   [confirmObject] { confirmObject->setActive(false); }),
            'n');
    KeyHint(Button(plate, "Leave Button", "Leave", {0.5f, 1}, {140, -64}, {220, 76},
                   [owner] { owner->QuitGameplayButton(); }),
            'y')
        .getComponent<platform::UiImage>()
        ->color = platform::Color{236, 120, 96, 255};
    confirm.setActive(false);
    p.findChild("Quit Button")->getComponent<platform::UiButton>()->onClick = [confirmObject] {
        confirmObject->setActive(true);
    };
    // Every opening of the panel starts without the question.
    p.addComponent<HideOnActivate>().target = confirmObject;
    p.setActive(false);
}

using Op = platform::AnimatorCondition::Op;

// A portrait: the character's picture, chosen by the animator's "characterType".
Object& Portrait(Object& parent, const std::string& name, Vec2 anchor, Vec2 pos, float size) {
    Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, {size, size});
    Image(o, "character.0");
    o.addComponent<platform::Animator>().setGraph(CharacterTemplates::PieceAnimatorGraph());
    o.addComponent<PortraitBinding>();
    return o;
}

// The four seat cards along the top, and the highlight that glides to the current seat.
void BuildHud(Object& canvas) {
    Object& hud = Child(canvas, "Player HUD");
    hud.addComponent<UiRect>().stretch();
    platform::AnimatorGraph g;
    g.states = {{"intro", 0.4f, false, PanelPlayerHUDBehaviour::kSetupHUD},
                {"idle", 1.0f, true, {}},
                {"win", 1.0f, true, {}},
                {"quit", 0.6f, false, PanelPlayerHUDBehaviour::kResultScreen}};
    g.transitions = {{"intro", "idle", {}, true},
                     {"", "win", {{"win", Op::Trigger, 0}}, false},
                     {"", "quit", {{"quit", Op::Trigger, 0}}, false}};
    hud.addComponent<platform::Animator>().setGraph(g);
    auto& highlight = Child(hud, names::hud::kHighlight);
    Rect(highlight, {0, 0}, {0.5f, 0.5f}, {160, 56}, {300, 104});
    Image(highlight, "ui.panel", platform::Color{255, 220, 90, 255});
    for (int i = 0; i < 4; ++i) {
        Object& card = Child(hud, names::hud::Seat(i));
        Rect(card, {0, 0}, {0.5f, 0.5f}, {160.0f + 320.0f * float(i), 56}, {284, 90});
        Image(card, "ui.panel", look::kPanel);
        card.addComponent<platform::Animator>();
        auto& seat = Child(card, "Seat");
        Rect(seat, {0, 0.5f}, {0.5f, 0.5f}, {30, -14}, {36, 36});
        Image(seat, "seat." + std::to_string(i));
        auto& portrait = Child(card, "Portrait");
        Rect(portrait, {0, 0.5f}, {0.5f, 0.5f}, {30, 22}, {40, 40});
        Image(portrait, "character." + std::to_string(i));
        portrait.addComponent<PortraitBinding>().source = card.getComponent<platform::Animator>();
        auto& name = Child(card, names::hud::kName);
        Rect(name, {0, 0}, {0, 0}, {58, 6}, {124, 34});
        Text(name, "", look::kSmallSize, look::kInk).hasOutline = false;
        name.getComponent<platform::UiText>()->align = platform::TextAlign::Left;
        // The character in the seat, as pop-ups and the duel name it.
        auto& character = Child(card, "Character Name");
        Rect(character, {1, 0}, {1, 0}, {-12, 8}, {100, 30});
        auto& characterText = Text(character, "", look::kSmallSize - 2, {130, 100, 80, 255});
        characterText.hasOutline = false;
        characterText.align = platform::TextAlign::Right;
        auto& heart = Child(card, "Heart");
        Rect(heart, {0, 1}, {0, 1}, {58, -8}, {30, 30});
        Image(heart, "icon.heart");
        auto& health = Child(card, names::hud::kHealth);
        Rect(health, {0, 1}, {0, 1}, {90, -6}, {50, 36});
        Text(health, "", look::kBodySize, look::kInk).hasOutline = false;
        auto& marble = Child(card, "Marble");
        Rect(marble, {0, 1}, {0, 1}, {140, -8}, {30, 30});
        Image(marble, "icon.marble");
        auto& point = Child(card, names::hud::kPoint);
        Rect(point, {0, 1}, {0, 1}, {172, -6}, {50, 36});
        Text(point, "", look::kBodySize, look::kInk).hasOutline = false;
        // The cards held, as little card backs clear of the Marbles' number.
        auto& cards = Child(card, names::hud::kCardsCount);
        Rect(cards, {1, 1}, {1, 1}, {-6, -10}, {54, 26});
        for (int k = 0; k < 4; ++k) {
            auto& marker = Child(cards, "Card " + std::to_string(k + 1));
            Rect(marker, {0, 0.5f}, {0, 0.5f}, {float(k) * 13.5f, 0}, {14, 21});
            Image(marker, art::CardBackPicture());
        }
    }
    hud.addComponent<PanelPlayerHUDBehaviour>().highlightSpeed = 1500.0f;
}

// The duel: an opening frame with both fighters, then the question and the answer buttons.
void BuildBattlePanel(Object& canvas) {
    Object& p = Child(canvas, "Battle Panel");
    p.addComponent<UiRect>().stretch();
    Image(p, "", platform::Color{30, 24, 40, 150}).blocksPointer = true;
    platform::AnimatorGraph g;
    g.states = {{"initial", 1.0f, true, {}},
                {"start", 0.6f, false, PanelBattleBehaviour::kResetBattle},
                {"battle", 1.0f, true, {}}};
    g.transitions = {{"", "start", {{"startBattle", Op::Trigger, 0}}, false},
                     {"start", "battle", {}, true}};
    auto& anim = p.addComponent<platform::Animator>();
    anim.setGraph(g);
    auto& audio = p.addComponent<platform::AudioSource>();
    audio.clip = "good";

    Object& initial = Child(p, "Initial");
    initial.addComponent<UiRect>().stretch();
    for (int side = 1; side <= 2; ++side) {
        float x = side == 1 ? -260.0f : 260.0f;
        Object& holder = Child(initial, "Frame " + std::to_string(side));
        Rect(holder, {0.5f, 0.45f}, {0.5f, 0.5f}, {x, 0}, {320, 360});
        Object& frame = Child(holder, "Frame");
        frame.addComponent<UiRect>().stretch();
        Image(frame, "ui.panel", look::kPanel);
        Portrait(frame, "Player " + std::to_string(side) + " UI", {0.5f, 0.4f}, {0, 0}, 200);
        auto& name = Child(frame, "Player " + std::to_string(side) + " Name");
        Rect(name, {0.5f, 1}, {0.5f, 1}, {0, -16}, {300, 50});
        Text(name, "", look::kBodySize, look::kInk).hasOutline = false;
        KeyHint(Button(initial, "Player " + std::to_string(side) + " Ready Button", "Ready",
                       {0.5f, 0.85f}, {x, 0}, {280, 90}, {}),
                ' ');
    }
    auto& vs = Child(initial, "VS");
    Rect(vs, {0.5f, 0.45f}, {0.5f, 0.5f}, {0, 0}, {200, 120});
    Text(vs, "VS", 80, platform::Color{255, 220, 90, 255});

    Object& battle = Child(p, "Battle");
    battle.addComponent<UiRect>().stretch();
    Object& holder = Child(battle, "Frame");
    Rect(holder, {0.5f, 0.42f}, {0.5f, 0.5f}, {0, 0}, {980, 400});
    Object& frame = Child(holder, "Content");
    frame.addComponent<UiRect>().stretch();
    Image(frame, "ui.panel", look::kPanel);
    for (int side = 1; side <= 2; ++side) {
        float x = side == 1 ? 170.0f : -170.0f;
        Vec2 anchor{side == 1 ? 0.0f : 1.0f, 0.55f};
        Portrait(frame, "Player " + std::to_string(side) + " UI", {anchor.x, 0.5f}, {x, 0}, 190);
        // Who fights: the seat's name and the character's, under the fighter.
        auto& fighterName = Child(frame, "Player " + std::to_string(side) + " Name");
        Rect(fighterName, {anchor.x, 0}, {0.5f, 0}, {x, 298}, {320, 36});
        InkText(fighterName, "", look::kSmallSize + 2);
        auto& hp = Child(frame, "Player " + std::to_string(side) + " HP");
        Rect(hp, {anchor.x, 1}, {0.5f, 1}, {x, -14}, {160, 50});
        Text(hp, "", look::kTitleSize, platform::Color{230, 80, 80, 255});
        auto& callout = Child(frame, "Callout " + std::to_string(side));
        Rect(callout, {anchor.x, 0}, {0.5f, 0}, {x, 10}, {150, 70});
        Image(callout, "ui.panel", look::kWhite);
        auto& calloutText = Child(callout, "Text");
        calloutText.addComponent<UiRect>().stretch();
        Text(calloutText, "...", look::kBodySize, look::kInk).hasOutline = false;
    }
    auto& soal = Child(battle, "Soal");
    Rect(soal, {0.5f, 0.38f}, {0.5f, 0.5f}, {0, 0}, {120, 100});
    Text(soal, "", 64, look::kInk).hasOutline = false;
    for (int d = 0; d < 2; ++d) {
        auto& die = Child(soal, "Die " + std::to_string(d + 1));
        Rect(die, {d == 0 ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {d == 0 ? -70.0f : 70.0f, 0},
             {110, 110});
        Image(die, "dice.1");
        platform::AnimatorGraph dg;
        dg.states.push_back({"dice_idle", 0.5f, true, {}});
        for (int face = 1; face <= 12; ++face) {
            std::string name = "dice_" + std::to_string(face);
            dg.states.push_back({name, 0.5f, false, {}});
            // From any face too: a new question's operand replaces the last one's at once.
            dg.transitions.push_back({"", name, {{"output", Op::Equals, float(face)}}, false});
        }
        die.addComponent<platform::Animator>().setGraph(dg);
        die.addComponent<DiceFaceBinding>();
    }
    // The whole question as one line under the dice, as a person reads it aloud.
    auto& question = Child(battle, "Question");
    Rect(question, {0.5f, 0.38f}, {0.5f, 0.5f}, {0, 92}, {420, 64});
    InkText(question, "", 52);
    // The computer's answer is coming: a bar that runs out, with who answers and when.
    auto& clock = Child(battle, "Answer Clock");
    Rect(clock, {0.5f, 0.38f}, {0.5f, 0.5f}, {0, 160}, {340, 60});
    auto& clockLabel = Child(clock, "Label");
    Rect(clockLabel, {0.5f, 0}, {0.5f, 0}, {0, 0}, {340, 30});
    InkText(clockLabel, "", look::kSmallSize);
    auto& clockBack = Child(clock, "Back");
    Rect(clockBack, {0.5f, 1}, {0.5f, 1}, {0, 0}, {320, 22});
    Image(clockBack, "ui.meter", platform::Color{120, 100, 90, 255});
    auto& clockFill = Child(clockBack, "Fill");
    clockFill.addComponent<UiRect>().stretch();  // its pivot is its left edge: it shrinks to it
    Image(clockFill, "ui.meter", platform::Color{240, 120, 90, 255});
    clock.setActive(false);
    struct B {
        const char* name;
        Vec2 anchor;
        Vec2 pos;
        char key;
    };
    // One person answers with 1 and 2; of two people, the right one answers with 9 and 0.
    for (const B& b :
         {B{"Choice 1", {0.5f, 0.86f}, {-170, 0}, '1'}, B{"Choice 2", {0.5f, 0.86f}, {170, 0}, '2'},
          B{"Player 1 Choice 1", {0.0f, 0.86f}, {150, 0}, '1'},
          B{"Player 1 Choice 2", {0.0f, 0.86f}, {420, 0}, '2'},
          B{"Player 2 Choice 1", {1.0f, 0.86f}, {-420, 0}, '9'},
          B{"Player 2 Choice 2", {1.0f, 0.86f}, {-150, 0}, '0'}}) {
        KeyHint(Button(battle, b.name, "?", b.anchor, b.pos, {250, 100}, {}), b.key)
            .findChild("Text")
            ->getComponent<platform::UiText>()
            ->fontSize = look::kTitleSize;
    }
    auto& toggle = p.addComponent<platform::StateToggle>();
    toggle.animator = &anim;
    toggle.rules = {{&initial, {"initial", "start"}}, {&battle, {"battle"}}};
    p.addComponent<PanelBattleBehaviour>();
    p.addComponent<PanelBattleAIController>();
    p.setActive(false);
}

// The end of the match: a beat on the framed board while the pieces cheer and sulk, then the
// winner, then the four places with their Marbles and what decided each.
void BuildWinPanel(Object& canvas) {
    Object& p = Child(canvas, "Win Panel");
    p.addComponent<UiRect>().stretch();
    platform::AnimatorGraph g;
    g.states = {{"cheer", 1.3f, false, {}}, {"winner", 1.0f, true, {}}, {"ranks", 1.0f, true, {}}};
    g.transitions = {{"cheer", "winner", {}, true},
                     {"winner", "ranks", {{"next", Op::Greater, 0.5f}}, false}};
    auto& anim = p.addComponent<platform::Animator>();
    anim.setGraph(g);
    p.addComponent<platform::AudioSource>().clip = "win";
    // The dim over the board comes with the panel's contents, after the pieces' reactions.
    Object& backdrop = Child(p, "Backdrop");
    backdrop.addComponent<UiRect>().stretch();
    Image(backdrop, "", platform::Color{30, 24, 40, 185}).blocksPointer = true;
    Object& winner = Child(p, "Winner");
    winner.addComponent<UiRect>().stretch();
    Portrait(p, "Player UI", {0.5f, 0.45f}, {0, 0}, 300);
    auto& title = Child(winner, "Title");
    Rect(title, {0.5f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {900, 100});
    Text(title, "Winner!", 72, platform::Color{255, 220, 90, 255});
    Object* panelObject = &p;
    PhaseWinBehaviour* winPhase = nullptr;
    title.addComponent<platform::TextBinding>().source = [panelObject,
                                                          winPhase]() mutable -> std::string {
        if (!winPhase) winPhase = panelObject->scene()->findComponent<PhaseWinBehaviour>();
        const CharacterBehaviour* first = winPhase ? winPhase->GetCharacterOrder()[0] : nullptr;
        if (!first || first->playerId < 0) return "Winner!";
        return GameplayManagerBehaviour::playerName[std::size_t(first->playerId)] + " wins!";
    };
    Object& ranks = Child(p, "Ranks");
    ranks.addComponent<UiRect>().stretch();
    // How the places are decided, said once above them.
    auto& heading = Child(ranks, "Ranks Heading");
    Rect(heading, {0.5f, 0}, {0.5f, 0.5f}, {0, 140}, {900, 44});
    Text(heading, "Ranked by: beating the boss, then the tile, then Marbles", look::kSmallSize + 4);
    for (int i = 0; i < 4; ++i) {
        Object& rank = Child(p, "Rank " + std::to_string(i + 1));
        Rect(rank, {0.5f, 0}, {0.5f, 0.5f}, {0, 215.0f + 100.0f * float(i)}, {740, 90});
        Image(rank, "ui.panel", look::kPanel);
        auto& place = Child(rank, "Place");
        Rect(place, {0, 0.5f}, {0, 0.5f}, {16, 0}, {70, 70});
        Text(place, std::to_string(i + 1), look::kTitleSize, look::kButton);
        Object& mask = Child(rank, "Mask");
        Rect(mask, {0, 0.5f}, {0, 0.5f}, {100, 0}, {80, 80});
        Portrait(mask, "Portrait", {0.5f, 0.5f}, {0, 0}, 80);
        auto& point = Child(rank, "Point Text");
        Rect(point, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {190, 60});
        Text(point, "", look::kBodySize, look::kInk).hasOutline = false;
        // Who took this place, and what decided it.
        auto& name = Child(rank, "Name");
        Rect(name, {0, 0.5f}, {0, 0.5f}, {196, -16}, {320, 40});
        auto& nameText = Text(name, "", look::kBodySize, look::kInk);
        nameText.hasOutline = false;
        nameText.align = platform::TextAlign::Left;
        auto& reason = Child(rank, "Reason");
        Rect(reason, {0, 0.5f}, {0, 0.5f}, {196, 20}, {320, 30});
        auto& reasonText = Text(reason, "", look::kSmallSize, platform::Color{120, 96, 80, 255});
        reasonText.hasOutline = false;
        reasonText.align = platform::TextAlign::Left;
        Object* panel = &p;
        PhaseWinBehaviour* win = nullptr;
        name.addComponent<platform::TextBinding>().source = [panel, win,
                                                             i]() mutable -> std::string {
            if (!win) win = panel->scene()->findComponent<PhaseWinBehaviour>();
            const CharacterBehaviour* piece =
                win ? win->GetCharacterOrder()[std::size_t(i)] : nullptr;
            if (!piece || piece->playerId < 0) return "";
            return GameplayManagerBehaviour::playerName[std::size_t(piece->playerId)];
        };
    }
    auto* owner = &p.addComponent<PanelWinBehaviour>();
    Object& next = Button(p, "Next Button", "Next", {0.5f, 0.92f}, {0, 0}, {300, 90},
                          [owner] { owner->NextButton(); });
    KeyHint(next, ' ');
    auto& toggle = p.addComponent<platform::StateToggle>();
    toggle.animator = &anim;
    std::vector<platform::StateToggle::Rule> rules = {{&backdrop, {"winner", "ranks"}},
                                                      {&winner, {"winner"}},
                                                      {p.findChild("Player UI"), {"winner"}},
                                                      {&ranks, {"ranks"}},
                                                      {&next, {"winner", "ranks"}}};
    for (int i = 0; i < 4; ++i)
        rules.push_back({p.findChild("Rank " + std::to_string(i + 1)), {"ranks"}});
    toggle.rules = rules;
    p.setActive(false);
}

void BuildScreen(Object& root) {
    Object& canvas = Child(root, "Gameplay Screen");
    canvas.addComponent<platform::Canvas>();
    // Keeps the class-wide input flag current in every frame of the match.
    canvas.addComponent<PanelBehaviour>().panelName = "Gameplay Screen";
    auto& screen = canvas.addComponent<UIGameplayScreenBehaviour>();
    screen._showCardTemplate = ShowCardTemplate();
    screen._notificationTemplate = NotificationTemplate();
    screen._effectTextTemplate = BannerTemplate();
    screen._rushPanelTemplate = RushPanelTemplate();
    // The keyboard rushes too: Space is a finger held down.
    screen.holdToRushStr = "Hold to Rush (or hold Space)";

    BuildCardTable(canvas);
    BuildUseCardPanel(canvas);
    BuildSelectTargetPanel(canvas);
    BuildChooseCardPanel(canvas);
    // The computer's target and full-hand choices stand beside the panels they answer for.
    if (Object* p = canvas.findChild("Select Target Panel"))
        p->addComponent<PanelSelectTargetAIController>();
    if (Object* p = canvas.findChild("Choose Card Panel"))
        p->addComponent<PanelChooseCardAIController>();
    BuildHud(canvas);
    LinkCardTable(canvas);
    BuildBattlePanel(canvas);
    BuildWinPanel(canvas);
    BuildRollDicePanel(canvas);
    BuildDeckDetailPanel(canvas);
    BuildPausePanel(canvas);
    // Escape opens the pause panel; once open, the panel closes itself on the same key.
    Object* pauseTarget = &canvas;
    canvas.addComponent<platform::BackKeyBinding>().onBack = [pauseTarget] {
        Object* pause = pauseTarget->findChild("Pause Panel");
        if (pause && !pause->activeSelf()) pause->setActive(true);
    };
}

}  // namespace

void BuildPhaseTable(Object& root, const content::GameContent& content) {
    BuildPhases(root, content);
}

GameplayPanel PhasePanel(GameplayPhase phase) {
    for (const PhaseLayout& layout : kPhases) {
        if (layout.phase == phase) return layout.panel;
    }
    return GameplayPanel::NoPanel;
}

CameraType PhaseCamera(GameplayPhase phase) {
    for (const PhaseLayout& layout : kPhases) {
        if (layout.phase == phase) return layout.camera;
    }
    return CameraType::AllPlayer;
}

std::string GameplaySceneName(const content::MapData& map) {
    return "gameplay - " + map.mapName;
}

int FindMapIndex(const content::GameContent& content, const std::string& nameOrIndex) {
    int index = -1;
    auto [ptr, ec] =
        std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
    if (ec == std::errc() && ptr == nameOrIndex.data() + nameOrIndex.size()) {
        return index >= 0 && index < int(content.maps.size()) ? index : -1;
    }
    for (std::size_t i = 0; i < content.maps.size(); ++i) {
        if (content.maps[i].mapName == nameOrIndex) return int(i);
    }
    return -1;
}

void BuildGameplayScene(Scene& scene, const content::GameContent& content, int mapIndex) {
    const content::MapData& map = content.maps.at(std::size_t(mapIndex));
    Object& root = scene.root();

    Object& camera = Child(root, "Main Camera");
    auto& cam = camera.addComponent<platform::Camera>();
    cam.orthographicSize = 7.0f;
    cam.background = {map.theme.ground.r, map.theme.ground.g, map.theme.ground.b, 255};
    camera.addComponent<TouchCamera>();
    // The HUD strip covers the top 112 of the screen's 720 rows; the board is framed below it.
    camera.addComponent<CameraManagerBehaviour>().topInset = 112.0f / 720.0f;

    Object& audio = Child(root, "Audio Manager");
    auto& music = audio.addComponent<platform::AudioSource>();
    music.clip = "music";
    music.group = platform::AudioGroup::Music;
    audio.addComponent<AudioManagerBehaviour>();

    root.addChild(MapBuilder::Build(map, content));
    Child(root, "Character Manager").addComponent<CharacterManagerBehaviour>();
    Child(root, "Sprite Order").addComponent<GameplaySpriteOrderController>();
    Child(root, "Game Speed").addComponent<GameplaySpeedController>();
    root.addChild(CardTemplates::Deck(content));
    BuildScreen(root);
    // In a boss duel the challenged side's portraits show the map's boss.
    for (const char* path : {"Gameplay Screen/Battle Panel/Initial/Frame 2/Frame/Player 2 UI",
                             "Gameplay Screen/Battle Panel/Battle/Frame/Content/Player 2 UI"}) {
        Object* portrait = scene.find(path);
        if (!portrait) continue;
        auto* binding = portrait->getComponent<PortraitBinding>();
        auto* animator = portrait->getComponent<platform::Animator>();
        Scene* s = &scene;
        std::string boss = "boss." + std::to_string(map.bossIndex);
        PhaseCheckBattleBattleBehaviour* duel = nullptr;
        binding->picture = [s, animator, boss, duel]() mutable {
            if (!duel) duel = s->findComponent<PhaseCheckBattleBattleBehaviour>();
            if (duel && duel->GetIsBossBattle()) return boss;
            return "character." + std::to_string(animator->getInteger("characterType"));
        };
    }

    // Last, so that everything the match start calls on is already switched on.
    Object& manager = Child(root, "Gameplay Manager");
    manager.addComponent<GameplayManagerBehaviour>();
    manager.addComponent<GameplayAISpeedController>();
    BuildPhases(manager, content);
    BuildNotificationBox(root);
}

void RegisterGameScenes(platform::Engine& engine, const content::GameContent& content) {
    for (std::size_t i = 0; i < content.maps.size(); ++i) {
        int index = int(i);
        engine.registerScene(GameplaySceneName(content.maps[i]), [&content, index](Scene& s) {
            BuildGameplayScene(s, content, index);
        });
    }
    RegisterResultScene(engine, content);
    RegisterStorylineScenes(engine, content);
    RegisterCardGalleryScene(engine, content);
    RegisterTutorialScene(engine, content);
    // The splash, the menu, the selection, loading and credits scenes.
    RegisterFrontendScenes(engine, content);
}

namespace {
void SetupSeats(const content::GameContent& content, int mapIndex, bool personInSeat0,
                const std::array<int, MAX_PLAYER>& characterOfSeat = {0, 1, 2, 3}) {
    (void)mapIndex;
    using GM = GameplayManagerBehaviour;
    GM::ResetSetup();
    CampaignScreenBehaviour::SetIsCampaign(false);
    GM::playerIdTurn = 0;
    GM::initialGameSpeed = 2;
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const content::CharacterData& c =
            content.characters.at(std::size_t(characterOfSeat[std::size_t(seat)]));
        bool bot = !(personInSeat0 && seat == 0);
        GM::playerIsBot[std::size_t(seat)] = bot;
        GM::playerName[std::size_t(seat)] = bot ? "CPU " + std::to_string(seat) : "Player 1";
        GM::initialCharacter[std::size_t(seat)] = CharacterTemplates::Character(c);
        GM::initialCharacterLevel[std::size_t(seat)] = 0;
        GM::initialCharacterData[std::size_t(seat)] = CharacterTemplates::Seat(c);
    }
}
}  // namespace

void SetupHeadlessMatch(const content::GameContent& content, int mapIndex) {
    SetupSeats(content, mapIndex, false);
}

void SetupHeadlessMatch(const content::GameContent& content, int mapIndex,
                        const std::array<int, MAX_PLAYER>& characterOfSeat) {
    SetupSeats(content, mapIndex, false, characterOfSeat);
}

void SetupPlayerMatch(const content::GameContent& content, int mapIndex) {
    SetupSeats(content, mapIndex, true);
}

}  // namespace mt::scenes
