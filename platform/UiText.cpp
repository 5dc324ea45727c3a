/*
 * Turns tagged text into runs of one size each by walking it once, character by character, with a
 * stack of sizes that starts with the base size. plainText goes through the same parser, so a tag
 * drops out of it exactly when it took effect as a size change.
 */
#include "platform/UiText.h"

#include <cstdlib>

namespace mt::platform {

std::vector<TextRun> UiText::parseRichText(const std::string& text, int baseSize) {
    std::vector<TextRun> runs;
    std::vector<int> sizes{baseSize};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), sizes.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 6, "<size=") == 0) {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string value = text.substr(i + 6, close - i - 6);
                if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
                    value.back() == value.front()) {
                    value = value.substr(1, value.size() - 2);
                }
                char* end = nullptr;
                long n = std::strtol(value.c_str(), &end, 10);
                // The whole value must be a number from 1 to 999; on '40px', 0 or an empty value
                // nothing is consumed, and the '<' goes out below as an ordinary character.
                if (!value.empty() && end && *end == '\0' && n > 0 && n < 1000) {
                    flush();
                    sizes.push_back(static_cast<int>(n));
                    i = close + 1;
                    continue;
                }
            }
        } else if (text.compare(i, 7, "</size>") == 0 && sizes.size() > 1) {
            flush();
            sizes.pop_back();
            i += 7;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string UiText::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

}  // namespace mt::platform
