#pragma once
// A text element. The text may carry <size='N'> ... </size> tags.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {

enum class TextAlign { Left, Center, Right };

// One run of text drawn at one size.
struct TextRun {
    std::string text;
    int size;
};

class UiText : public Component {
public:
    UiText() {
        skipFrameHooks();
        setKind(ComponentKind::UiText);
    }
    std::string text;
    int fontSize = 28;
    Color color{255, 255, 255, 255};
    Color outline{40, 30, 30, 255};
    bool hasOutline = true;
    TextAlign align = TextAlign::Center;
    bool wrap = true;

    // Splits the text into runs by its size tags; an unclosed or malformed tag is shown as text.
    std::vector<TextRun> runs() const { return parseRichText(text, fontSize); }
    // The text without its tags.
    std::string plainText() const;

    static std::vector<TextRun> parseRichText(const std::string& text, int baseSize);
};

template <>
inline constexpr ComponentKind kComponentKindOf<UiText> = ComponentKind::UiText;

}  // namespace mt::platform
