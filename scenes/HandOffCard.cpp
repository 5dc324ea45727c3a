// The card between two people's turns on one device.

#include <string>

#include "core/MatchSetup.h"
#include "match/PanelHandOffBehaviour.h"
#include "platform/TextBinding.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "scenes/MatchPanels.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

using platform::Object;

// Over the whole screen, so nothing on the board is pressed before the next person is ready:
// whose turn it is, their character, and Ready (Enter, Space or a tap).
void BuildHandOffCard(Object& canvas, const content::GameContent& content) {
    Object& card = Child(canvas, "Hand-off Card");
    card.addComponent<platform::UiRect>().stretch();
    Image(card, "", platform::Color{30, 24, 40, 200}).blocksPointer = true;
    Object& panel = Child(card, "Panel");
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 470});
    Image(panel, "ui.panel", look::kPanel);
    auto* owner = &card.addComponent<PanelHandOffBehaviour>();
    const content::GameContent* c = &content;
    auto seatName = [owner] {
        const int seat = owner->GetSeat();
        return seat < 0 ? std::string() : setup().playerName[std::size_t(seat)];
    };
    Object& title = Child(panel, "Title");
    Rect(title, {0.5f, 0}, {0.5f, 0.5f}, {0, 56}, {600, 64});
    Text(title, "", look::kTitleSize, look::kInk).hasOutline = false;
    title.addComponent<platform::TextBinding>().source = [c, seatName] {
        return Tr(*c, "match.hand_off_title", {{"name", seatName()}});
    };
    Portrait(panel, "Portrait", {0.5f, 0}, {0, 190}, 170);
    Object& line = Child(panel, "Text");
    Rect(line, {0.5f, 0}, {0.5f, 0.5f}, {0, 310}, {600, 40});
    Text(line, "", look::kBodySize - 4, look::kInk).hasOutline = false;
    line.addComponent<platform::TextBinding>().source = [c, seatName] {
        return Tr(*c, "match.hand_off_pass", {{"name", seatName()}});
    };
    Object& ready = Button(panel, "Ready Button", Tr(content, "match.ready"), {0.5f, 1.0f},
                           {0, -62}, {280, 84}, [owner] { owner->ReadyButton(); });
    ready.getComponent<platform::UiButton>()->firstFocus = true;
    KeyHint(ready, ' ');
    // Clear of the key's badge at any text size.
    ready.findChild("Text")->getComponent<platform::UiRect>()->stretch(76, 4, 76, 4);
    card.setActive(false);
}

}  // namespace mt::scenes
