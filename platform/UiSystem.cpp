#include "platform/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"

namespace mt::platform {

void UiButton::click() {
    if (interactable && isActiveAndEnabled() && onClick) {
        auto handler = onClick;  // the handler may replace itself
        handler();
    }
}

namespace {
// Elements in drawing order: canvases by sorting order, then tree order; the last is on top.
template <class T>
std::vector<T*> inDrawOrder(Scene& scene) {
    std::vector<std::pair<int, T*>> out;
    for (Canvas* canvas : scene.findComponents<Canvas>()) {
        if (!canvas->isActiveAndEnabled()) continue;
        for (T* e : canvas->object().getComponentsInChildren<T>()) {
            if (e->isActiveAndEnabled()) out.push_back({canvas->sortingOrder, e});
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> result;
    result.reserve(out.size());
    for (auto& [order, e] : out) result.push_back(e);
    return result;
}

bool under(const Component& c, Vec2 at) {
    auto* rect = c.object().getComponent<UiRect>();
    return rect && rect->screenRect().contains(at);
}
}  // namespace

UiButton* UiSystem::buttonAt(Scene& scene, Vec2 at) const {
    // Buttons and pointer-blocking images in drawing order: the top-most one under the point
    // takes it, so a panel's plate covers the buttons drawn beneath it.
    auto elements = inDrawOrder<Component>(scene);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (auto* button = dynamic_cast<UiButton*>(*it)) {
            if (under(*button, at)) return button;
            continue;
        }
        auto* image = dynamic_cast<UiImage*>(*it);
        if (!image || !image->blocksPointer || !under(*image, at)) continue;
        // A button's own picture is part of the button.
        auto* own = image->object().getComponent<UiButton>();
        if (own && own->isActiveAndEnabled()) return own;
        return nullptr;
    }
    return nullptr;
}

bool UiSystem::blocksAt(Scene& scene, Vec2 at) const {
    if (buttonAt(scene, at)) return true;
    for (UiImage* image : inDrawOrder<UiImage>(scene)) {
        if (image->blocksPointer && under(*image, at)) return true;
    }
    return false;
}

namespace {
Vec2 centreOf(const UiButton& b) {
    Rect r = b.object().getComponent<UiRect>()->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}
}  // namespace

std::vector<UiButton*> UiSystem::focusable(Scene& scene) const {
    std::vector<UiButton*> out;
    for (UiButton* b : inDrawOrder<UiButton>(scene)) {
        if (!b->interactable || !b->focusable || !b->onClick || !b->object().getComponent<UiRect>())
            continue;
        if (buttonAt(scene, centreOf(*b)) != b) continue;
        out.push_back(b);
    }
    std::stable_sort(out.begin(), out.end(), [](const UiButton* a, const UiButton* b) {
        Vec2 pa = centreOf(*a), pb = centreOf(*b);
        if (std::fabs(pa.y - pb.y) > 8.0f) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return out;
}

void UiSystem::navigate(Scene& scene, NavKey key) {
    std::vector<UiButton*> options = focusable(scene);
    if (options.empty()) {
        focused_ = nullptr;
        return;
    }
    auto current = std::find(options.begin(), options.end(), focused_);
    if (current == options.end()) {
        auto first = std::find_if(options.begin(), options.end(),
                                  [](const UiButton* b) { return b->firstFocus; });
        if (first != options.end()) {
            focused_ = *first;
        } else {
            focused_ = key == NavKey::Previous ? options.back() : options.front();
        }
        return;
    }
    // Tab and Shift+Tab go round the buttons in reading order.
    if (key == NavKey::Next || key == NavKey::Previous) {
        const std::ptrdiff_t n = std::ptrdiff_t(options.size());
        const std::ptrdiff_t at = current - options.begin();
        focused_ = options[std::size_t((at + (key == NavKey::Next ? 1 : n - 1)) % n)];
        return;
    }
    const Vec2 from = centreOf(**current);
    UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* b : options) {
        if (b == focused_) continue;
        const Vec2 to = centreOf(*b);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        float along = 0.0f;
        float across = 0.0f;
        switch (key) {
            case NavKey::Left:
                along = -dx;
                across = dy;
                break;
            case NavKey::Right:
                along = dx;
                across = dy;
                break;
            case NavKey::Up:
                along = -dy;
                across = dx;
                break;
            case NavKey::Down:
                along = dy;
                across = dx;
                break;
            case NavKey::Submit:
            case NavKey::Next:
            case NavKey::Previous:
                return;
        }
        if (along <= 1.0f) continue;
        // Straight ahead counts more than off to the side.
        const float score = along + 2.0f * std::fabs(across);
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) focused_ = best;
}

void UiSystem::handleInput(Scene& scene, const Input& input) {
    if (focused_) {
        // The focused button may have gone with its object; only a live one keeps the focus.
        auto live = scene.findComponents<UiButton>();
        if (std::find(live.begin(), live.end(), focused_) == live.end()) focused_ = nullptr;
    }
    for (NavKey key :
         {NavKey::Up, NavKey::Down, NavKey::Left, NavKey::Right, NavKey::Next, NavKey::Previous}) {
        if (input.navigatePressed(key)) navigate(scene, key);
    }
    if (input.navigatePressed(NavKey::Submit)) {
        if (focused_ && focused_->isActiveAndEnabled() && focused_->interactable) {
            focused_->click();
        } else {
            navigate(scene, NavKey::Submit);
        }
    }
    // A shortcut presses the first button of its key that the focus could reach now; one key
    // presses one button, so a key shared by two panels acts on the one shown.
    for (char key : input.shortcutsPressed()) {
        for (UiButton* b : focusable(scene)) {
            if (b->shortcut != key && b->padShortcuts.find(key) == std::string::npos) continue;
            b->click();
            break;
        }
    }
    if (input.pointerPressed()) {
        focused_ = nullptr;
        pressed_ = buttonAt(scene, input.pointerPosition());
        captured_ = blocksAt(scene, input.pointerPosition());
        if (pressed_ && !pressed_->interactable) pressed_ = nullptr;
        if (pressed_) pressed_->pressed_ = true;
    }
    if (input.pointerReleased() && pressed_) {
        UiButton* b = pressed_;
        pressed_ = nullptr;
        // The pressed button may have been freed since the press; only a live one is touched.
        auto live = scene.findComponents<UiButton>();
        if (std::find(live.begin(), live.end(), b) != live.end()) {
            b->pressed_ = false;
            if (under(*b, input.pointerPosition())) b->click();
        }
    }
    if (!input.pointerHeld() && !input.pointerReleased()) captured_ = false;
}

void UiSystem::forgetScene() {
    pressed_ = nullptr;
    focused_ = nullptr;
    captured_ = false;
}

}  // namespace mt::platform
