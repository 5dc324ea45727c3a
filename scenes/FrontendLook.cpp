/*
 * Provides the pieces that menu screens are put together from, and the small motions that bring
 * them to life. The look helpers add rects, pictures, texts and buttons to objects, the larger
 * ones calling the smaller. The components below them advance an age by the frame's time and work
 * out position, scale or fill from it. Curtain and OpeningCurtain are two halves of a screen
 * change: one slides a cover in, the other slides it away, both through CurtainMotion.
 */
#include "scenes/FrontendLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/UiButton.h"

namespace mt::scenes {

float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

namespace look {

using platform::Object;
using platform::Vec2;

// Adds a new rect at each call; to move an object that has one, change the returned rect instead.
platform::UiRect& Rect(Object& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto& r = o.addComponent<platform::UiRect>();
    r.place(anchor, pivot, pos, size);
    return r;
}

platform::UiText& Text(Object& o, const std::string& text, int size, platform::Color color) {
    auto& t = o.addComponent<platform::UiText>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

platform::UiText& InkText(Object& o, const std::string& text, int size) {
    auto& t = Text(o, text, size, kInk);
    t.hasOutline = false;
    return t;
}

platform::UiImage& Image(Object& o, const std::string& picture, platform::Color color) {
    auto& i = o.addComponent<platform::UiImage>();
    i.picture = picture;
    i.color = color;
    return i;
}

// The pivot is the centre, so pos places the panel's middle relative to the anchor. Button and
// IconButton follow the same rule.
Object& Panel(Object& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Object& p = parent.createChild(name);
    Rect(p, anchor, {0.5f, 0.5f}, pos, size);
    Image(p, "ui.panel", kPanel);
    return p;
}

Object& Button(Object& parent, const std::string& name, const std::string& label, Vec2 anchor,
               Vec2 pos, Vec2 size, std::function<void()> onClick, platform::Color color,
               int fontSize) {
    Object& o = parent.createChild(name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    Image(o, "ui.button", color);
    o.addComponent<platform::UiButton>().onClick = std::move(onClick);
    auto& text = o.createChild("Text");
    text.addComponent<platform::UiRect>().stretch(8, 4, 8, 10);
    Text(text, label, fontSize);
    return o;
}

Object& IconButton(Object& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                   Vec2 pos, float size, std::function<void()> onClick) {
    Object& o = parent.createChild(name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, {size, size});
    Image(o, "ui.button", kButton);
    o.addComponent<platform::UiButton>().onClick = std::move(onClick);
    auto& glyph = o.createChild("Icon");
    // The insets grow with the button: at size 100 they are 20, 16, 20 and 24, which leaves a 60
    // by 60 glyph.
    glyph.addComponent<platform::UiRect>().stretch(size * 0.2f, size * 0.16f, size * 0.2f,
                                                   size * 0.24f);
    Image(glyph, icon);
    return o;
}

void Dim(Object& o, platform::Color color) {
    // Past the screen's edges, so the plain panel's rounded corners stay out of sight.
    o.addComponent<platform::UiRect>().stretch(-40, -40, -40, -40);
    // Blocking the pointer keeps clicks from reaching the controls behind the dimmed area.
    Image(o, "", color).blocksPointer = true;
}

// Adds no rect, so the object should already have one, as those made by Canvas do.
void Backdrop(Object& canvas) {
    Image(canvas, "bg.hills");
}

Object& Canvas(Object& root, const std::string& name, int sortingOrder) {
    Object& c = root.createChild(name);
    c.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    c.addComponent<platform::UiRect>().stretch();
    return c;
}

// The finished cover stays in place, because CurtainMotion switches off only an uncovering
// curtain; whoever creates it has to remove it.
platform::Template Curtain(float seconds) {
    return [seconds] {
        auto o = std::make_unique<Object>("Transition");
        // A little larger than the screen, so its rounded corners stay out of sight.
        o->addComponent<platform::UiRect>().stretch(-40, -40, -40, -40);
        auto& image = Image(*o, "ui.panel", kCurtain);
        image.blocksPointer = true;
        auto& motion = o->addComponent<CurtainMotion>();
        motion.seconds = seconds;
        motion.covering = true;
        auto& mark = o->createChild("Marble");
        Rect(mark, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        Image(mark, "icon.marble");
        return o;
    };
}

void OpeningCurtain(Object& canvas, float seconds) {
    Object& o = canvas.createChild("Opening");
    o.addComponent<platform::UiRect>().stretch(-40, -40, -40, -40);
    Image(o, "ui.panel", kCurtain);
    auto& mark = o.createChild("Marble");
    Rect(mark, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    Image(mark, "icon.marble");
    auto& motion = o.addComponent<CurtainMotion>();
    motion.seconds = seconds;
    motion.covering = false;
}

}  // namespace look

void SlideIn::onCreate() {
    rect_ = object().getComponent<platform::UiRect>();
}

void SlideIn::onActivate() {
    if (!rect_) return;
    // The home position is read only once. A panel switched off in the middle of its slide is
    // still displaced, and reading it again would take that spot as home.
    if (!homeKnown_) {
        home_ = rect_->anchoredPosition;
        homeKnown_ = true;
    }
    age_ = 0.0f;
    rect_->anchoredPosition = {home_.x + from.x, home_.y + from.y};
}

// Here k falls from 1 to 0, so the offset shrinks to nothing: with from.y = -200, a quarter of the
// time leaves -200 * 0.844 = -169. The min makes the last step land exactly on home, after which
// the rect is no longer written. It needs seconds above zero to move at all.
void SlideIn::onUpdate() {
    if (!rect_ || age_ >= seconds) return;
    age_ += float(engine().time().deltaTime);
    const float k = 1.0f - EaseInOut(std::min(1.0f, age_ / seconds));
    rect_->anchoredPosition = {home_.x + from.x * k, home_.y + from.y * k};
}

void CurtainMotion::onCreate() {
    rect_ = object().getComponent<platform::UiRect>();
    // Puts the curtain at its starting point at once, without waiting for the first update.
    Place();
}

void CurtainMotion::Place() {
    if (!rect_) return;
    const float t = EaseInOut(seconds > 0.0f ? age_ / seconds : 1.0f);
    // Covering: from off the left edge to in place; uncovering: from in place off the right.
    const float x = covering ? -1400.0f * (1.0f - t) : 1400.0f * t;
    // Overwrites the whole position, so the 40 units by which the stretched rect passes the
    // screen's edges must be put back here. Halfway through covering, x is -700 - 40 = -740; at
    // rest it is -40.
    rect_->anchoredPosition = {x - 40.0f, -40.0f};
}

void CurtainMotion::onUpdate() {
    age_ += float(engine().time().deltaTime);
    Place();
    if (!covering && age_ >= seconds) object().setActive(false);
}

void Breathe::onCreate() {
    // Each update scales from this stored value, not from the current scale, so the pulses do not
    // add up.
    scale_ = object().localScale;
}

void Breathe::onUpdate() {
    age_ += float(engine().time().deltaTime);
    // With amount 0.05 and period 2, the scale peaks at 1.05 after half a second and dips to 0.95
    // after one and a half. The floor of 0.1 avoids dividing by zero.
    const float k =
        1.0f + amount * std::sin(age_ * 2.0f * std::numbers::pi_v<float> / std::max(0.1f, period));
    object().localScale = {scale_.x * k, scale_.y * k};
}

// Looks the image up at each update and does nothing without one. After 1.5 of 2 seconds the fill
// is 0.75; a duration of zero or less fills it at the first update.
void FillOverTime::onUpdate() {
    age_ += float(engine().time().deltaTime);
    if (auto* image = object().getComponent<platform::UiImage>())
        image->fill = std::clamp(seconds > 0.0f ? age_ / seconds : 1.0f, 0.0f, 1.0f);
}

}  // namespace mt::scenes
