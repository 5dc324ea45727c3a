#include "scenes/NotificationBox.h"

#include <string>

#include "frontend/UINotificationBehaviour.h"
#include "platform/Canvas.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "scenes/Texts.h"

namespace mt::scenes {

namespace {

using platform::Object;
using platform::UiRect;

// Above the match's own screen and its panels.
constexpr int kCanvasOrder = 100;
const platform::Color kPlate{255, 246, 226, 250};
const platform::Color kErrorEdge{196, 62, 46, 255};
const platform::Color kWarningEdge{226, 150, 40, 255};
const platform::Color kInk{60, 42, 30, 255};
const platform::Color kButton{255, 196, 84, 255};
const platform::Color kDim{20, 24, 30, 110};

// A panel with an edge in its colour, the message and a button that closes it: "BackPlate" and
// its first child, the text, are the names the component writes into. The screen behind is
// dimmed, so the message does not read as part of the screen it half covers; taps still reach
// what is behind it, as they always have.
Object& MessagePanel(Object& canvas, const std::string& name, platform::Color edge,
                     UINotificationBehaviour& box, const std::string& okText) {
    Object& panel = canvas.createChild(name);
    panel.addComponent<UiRect>().stretch();
    panel.addComponent<platform::UiImage>().color = kDim;
    const platform::Vec2 size{1000, 270};
    Object& frameObject = panel.createChild("Edge");
    frameObject.addComponent<UiRect>().place({0.5f, 0.36f}, {0.5f, 0.5f}, {0, 0}, size);
    auto& frame = frameObject.addComponent<platform::UiImage>();
    frame.picture = "ui.panel";
    frame.color = edge;
    frame.blocksPointer = true;
    Object& plate = panel.createChild("BackPlate");
    plate.addComponent<UiRect>().place({0.5f, 0.36f}, {0.5f, 0.5f}, {0, 0},
                                       {size.x - 16, size.y - 16});
    auto& back = plate.addComponent<platform::UiImage>();
    back.picture = "ui.panel";
    back.color = kPlate;
    // A tap on the message is not a tap on the board behind it.
    back.blocksPointer = true;
    Object& message = plate.createChild("Text");
    message.addComponent<UiRect>().stretch(24, 16, 24, 76);
    auto& text = message.addComponent<platform::UiText>();
    text.fontSize = 24;
    text.color = kInk;
    text.hasOutline = false;
    Object& close = plate.createChild("Close Button");
    close.addComponent<UiRect>().place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -10}, {180, 64});
    auto& face = close.addComponent<platform::UiImage>();
    face.picture = "ui.button";
    face.color = kButton;
    UINotificationBehaviour* owner = &box;
    close.addComponent<platform::UiButton>().onClick = [owner] { owner->HideNotification(); };
    Object& label = close.createChild("Text");
    label.addComponent<UiRect>().stretch();
    label.addComponent<platform::UiText>().text = okText;
    panel.setActive(false);
    return panel;
}

// A plate under a status text that asks for nothing: "BackPlate" and its text, which the
// component writes into; it lets taps through to what is behind it.
platform::UiText& StatusPlate(Object& panel, int fontSize) {
    Object& plate = panel.createChild("BackPlate");
    plate.addComponent<UiRect>().stretch();
    auto& back = plate.addComponent<platform::UiImage>();
    back.picture = "ui.panel";
    back.color = platform::Color{255, 246, 226, 225};
    Object& message = plate.createChild("Text");
    message.addComponent<UiRect>().stretch(14, 8, 14, 8);
    auto& text = message.addComponent<platform::UiText>();
    text.fontSize = fontSize;
    text.color = kInk;
    text.hasOutline = false;
    return text;
}

}  // namespace

void BuildNotificationBox(Object& root, const content::GameContent& content) {
    Object& canvas = root.createChild("Notification");
    canvas.addComponent<platform::Canvas>().sortingOrder = kCanvasOrder;
    canvas.addComponent<UiRect>().stretch();
    // Added before its panels exist, so that it finds them when the scene creates it.
    auto& box = canvas.addComponent<UINotificationBehaviour>();
    MessagePanel(canvas, "Error Notification", kErrorEdge, box, Tr(content, "notify.ok"));
    MessagePanel(canvas, "Warning Notification", kWarningEdge, box, Tr(content, "notify.ok"));
    // The connection panel: a small plate at the left under the seat cards, clear of the
    // panels at the bottom and of the deck on the right.
    Object& ping = canvas.createChild("Ping Notification");
    ping.addComponent<UiRect>().place({0.0f, 0.0f}, {0.0f, 0.0f}, {16, 112}, {230, 96});
    StatusPlate(ping, 18);
    ping.setActive(false);
    // The waiting panel: a band across the middle, over the panels but not over the board's
    // whole view.
    Object& waiting = canvas.createChild("Wait For Other Player Notification");
    waiting.addComponent<UiRect>().place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {640, 96});
    StatusPlate(waiting, 28).text = Tr(content, "notify.waiting");
    waiting.setActive(false);
}

}  // namespace mt::scenes
