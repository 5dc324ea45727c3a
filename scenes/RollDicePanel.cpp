// The roll panel of the match screen.

#include "core/ChildNames.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/UiRect.h"
#include "presentation/PanelRollDiceAIController.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "scenes/DiceFaceBinding.h"
#include "scenes/MatchPanels.h"
#include "scenes/PortraitBinding.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;
using Op = platform::AnimatorCondition::Op;

namespace {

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

}  // namespace

void BuildRollDicePanel(Object& canvas, const content::GameContent& content) {
    Object& p = Panel(canvas, "Roll Dice Panel", {760, 230});
    p.getComponent<UiRect>()->keepsLabelsOut = true;
    Image(p, "ui.panel", look::kPanel);
    p.addComponent<platform::Animator>();
    p.addComponent<platform::AudioSource>().clip = "dice";
    auto& panel = p.addComponent<PanelRollDiceBehaviour>();
    panel.defaultDiceText = Tr(content, "match.dice_hint");
    // After a pair the meter has no green: the yellow is the best it offers.
    panel.pairDiceText = Tr(content, "match.dice_pair_hint");
    panel._perfectTextEffect =
        EffectTextTemplate(72, Tr(content, "match.perfect"), {255, 236, 90, 255});
    panel._pairTextEffect = EffectTextTemplate(60, Tr(content, "match.pair"), {140, 230, 120, 255});
    panel._unluckyTextEffect =
        EffectTextTemplate(52, Tr(content, "match.unlucky"), {230, 120, 110, 255});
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
        auto& faces = die.addComponent<platform::Animator>();
        faces.setGraph(DiceGraph());
        faces.keepsTimeHeadless();  // the roll ends when the die has shown its face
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

}  // namespace mt::scenes
