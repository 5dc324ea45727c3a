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
    TextBinding() { onlyFeedsDrawing(); }
    std::function<std::string()> source;
    void onCreate() override { text_ = object().getComponent<UiText>(); }
    void onUpdate() override {
        if (!source || !text_) return;
        std::string now = source();
        if (now != text_->text) text_->text = std::move(now);
    }

private:
    UiText* text_ = nullptr;
};

}  // namespace mt::platform
