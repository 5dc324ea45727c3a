// The duel panel of the match screen.

#include "battle/PanelBattleAIController.h"
#include "battle/PanelBattleBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/StateToggle.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "scenes/DiceFaceBinding.h"
#include "scenes/MatchPanels.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;
using Op = platform::AnimatorCondition::Op;

// The duel: an opening frame with both fighters, then the question and the answer buttons.
void BuildBattlePanel(Object& canvas, const content::GameContent& content) {
    Object& p = Child(canvas, "Battle Panel");
    p.addComponent<UiRect>().stretch();
    // The image covers the whole panel and takes the pointer, so presses do not reach what lies
    // behind it; an alpha of 150 out of 255 still lets the match show through.
    Image(p, "", platform::Color{30, 24, 40, 150}).blocksPointer = true;
    platform::AnimatorGraph g;
    // The duel waits in "initial" until the startBattle trigger, then passes through the short
    // "start" state into "battle". The empty source name makes the trigger work from whichever
    // state is current, so a new duel can begin while the panel is still in "battle". The step
    // from "start" to "battle" needs no parameter.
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
        // The 320-wide frames are centred 260 either side of the middle, so their inner edges lie
        // at -100 and 100; the 200-wide "VS" fills that gap exactly.
        float x = side == 1 ? -260.0f : 260.0f;
        Object& holder = Child(initial, "Frame " + std::to_string(side));
        Rect(holder, {0.5f, 0.45f}, {0.5f, 0.5f}, {x, 0}, {320, 360});
        Object& frame = Child(holder, "Frame");
        frame.addComponent<UiRect>().stretch();
        Image(frame, "ui.panel", look::kPanel);
        // The portrait and name objects have the same names again under "Battle", so a search by
        // name has to start from "Initial" or "Battle" and not from the panel.
        Portrait(frame, "Player " + std::to_string(side) + " UI", {0.5f, 0.4f}, {0, 0}, 200);
        auto& name = Child(frame, "Player " + std::to_string(side) + " Name");
        Rect(name, {0.5f, 1}, {0.5f, 1}, {0, -16}, {300, 50});
        Text(name, "", look::kBodySize, look::kInk).hasOutline = false;
        // Each person readies with their own key (the first of their answers) or pad.
        PadHint(Button(initial, "Player " + std::to_string(side) + " Ready Button",
                       Tr(content, "match.ready"), {0.5f, 0.85f}, {x, 0}, {280, 90}, {}),
                side == 1 ? '1' : '9', platform::PadFace::X,
                std::string(1, platform::PadShortcut(side - 1, platform::PadFace::X)));
    }
    auto& vs = Child(initial, "VS");
    Rect(vs, {0.5f, 0.45f}, {0.5f, 0.5f}, {0, 0}, {200, 120});
    Text(vs, Tr(content, "match.vs"), 80, platform::Color{255, 220, 90, 255});

    Object& battle = Child(p, "Battle");
    battle.addComponent<UiRect>().stretch();
    Object& holder = Child(battle, "Frame");
    Rect(holder, {0.5f, 0.42f}, {0.5f, 0.5f}, {0, 0}, {980, 400});
    Object& frame = Child(holder, "Content");
    frame.addComponent<UiRect>().stretch();
    Image(frame, "ui.panel", look::kPanel);
    for (int side = 1; side <= 2; ++side) {
        // The fighters hang from the frame's outer edges here, so the offsets point inward: in the
        // 980-wide frame they are centred at 170 and 810.
        float x = side == 1 ? 170.0f : -170.0f;
        Vec2 anchor{side == 1 ? 0.0f : 1.0f, 0.55f};
        Portrait(frame, "Player " + std::to_string(side) + " UI", {anchor.x, 0.5f}, {x, 0}, 190);
        // Who fights: the seat's name and the character's, under the fighter.
        auto& fighterName = Child(frame, "Player " + std::to_string(side) + " Name");
        // Along the 400-high frame the name takes 298 to 334 and the HP below it 336 to 386, so a
        // taller name would run into the HP.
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
        // Each die is centred 70 outside the edge of the 120-wide question box, 130 from its
        // middle. At 110 wide it starts 75 from the middle, which leaves 15 between the box and
        // the die.
        Rect(die, {d == 0 ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f}, {d == 0 ? -70.0f : 70.0f, 0},
             {110, 110});
        Image(die, "dice.1");
        platform::AnimatorGraph dg;
        dg.states.push_back({"dice_idle", 0.5f, true, {}});
        // One state per face, entered when "output" equals its number: 7 leads to "dice_7". A
        // value outside 1 to 12 matches no transition, so the die stays in the state it has.
        for (int face = 1; face <= 12; ++face) {
            std::string name = "dice_" + std::to_string(face);
            dg.states.push_back({name, 0.5f, false, {}});
            // From any face too: a new question's operand replaces the last one's at once.
            dg.transitions.push_back({"", name, {{"output", Op::Equals, float(face)}}, false});
        }
        // Each die gets an animator of its own, so the two operands can show different faces.
        die.addComponent<platform::Animator>().setGraph(dg);
        die.addComponent<DiceFaceBinding>();
    }
    // The whole question as one line under the dice, as a person reads it aloud.
    auto& question = Child(battle, "Question");
    // The rows share one anchor and are stacked by offset: the dice reach 55 from it, this line
    // takes 60 to 124 and the clock 130 to 190. Changing one height means moving the rows after
    // it.
    Rect(question, {0.5f, 0.38f}, {0.5f, 0.5f}, {0, 92}, {420, 64});
    InkText(question, "", 52);
    // The computer's answer is coming: a bar that runs out, with who answers and when.
    auto& clock = Child(battle, "Answer Clock");
    Rect(clock, {0.5f, 0.38f}, {0.5f, 0.5f}, {0, 160}, {340, 60});
    auto& clockLabel = Child(clock, "Label");
    Rect(clockLabel, {0.5f, 0}, {0.5f, 0}, {0, 0}, {340, 30});
    InkText(clockLabel, "", look::kSmallSize);
    auto& clockBack = Child(clock, "Back");
    // The label takes 30 and the bar 22 of the clock's 60, from opposite edges, which leaves 8
    // between them.
    Rect(clockBack, {0.5f, 1}, {0.5f, 1}, {0, 0}, {320, 22});
    Image(clockBack, "ui.meter", platform::Color{120, 100, 90, 255});
    auto& clockFill = Child(clockBack, "Fill");
    clockFill.addComponent<UiRect>().stretch();  // its pivot is its left edge: it shrinks to it
    Image(clockFill, "ui.meter", platform::Color{240, 120, 90, 255});
    clock.setActive(false);
    // Every pad's X or Y answers for one person; of two people, each side's own pad does.
    auto everyPad = [](platform::PadFace face) {
        std::string all;
        for (int slot = 0; slot < platform::kPadShortcutPads; ++slot)
            all += platform::PadShortcut(slot, face);
        return all;
    };
    auto padOf = [](int slot, platform::PadFace face) {
        return std::string(1, platform::PadShortcut(slot, face));
    };
    using platform::PadFace;
    // One answer button: its place, its keyboard key, the pad face for its hint, and the shortcut
    // characters of the pads that may press it.
    struct B {
        const char* name;
        Vec2 anchor;
        Vec2 pos;
        char key;
        PadFace face;
        std::string pads;
    };
    // One person answers with 1 and 2; of two people, the right one answers with 9 and 0.
    for (const B& b :
         {B{"Choice 1", {0.5f, 0.86f}, {-170, 0}, '1', PadFace::X, everyPad(PadFace::X)},
          B{"Choice 2", {0.5f, 0.86f}, {170, 0}, '2', PadFace::Y, everyPad(PadFace::Y)},
          B{"Player 1 Choice 1", {0.0f, 0.86f}, {150, 0}, '1', PadFace::X, padOf(0, PadFace::X)},
          B{"Player 1 Choice 2", {0.0f, 0.86f}, {420, 0}, '2', PadFace::Y, padOf(0, PadFace::Y)},
          B{"Player 2 Choice 1", {1.0f, 0.86f}, {-420, 0}, '9', PadFace::X, padOf(1, PadFace::X)},
          B{"Player 2 Choice 2",
            {1.0f, 0.86f},
            {-150, 0},
            '0',
            PadFace::Y,
            padOf(1, PadFace::Y)}}) {
        // Both sets of buttons are built, two for one person and four for two people. They share
        // '1', '2' and the first pad's shortcuts, so only one set should be active at a time. The
        // "?" is there until an answer's text replaces it, and the larger font is set through the
        // button's child called "Text", which has to exist under that name.
        PadHint(Button(battle, b.name, "?", b.anchor, b.pos, {250, 100}, {}), b.key, b.face, b.pads)
            .findChild("Text")
            ->getComponent<platform::UiText>()
            ->fontSize = look::kTitleSize;
    }
    auto& toggle = p.addComponent<platform::StateToggle>();
    toggle.animator = &anim;
    // The names have to match the graph's states above. "Initial" stays visible through "start",
    // so the opening frame remains until the question takes its place.
    toggle.rules = {{&initial, {"initial", "start"}}, {&battle, {"battle"}}};
    // Added once the whole tree is built, so a lookup by name made as they are created would find
    // its objects.
    p.addComponent<PanelBattleBehaviour>();
    p.addComponent<PanelBattleAIController>();
    // The panel is built hidden and has to be activated for a duel.
    p.setActive(false);
}

}  // namespace mt::scenes
