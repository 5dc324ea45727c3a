#include "platform/UiSystem.h"

#include <algorithm>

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
    auto buttons = inDrawOrder<UiButton>(scene);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (under(**it, at)) return *it;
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

void UiSystem::handleInput(Scene& scene, const Input& input) {
    if (input.pointerPressed()) {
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
    captured_ = false;
}

}  // namespace mt::platform
