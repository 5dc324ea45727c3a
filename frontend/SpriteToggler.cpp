/*
 * Changes one image by picture name through Show, which does nothing without an image; toggling
 * reads the current picture, while cycling relies on the stored wrapIndex.
 */
#include "frontend/SpriteToggler.h"

#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt {

void SpriteToggler::onCreate() {
    img = object().getComponent<platform::UiImage>();
}

void SpriteToggler::Show(const std::string& picture) {
    if (img) img->picture = picture;
}

void SpriteToggler::Toggle(const std::string& spr0, const std::string& spr1) {
    Show(img && img->picture == spr0 ? spr1 : spr0);
}

void SpriteToggler::ToggleSprite(int index) {
    // The neighbour must exist too: with 3 sprites only indexes 0 and 1 work.
    if (index < 0 || std::size_t(index) + 1 >= sprites.size()) return;
    Toggle(sprites[std::size_t(index)], sprites[std::size_t(index) + 1]);
}

void SpriteToggler::SetWrapIndex(int index) {
    if (index < 0 || std::size_t(index) >= sprites.size()) return;
    wrapIndex = index;
    Show(sprites[std::size_t(index)]);
}

void SpriteToggler::WrapSprite() {
    if (sprites.empty()) return;
    // With 3 sprites the index runs 0, 1, 2, 0; an index beyond a shortened list also restarts at
    // 0.
    wrapIndex = std::size_t(wrapIndex) + 1 >= sprites.size() ? 0 : wrapIndex + 1;
    Show(sprites[std::size_t(wrapIndex)]);
}

}  // namespace mt
