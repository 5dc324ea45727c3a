/*
 * Looks up the element on both objects anew at each update and copies one field across, with the
 * component type choosing between picture and text.
 */
#include "frontend/CopyComponent.h"

#include "platform/Object.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace mt {

void CopyComponent::onUpdate() {
    if (!_copyComponent) return;
    switch (_copyComponentType) {
        case ComponentType::Image: {
            auto* from = _copyComponent->getComponent<platform::UiImage>();
            auto* to = object().getComponent<platform::UiImage>();
            // When either object lacks the element, the target keeps what it last showed.
            if (from && to) to->picture = from->picture;
            break;
        }
        case ComponentType::Text: {
            auto* from = _copyComponent->getComponent<platform::UiText>();
            auto* to = object().getComponent<platform::UiText>();
            if (from && to) to->text = from->text;
            break;
        }
    }
}

}  // namespace mt
