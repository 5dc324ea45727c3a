/*
 * Finds texts and buttons by path or holder; a failed lookup comes back as null, which SetText
 * ignores, so a lookup can be passed straight to it.
 */
#include "platform/UiAccess.h"

#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt::platform {

UiText* TextAt(Object& root, std::string_view path) {
    Object* o = root.find(path);
    return o ? o->getComponent<UiText>() : nullptr;
}

UiButton* ButtonAt(Object& root, std::string_view path) {
    Object* o = root.find(path);
    return o ? o->getComponent<UiButton>() : nullptr;
}

UiText* TextOf(Object* holder) {
    if (!holder) return nullptr;
    // Checked first, so texts on children never override the holder's own.
    if (auto* text = holder->getComponent<UiText>()) return text;
    auto below = holder->getComponentsInChildren<UiText>();
    return below.empty() ? nullptr : below.front();
}

void SetText(UiText* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

// A literal nullptr matches both overloads equally, so such a call does not compile.
void SetText(Object* holder, const std::string& value) {
    SetText(TextOf(holder), value);
}

}  // namespace mt::platform
