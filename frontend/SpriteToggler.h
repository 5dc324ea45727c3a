#pragma once
// Switches or cycles the picture of the object's image element (on/off icons, cycling badges).

#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt::platform {
class UiImage;
}

namespace mt {

class SpriteToggler : public platform::Component {
public:
    // Picture names, filled by the scene.
    std::vector<std::string> sprites;
    platform::UiImage* img = nullptr;
    int wrapIndex = 0;

    SpriteToggler() { skipFrameHooks(); }
    // Finds the own image element.
    void onCreate() override;
    platform::UiImage* Img() const { return img; }

    // Shows spr1 when spr0 is shown, otherwise spr0.
    void Toggle(const std::string& spr0, const std::string& spr1);
    // Toggle between sprites[index] and sprites[index + 1]; an index off the list does nothing.
    void ToggleSprite(int index);
    // Shows sprites[index] and cycles on from there.
    void SetWrapIndex(int index);
    // Shows the next picture of the list, after the last one the first.
    void WrapSprite();

private:
    void Show(const std::string& picture);
};

}  // namespace mt
