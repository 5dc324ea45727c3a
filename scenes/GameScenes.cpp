/*
 * Registers the game's scenes with the engine and builds the match scene, one registration per
 * map. When a match is loaded, its builder puts camera, sound, board, deck and screen under the
 * scene's root, and adds the manager with the phase objects near the end, because starting the
 * match relies on the rest. One table ties each phase to its panel and camera mode; both the phase
 * objects and the lookups by phase read it. The setup functions at the end hand over the
 * characters for the seats and are separate from building the scene. The registered builders refer
 * to the content without copying it, so it must outlive the engine.
 */
#include "scenes/GameScenes.h"

#include <charconv>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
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
#include "frontend/LoadingScreenBehaviour.h"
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
#include "presentation/PadTurnBehaviour.h"
#include "presentation/PanelPauseBehaviour.h"
#include "presentation/PanelRollDiceAIController.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/SeatHandOverBehaviour.h"
#include "presentation/TouchCamera.h"
#include "presentation/UIGameplayScreenBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/Binding.h"
#include "scenes/CardGalleryScene.h"
#include "scenes/CardPanels.h"
#include "scenes/CardTemplates.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/DiceFaceBinding.h"
#include "scenes/FrontendScenes.h"
#include "scenes/MapBuilder.h"
#include "scenes/MatchPanels.h"
#include "scenes/MatchRecordButtons.h"
#include "scenes/NotificationBox.h"
#include "scenes/PortraitBinding.h"
#include "scenes/ResultScene.h"
#include "scenes/RoundBanner.h"
#include "scenes/StateTemplates.h"
#include "scenes/StorylineScenes.h"
#include "scenes/Texts.h"
#include "scenes/TutorialScene.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::Scene;
using platform::UiRect;
using platform::Vec2;

namespace {

// The announcement of a round (and of an "Overluck!"): the words on a ribbon, a medal with the
// round's number at its left end.
platform::Template BannerTemplate(const content::GameContent& content) {
    // The words are looked up once, when the template is made, and the factory keeps its own
    // copies. Making a banner later needs no content.
    const std::string roundWord = Tr(content, "match.round");
    // The same text key is given to PhaseNextPlayerBehaviour as its turnStr. The two must stay the
    // same, or the prefix the banner knows would no longer be the one the turn's announcement is
    // made with.
    const std::string roundPrefix = Tr(content, "match.turn");
    return [roundWord, roundPrefix] {
        auto o = std::make_unique<Object>("Banner");
        Rect(*o, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {700, 150});
        auto& ribbon = Child(*o, "Ribbon");
        Rect(ribbon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 150}).keepsLabelsOut = true;
        Image(ribbon, "ui.banner", platform::Color{226, 84, 70, 255});
        // The screen writes the first text it finds: the words come first.
        auto& words = Child(*o, "Text");
        // On the 700 wide ribbon the words are centred at 350 + 56 = 406 and cover 176 to 636. The
        // medal, centred at 100 and 136 wide, ends at 168, so the two do not touch.
        Rect(words, {0.5f, 0.5f}, {0.5f, 0.5f}, {56, -6}, {460, 90});
        auto& text = Text(words, "", 64);
        auto& medal = Child(*o, "Medal");
        Rect(medal, {0, 0.5f}, {0.5f, 0.5f}, {100, -6}, {136, 136});
        Image(medal, "ui.medal");
        auto& caption = Child(medal, "Round");
        Rect(caption, {0.5f, 0}, {0.5f, 0}, {0, 26}, {100, 22});
        InkText(caption, roundWord, 16);
        auto& number = Child(medal, "Number");
        Rect(number, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {100, 64});
        auto& numberText = InkText(number, "", 56);
        // Off at first, so a banner without a round, such as the overluck one, can do with the
        // ribbon and words alone.
        medal.setActive(false);
        auto& banner = o->addComponent<RoundBanner>();
        banner.roundPrefix = roundPrefix;
        // These point at children of the banner's own object, so they stay good as long as the
        // banner does.
        banner.words = &text;
        banner.medal = &medal;
        banner.number = &numberText;
        return o;
    };
}

// Makes an empty notification on each call; title and description are filled in afterwards. In the
// height of 130 the title takes rows 10 to 60 and the description 62 to 118.
platform::Template NotificationTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Notification");
        Rect(*o, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {620, 130}).keepsLabelsOut = true;
        auto& box = Child(*o, "Box");
        box.addComponent<UiRect>().stretch();
        Image(box, "ui.panel", look::kPanel);
        auto& title = Child(box, "Title Text");
        Rect(title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 10}, {580, 50});
        // Dark ink on a pale panel needs no outline, so it is turned off for both texts.
        Text(title, "", look::kBodySize, look::kInk).hasOutline = false;
        auto& desc = Child(box, "Desc Text");
        Rect(desc, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 62}, {580, 56});
        Text(desc, "", look::kSmallSize, look::kInk).hasOutline = false;
        return o;
    };
}

// The words hang under the back plate, not beside it, so hiding the plate hides them too.
platform::Template RushPanelTemplate() {
    return [] {
        auto o = std::make_unique<Object>("Rush Panel");
        Rect(*o, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {460, 64}).keepsLabelsOut = true;
        // The name comes from a shared constant, so that code looking for the plate and this
        // template cannot drift apart.
        auto& plate = Child(*o, names::rush::kBackPlate);
        plate.addComponent<UiRect>().stretch();
        Image(plate, "ui.panel", platform::Color{40, 30, 30, 170});
        auto& text = Child(plate, "Text");
        text.addComponent<UiRect>().stretch();
        Text(text, "", look::kBodySize);
        return o;
    };
}

// One row of the phase table. Rows are found by their phase, not by position, so their order
// matters only for the order in which the phase objects are created. Surplus rows do not compile,
// but a forgotten one would be filled with zero values, so a new phase needs its row here as well
// as a case in AddPhaseComponent.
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

// Four of the six phases that have a panel: a card, a target, a roll or a discard is awaited from
// the seat whose turn it is. The duel and the win also show panels but are left out, so they get
// no PhaseNetworkBehaviour.
bool UsesHandOff(GameplayPhase p) {
    return p == GameplayPhase::UseCard || p == GameplayPhase::UseCard_SelectTarget ||
           p == GameplayPhase::RollDice || p == GameplayPhase::DiscardCard;
}

// Gives the phase object the component that holds the phase's own rules, next to the general
// PhaseBehaviour. The texts are looked up here, while the scene is built, so the components need
// no content later. The switch has no default: a phase without a case would get no rules of its
// own, and leaving the default out lets compilers warn about it.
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
            o.addComponent<PhaseUseCardActionBehaviour>().useCardStr =
                Tr(content, "match.use_card");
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
            // Sits on the same object as the duel's phase, so the two are switched on and off
            // together.
            o.addComponent<BattleGeneratorBehaviour>();
            break;
        case GameplayPhase::CheckTeleport: {
            auto& teleport = o.addComponent<PhaseCheckTeleportBehaviour>();
            teleport.ladderText = Tr(content, "match.ladder");
            teleport.snakeText = Tr(content, "match.snake");
            teleport.regroupText = Tr(content, "match.regroup");
            teleport.trapText = Tr(content, "match.trap");
            break;
        }
        case GameplayPhase::CheckTeleport_Move:
            o.addComponent<PhaseCheckTeleportMoveBehaviour>();
            break;
        case GameplayPhase::CheckCheckpoint:
            o.addComponent<PhaseCheckCheckpointBehaviour>();
            break;
        case GameplayPhase::CheckKO: {
            auto& ko = o.addComponent<PhaseCheckKOBehaviour>();
            ko.koTitleText = Tr(content, "match.ko_title");
            ko.koDescText = Tr(content, "match.ko_desc");
            break;
        }
        case GameplayPhase::CheckRollDicePair: {
            auto& pair = o.addComponent<PhaseCheckRollDicePairBehaviour>();
            // The state given for a pair is made from the content's list of states, not written
            // out here.
            pair._overluckState = StateTemplates::Overluck(content.states);
            pair.overluckStr = Tr(content, "match.overluck");
            break;
        }
        case GameplayPhase::TakeCard: {
            auto& take = o.addComponent<PhaseTakeCardBehaviour>();
            take.enableTakeCard = true;
            take.takeCardStr = Tr(content, "match.take_card");
            break;
        }
        case GameplayPhase::DiscardCard:
            o.addComponent<PhaseDiscardCardBehaviour>();
            break;
        case GameplayPhase::NextPlayer:
            o.addComponent<PhaseNextPlayerBehaviour>().turnStr = Tr(content, "match.turn");
            break;
        case GameplayPhase::Win: {
            auto& win = o.addComponent<PhaseWinBehaviour>();
            // One sentence for each way a match can be decided; the phase picks among them, so
            // each has to be set.
            win.beatBossStr = Tr(content, "win.beat_boss");
            win.offTrackStr = Tr(content, "win.off_track");
            win.onFinishStr = Tr(content, "win.on_finish");
            win.onTileStr = Tr(content, "win.on_tile");
            win.sameMarblesStr = Tr(content, "win.same_marbles");
            win.moreMarblesStr = Tr(content, "win.more_marbles");
            win.fewerMarblesStr = Tr(content, "win.fewer_marbles");
            break;
        }
    }
}

// The phase's name serves both as the object's name and as phaseName, so either leads to the same
// phase. The general component is filled in before the phase's own component joins it.
Object& BuildPhaseObject(Object& root, const PhaseLayout& layout,
                         const content::GameContent& content) {
    Object& o = Child(root, GameplayPhaseName(layout.phase));
    auto& pb = o.addComponent<PhaseBehaviour>();
    pb.phaseName = GameplayPhaseName(layout.phase);
    pb._phase = layout.phase;
    pb._usePanel = layout.panel;
    pb._cameraType = layout.camera;
    AddPhaseComponent(o, layout.phase, content);
    if (UsesHandOff(layout.phase)) o.addComponent<PhaseNetworkBehaviour>();
    // Every phase starts switched off, so none is running when the scene opens; one has to be
    // switched on to begin.
    o.setActive(false);
    return o;
}

void BuildPhases(Object& root, const content::GameContent& content) {
    for (const PhaseLayout& layout : kPhases) BuildPhaseObject(root, layout, content);
}

// Puts the match's whole user interface on one canvas. The templates are set first, then the
// panels are built, and whatever looks a panel up by name comes after the call that builds it.
void BuildScreen(Object& root, const content::GameContent& content) {
    Object& canvas = Child(root, "Gameplay Screen");
    canvas.addComponent<platform::Canvas>();
    // Keeps the class-wide input flag current in every frame of the match.
    canvas.addComponent<PanelBehaviour>().panelName = "Gameplay Screen";
    auto& screen = canvas.addComponent<UIGameplayScreenBehaviour>();
    // These are factories, not objects: nothing appears until the screen calls one.
    screen._showCardTemplate = ShowCardTemplate();
    screen._notificationTemplate = NotificationTemplate();
    screen._effectTextTemplate = BannerTemplate(content);
    screen._rushPanelTemplate = RushPanelTemplate();
    // The keyboard rushes too: Space is a finger held down.
    screen.holdToRushStr = Tr(content, "match.hold_to_rush");
    screen.rushStr = Tr(content, "match.rushing");
    screen.tapToRushStr = Tr(content, "match.tap_to_rush");
    screen.rushingTapStr = Tr(content, "match.rushing_tap");

    BuildCardTable(canvas, content);
    BuildUseCardPanel(canvas, content);
    BuildSelectTargetPanel(canvas, content);
    BuildChooseCardPanel(canvas, content);
    // The computer's target and full-hand choices stand beside the panels they answer for.
    if (Object* p = canvas.findChild("Select Target Panel"))
        p->addComponent<PanelSelectTargetAIController>();
    if (Object* p = canvas.findChild("Choose Card Panel"))
        p->addComponent<PanelChooseCardAIController>();
    BuildHud(canvas);
    LinkCardTable(canvas);
    BuildBattlePanel(canvas, content);
    BuildWinPanel(canvas, content);
    BuildRollDicePanel(canvas, content);
    BuildDeckDetailPanel(canvas, content);
    BuildHandOffCard(canvas, content);
    BuildPausePanel(canvas, content);
    // Escape opens the pause panel; once open, the panel closes itself on the same key.
    Object* pauseTarget = &canvas;
    canvas.addComponent<platform::BackKeyBinding>().onBack = [pauseTarget] {
        // Looked up at each key press. The check on the panel's own switch keeps this binding from
        // acting while the panel is open and handling the key itself.
        Object* pause = pauseTarget->findChild("Pause Panel");
        if (pause && !pause->activeSelf()) pause->setActive(true);
    };
}

}  // namespace

// Opens the file's private phase building to callers that want all the phases under a root without
// the rest of a match scene.
void BuildPhaseTable(Object& root, const content::GameContent& content) {
    BuildPhases(root, content);
}

// Builds a single phase from its row. A phase without a row throws, unlike the two lookups below,
// which fall back to a harmless value.
Object& BuildPhase(Object& root, GameplayPhase phase, const content::GameContent& content) {
    for (const PhaseLayout& layout : kPhases) {
        if (layout.phase == phase) return BuildPhaseObject(root, layout, content);
    }
    throw std::out_of_range("no phase " + std::to_string(int(phase)) + " in the table");
}

// A phase without a row counts as one that shows no panel.
GameplayPanel PhasePanel(GameplayPhase phase) {
    for (const PhaseLayout& layout : kPhases) {
        if (layout.phase == phase) return layout.panel;
    }
    return GameplayPanel::NoPanel;
}

// A phase without a row gets the view of all players.
CameraType PhaseCamera(GameplayPhase phase) {
    for (const PhaseLayout& layout : kPhases) {
        if (layout.phase == phase) return layout.camera;
    }
    return CameraType::AllPlayer;
}

// Must give the same name as SceneNames::Gameplay, which the list of required scenes uses. If they
// differed, MissingScenes would report every match scene as missing although it is registered.
std::string GameplaySceneName(const content::MapData& map) {
    return "gameplay - " + map.mapName;
}

// Accepts a map's index or its exact name and returns -1 when neither fits. If several maps share
// a name, the first one wins.
int FindMapIndex(const content::GameContent& content, const std::string& nameOrIndex) {
    int index = -1;
    auto [ptr, ec] =
        std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
    // Only a text that is a number from end to end counts as an index. With four maps "2" gives 2,
    // while "9" and "-1" give -1 at once, so a map named with a plain number cannot be reached by
    // that name. "2nd" stops parsing at the n and is tried as a name, as are an empty text and a
    // number too large for an int.
    if (ec == std::errc() && ptr == nameOrIndex.data() + nameOrIndex.size()) {
        return index >= 0 && index < int(content.maps.size()) ? index : -1;
    }
    for (std::size_t i = 0; i < content.maps.size(); ++i) {
        if (content.maps[i].mapName == nameOrIndex) return int(i);
    }
    return -1;
}

void BuildGameplayScene(Scene& scene, const content::GameContent& content, int mapIndex) {
    // A bad index throws here before anything is built. That includes the -1 from FindMapIndex,
    // which turns into a huge unsigned number.
    const content::MapData& map = content.maps.at(std::size_t(mapIndex));
    Object& root = scene.root();

    Object& camera = Child(root, "Main Camera");
    auto& cam = camera.addComponent<platform::Camera>();
    cam.orthographicSize = 7.0f;
    // The map's ground colour, fully opaque, so the area beyond the board looks like more ground.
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
    BuildScreen(root, content);
    // In a boss duel the challenged side's portraits show the map's boss.
    for (const char* path : {"Gameplay Screen/Battle Panel/Initial/Frame 2/Frame/Player 2 UI",
                             "Gameplay Screen/Battle Panel/Battle/Frame/Content/Player 2 UI"}) {
        // The screen must already be built, and the paths must match the names the battle panel
        // gives its parts. A path that leads nowhere is passed over; an object that is found must
        // have both a PortraitBinding and an Animator, as they are used unchecked.
        Object* portrait = scene.find(path);
        if (!portrait) continue;
        auto* binding = portrait->getComponent<PortraitBinding>();
        auto* animator = portrait->getComponent<platform::Animator>();
        Scene* s = &scene;
        std::string boss = "boss." + std::to_string(map.bossIndex);
        // Left null on purpose: the phases are built further down, so a search now would find no
        // duel. The binding searches when it first needs the duel and keeps the result, which is
        // why the lambda is mutable. Each of the two portraits has its own copy of this pointer.
        PhaseCheckBattleBattleBehaviour* duel = nullptr;
        binding->picture = [s, animator, boss, duel]() mutable {
            if (!duel) duel = s->findComponent<PhaseCheckBattleBattleBehaviour>();
            // With a bossIndex of 3 this gives "boss.3". In any other duel the picture follows the
            // animator's number, so a characterType of 2 gives "character.2".
            if (duel && duel->GetIsBossBattle()) return boss;
            return "character." + std::to_string(animator->getInteger("characterType"));
        };
    }

    // Last, so that everything the match start calls on is already switched on.
    Object& manager = Child(root, "Gameplay Manager");
    manager.addComponent<GameplayManagerBehaviour>();
    manager.addComponent<GameplayAISpeedController>();
    manager.addComponent<PadTurnBehaviour>();
    // A seat may change hands during an online match (a device gone, then back).
    manager.addComponent<SeatHandOverBehaviour>();
    // The phases hang under the manager, not under the root, and are added once its own components
    // are in place.
    BuildPhases(manager, content);
    BuildNotificationBox(root, content);
}

// The one call that registers everything: a match scene per map, then the result, storyline,
// gallery, tutorial and front-end scenes. Checking with MissingScenes makes sense only after it.
void RegisterGameScenes(platform::Engine& engine, const content::GameContent& content) {
    for (std::size_t i = 0; i < content.maps.size(); ++i) {
        int index = int(i);
        // The index is captured by value, because the loop has long ended when a scene is built.
        // The content is captured by reference and read again at each build.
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
// The characters of the content, by index, handed over as the front-end would hand them.
void SetupSeats(const content::GameContent& content, int mapIndex, bool personInSeat0,
                const std::array<int, MAX_PLAYER>& characterOfSeat = {0, 1, 2, 3}) {
    (void)mapIndex;
    std::array<CharacterChoice, MAX_PLAYER> characters;
    for (std::size_t seat = 0; seat < characters.size(); ++seat) {
        // Throws if the content has no character with that index, so the default choice needs at
        // least four characters. The same index may be given to several seats.
        const content::CharacterData& c = content.characters.at(std::size_t(characterOfSeat[seat]));
        characters[seat] = {CharacterTemplates::Character(content, c),
                            CharacterTemplates::Seat(content, c)};
    }
    // The person's name gets its number 1 here, while the computer's name is passed on with no
    // number filled in.
    LoadingScreenBehaviour::HandOverLocalMatch(characters, personInSeat0,
                                               Tr(content, "seat.player_n", {{"n", "1"}}),
                                               Tr(content, "seat.cpu_n"), 2);
}
}  // namespace

// No person sits in seat 0, and the seats take characters 0 to 3 in order.
void SetupHeadlessMatch(const content::GameContent& content, int mapIndex) {
    SetupSeats(content, mapIndex, false);
}

// The same match with chosen characters: {2, 0, 1, 3} puts character 2 in seat 0 and character 0
// in seat 1.
void SetupHeadlessMatch(const content::GameContent& content, int mapIndex,
                        const std::array<int, MAX_PLAYER>& characterOfSeat) {
    SetupSeats(content, mapIndex, false, characterOfSeat);
}

// Puts a person in seat 0 and, after the hand-over, copies the match options from the profile. The
// headless setups skip that copy.
void SetupPlayerMatch(const content::GameContent& content, int mapIndex) {
    SetupSeats(content, mapIndex, true);
    profile().CopyMatchOptions();
}

}  // namespace mt::scenes
