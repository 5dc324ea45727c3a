#pragma once
// How the screens around the match are drawn: the same colours, sizes and parts as the match's
// panels (cream panels with dark ink, amber buttons, outlined white titles), and the little
// motions that make them feel alive.

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace mt::platform {
class UiButton;
}

namespace mt::scenes::look {

inline const platform::Color kPanel{255, 246, 226, 255};
inline const platform::Color kButton{255, 196, 84, 255};
inline const platform::Color kQuiet{214, 226, 200, 255};
inline const platform::Color kInk{60, 42, 30, 255};
inline const platform::Color kWhite{255, 255, 255, 255};
inline const platform::Color kGold{255, 220, 90, 255};
inline const platform::Color kDim{20, 24, 30, 170};
inline const platform::Color kCurtain{52, 92, 48, 255};
inline constexpr int kHeroSize = 84;
inline constexpr int kTitleSize = 44;
inline constexpr int kBodySize = 28;
inline constexpr int kSmallSize = 20;

platform::UiRect& Rect(platform::Object& o, platform::Vec2 anchor, platform::Vec2 pivot,
                       platform::Vec2 pos, platform::Vec2 size);
platform::UiText& Text(platform::Object& o, const std::string& text, int size,
                       platform::Color color = kWhite);
// Dark text on a panel, without the outline titles have.
platform::UiText& InkText(platform::Object& o, const std::string& text, int size);
platform::UiImage& Image(platform::Object& o, const std::string& picture,
                         platform::Color color = kWhite);
// A cream panel placed in its parent.
platform::Object& Panel(platform::Object& parent, const std::string& name, platform::Vec2 anchor,
                        platform::Vec2 pos, platform::Vec2 size);
// A button whose first child "Text" is its caption.
platform::Object& Button(platform::Object& parent, const std::string& name,
                         const std::string& label, platform::Vec2 anchor, platform::Vec2 pos,
                         platform::Vec2 size, std::function<void()> onClick,
                         platform::Color color = kButton, int fontSize = kBodySize);
// A square button showing only an icon (arrows, toggles).
platform::Object& IconButton(platform::Object& parent, const std::string& name,
                             const std::string& icon, platform::Vec2 anchor, platform::Vec2 pos,
                             float size, std::function<void()> onClick);
// A full-screen shade that catches the pointer, under a panel laid over a screen.
void Dim(platform::Object& o, platform::Color color = kDim);
// The menus' backdrop, stretched over a canvas.
void Backdrop(platform::Object& canvas);
// A top-level screen-space canvas filling the logical screen.
platform::Object& Canvas(platform::Object& root, const std::string& name, int sortingOrder = 0);

// The curtain that falls over the screen before a scene change, over `seconds`.
platform::Template Curtain(float seconds);
// The same curtain lifting off a scene that has just opened.
void OpeningCurtain(platform::Object& canvas, float seconds = 0.45f);

}  // namespace mt::scenes::look

namespace mt::scenes {

// Eases a rectangle in from an offset whenever it is switched on: how sub-screens and panels
// arrive.
class SlideIn : public platform::Component {
public:
    platform::Vec2 from{0.0f, 60.0f};
    float seconds = 0.3f;
    void onCreate() override;
    void onActivate() override;
    void onUpdate() override;

private:
    platform::UiRect* rect_ = nullptr;
    platform::Vec2 home_;
    float age_ = 0.0f;
    bool homeKnown_ = false;
};

// Sweeps its rectangle across the screen: in from the left to cover it, or off to the right to
// uncover it.
class CurtainMotion : public platform::Component {
public:
    float seconds = 1.0f;
    bool covering = true;
    void onCreate() override;
    void onUpdate() override;

private:
    void Place();
    platform::UiRect* rect_ = nullptr;
    float age_ = 0.0f;
};

// A gentle breathing scale on a rectangle, for the thing to look at (a start button, a logo).
// It scales the object, not the rectangle's size, so its text grows as drawn and is not laid
// out and rendered again.
class Breathe : public platform::Component {
public:
    float amount = 0.04f;
    float period = 1.6f;
    void onCreate() override;
    void onUpdate() override;

private:
    platform::Vec2 scale_{1.0f, 1.0f};
    float age_ = 0.0f;
};

// Fills an image from empty to full over `seconds` after it is switched on (loading bars).
class FillOverTime : public platform::Component {
public:
    float seconds = 2.0f;
    void onActivate() override { age_ = 0.0f; }
    void onUpdate() override;

private:
    float age_ = 0.0f;
};

// Eases a number from 0 to 1 with a soft start and end.
float EaseInOut(float t);

}  // namespace mt::scenes
