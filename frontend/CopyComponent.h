#pragma once
// Mirrors the text or the picture of another object every frame.

#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CopyComponent : public platform::Component {
public:
    enum class ComponentType { Text = 0, Image = 1 };

    ComponentType _copyComponentType = ComponentType::Text;
    platform::Object* _copyComponent = nullptr;

    // Copies the source's text or picture into the own element.
    void onUpdate() override;
};

}  // namespace mt
