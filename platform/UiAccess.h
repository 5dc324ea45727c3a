#pragma once
// Finding a widget's text or button and setting what a text says: the few lines every panel
// and screen writes its texts with.

#include <string>
#include <string_view>

namespace mt::platform {

class Object;
class UiButton;
class UiText;

// The text on the object at `path` below `root`, or null.
UiText* TextAt(Object& root, std::string_view path);
// The button on the object at `path` below `root`, or null.
UiButton* ButtonAt(Object& root, std::string_view path);
// The object's own text, else the first text below it; null for a null object.
UiText* TextOf(Object* holder);
// Sets the words; a null text is left alone, and the same words are not written again.
void SetText(UiText* text, const std::string& value);
// The same on the holder's text (TextOf).
void SetText(Object* holder, const std::string& value);

}  // namespace mt::platform
