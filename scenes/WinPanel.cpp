// The win panel at the end of the match.

#include "board/CharacterBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/StateToggle.h"
#include "platform/TextBinding.h"
#include "platform/UiRect.h"
#include "scenes/MatchPanels.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;
using platform::UiRect;
using platform::Vec2;
using Op = platform::AnimatorCondition::Op;

// The end of the match: a beat on the framed board while the pieces cheer and sulk, then the
// winner, then the four places with their Marbles and what decided each.
void BuildWinPanel(Object& canvas, const content::GameContent& content) {
    Object& p = Child(canvas, "Win Panel");
    p.addComponent<UiRect>().stretch();
    platform::AnimatorGraph g;
    // Nothing leads out of ranks, so it is the last view. The step out of cheer carries no
    // condition, while the one from winner to ranks needs the "next" parameter above 0.5.
    g.states = {{"cheer", 1.3f, false, {}}, {"winner", 1.0f, true, {}}, {"ranks", 1.0f, true, {}}};
    g.transitions = {{"cheer", "winner", {}, true},
                     {"winner", "ranks", {{"next", Op::Greater, 0.5f}}, false}};
    auto& anim = p.addComponent<platform::Animator>();
    anim.setGraph(g);
    p.addComponent<platform::AudioSource>().clip = "win";
    // The dim over the board comes with the panel's contents, after the pieces' reactions.
    Object& backdrop = Child(p, "Backdrop");
    backdrop.addComponent<UiRect>().stretch();
    // An alpha of 185 out of 255 is about 73 percent cover, so the board still shows through.
    // Blocking the pointer keeps presses from reaching what lies beneath.
    Image(backdrop, "", platform::Color{30, 24, 40, 185}).blocksPointer = true;
    Object& winner = Child(p, "Winner");
    winner.addComponent<UiRect>().stretch();
    // This hangs on the panel and not on the winner object, so the toggle rules below need an
    // entry of its own, found by this exact name.
    Portrait(p, "Player UI", {0.5f, 0.45f}, {0, 0}, 300);
    auto& title = Child(winner, "Title");
    Rect(title, {0.5f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {900, 100});
    std::string winnerText = Tr(content, "match.winner");
    const content::GameContent* c = &content;
    Text(title, winnerText, 72, platform::Color{255, 220, 90, 255});
    Object* panelObject = &p;
    // Starts null and is looked up when the text is asked for. The mutable lambda keeps the found
    // phase in its own copy, so later calls skip the search.
    PhaseWinBehaviour* winPhase = nullptr;
    // The lambda holds the content by pointer, so the content must outlive this panel. Until there
    // is a phase and a first piece with a player id of 0 or more, the title keeps the general
    // winner text.
    title.addComponent<platform::TextBinding>().source = [panelObject, winPhase, winnerText,
                                                          c]() mutable -> std::string {
        if (!winPhase) winPhase = panelObject->scene()->findComponent<PhaseWinBehaviour>();
        const CharacterBehaviour* first = winPhase ? winPhase->GetCharacterOrder()[0] : nullptr;
        if (!first || first->playerId < 0) return winnerText;
        return Tr(*c, "match.wins", {{"name", setup().playerName[std::size_t(first->playerId)]}});
    };
    Object& ranks = Child(p, "Ranks");
    ranks.addComponent<UiRect>().stretch();
    // How the places are decided, said once above them.
    auto& heading = Child(ranks, "Ranks Heading");
    Rect(heading, {0.5f, 0}, {0.5f, 0.5f}, {0, 140}, {900, 44});
    Text(heading, Tr(content, "match.ranked_by"), look::kSmallSize + 4);
    for (int i = 0; i < 4; ++i) {
        Object& rank = Child(p, "Rank " + std::to_string(i + 1));
        // Rows are 90 high and 100 apart, which leaves a gap of 10. The first is centred at 215
        // and starts at 170, just under the heading, which ends at 162.
        Rect(rank, {0.5f, 0}, {0.5f, 0.5f}, {0, 215.0f + 100.0f * float(i)}, {820, 90});
        Image(rank, "ui.panel", look::kPanel);
        auto& place = Child(rank, "Place");
        Rect(place, {0, 0.5f}, {0, 0.5f}, {16, 0}, {70, 70});
        Text(place, std::to_string(i + 1), look::kTitleSize, look::kButton);
        Object& mask = Child(rank, "Mask");
        Rect(mask, {0, 0.5f}, {0, 0.5f}, {100, 0}, {80, 80});
        Portrait(mask, "Portrait", {0.5f, 0.5f}, {0, 0}, 80);
        auto& point = Child(rank, "Point Text");
        // In the 820 wide row this box covers 610 to 800, and the name and reason end at 596.
        // Widening either side by more than 14 makes them overlap.
        Rect(point, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {190, 60});
        Text(point, "", look::kBodySize, look::kInk).hasOutline = false;
        // Who took this place, and what decided it.
        auto& name = Child(rank, "Name");
        // As wide as the row leaves beside the Marbles: a reason names a tile and a tie.
        Rect(name, {0, 0.5f}, {0, 0.5f}, {196, -16}, {400, 40});
        auto& nameText = Text(name, "", look::kBodySize, look::kInk);
        nameText.hasOutline = false;
        nameText.align = platform::TextAlign::Left;
        auto& reason = Child(rank, "Reason");
        // Measured from the row's middle, the name covers -36 to 4 and the reason 5 to 35, so the
        // two lines stack without touching inside the row's 45 either way.
        Rect(reason, {0, 0.5f}, {0, 0.5f}, {196, 20}, {400, 30});
        auto& reasonText = Text(reason, "", look::kSmallSize, platform::Color{120, 96, 80, 255});
        reasonText.hasOutline = false;
        reasonText.align = platform::TextAlign::Left;
        Object* panel = &p;
        PhaseWinBehaviour* win = nullptr;
        // Each row captures its own i, from 0 to 3, as its index into the order, so the order must
        // have four entries. A place with no piece or a negative player id shows an empty name.
        name.addComponent<platform::TextBinding>().source = [panel, win,
                                                             i]() mutable -> std::string {
            if (!win) win = panel->scene()->findComponent<PhaseWinBehaviour>();
            const CharacterBehaviour* piece =
                win ? win->GetCharacterOrder()[std::size_t(i)] : nullptr;
            if (!piece || piece->playerId < 0) return "";
            return setup().playerName[std::size_t(piece->playerId)];
        };
    }
    auto* owner = &p.addComponent<PanelWinBehaviour>();
    owner->pointCurrency = Tr(content, "match.marbles");
    Object& next = Button(p, "Next Button", Tr(content, "result.next"), {0.5f, 0.92f}, {0, 0},
                          {300, 90}, [owner] { owner->NextButton(); });
    KeyHint(next, ' ');
    auto& toggle = p.addComponent<platform::StateToggle>();
    toggle.animator = &anim;
    // Each rule pairs an object with the states it is shown in. None lists cheer, so the board
    // stays uncovered during that beat.
    std::vector<platform::StateToggle::Rule> rules = {{&backdrop, {"winner", "ranks"}},
                                                      {&winner, {"winner"}},
                                                      {p.findChild("Player UI"), {"winner"}},
                                                      {&ranks, {"ranks"}},
                                                      {&next, {"winner", "ranks"}}};
    // The rows are children of the panel, not of the ranks object, so each needs its own rule. The
    // names must match those given when the rows were built.
    for (int i = 0; i < 4; ++i)
        rules.push_back({p.findChild("Rank " + std::to_string(i + 1)), {"ranks"}});
    toggle.rules = rules;
    p.setActive(false);
}

}  // namespace mt::scenes
