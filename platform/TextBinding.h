#pragma once
// Keeps a text element showing a value the scene builder names, refreshed every frame.

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/UiText.h"

namespace mt::platform {

class TextBinding : public Component {
public:
    std::function<std::string()> source;
    void onUpdate() override {
        if (!source) return;
        if (auto* text = object().getComponent<UiText>()) text->text = source();
    }
};

}  // namespace mt::platform
