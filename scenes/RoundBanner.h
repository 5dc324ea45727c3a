#pragma once
// The banner the match's announcements are shown on ("Turn-6", "Overluck!"): a ribbon with the
// game's words, and for a new round a medal that holds its number large, so the words read as
// the round that begins.

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/UiText.h"

namespace mt::scenes {

class RoundBanner : public platform::Component {
public:
    // The words the screen writes; the medal and its number show the round they name.
    platform::UiText* words = nullptr;
    platform::Object* medal = nullptr;
    platform::UiText* number = nullptr;
    // What a new round's words start with: "Turn-" in the match's language.
    std::string roundPrefix = "Turn-";

    RoundBanner() { onlyFeedsDrawing(); }
    void onLateUpdate() override {
        if (!words || words->text == shown_) return;
        shown_ = words->text;
        const std::string round = RoundOf(shown_, roundPrefix);
        if (medal) medal->setActive(!round.empty());
        if (number) number->text = round;
    }

    // The round a text like "Turn-6" names ("6", with the prefix "Turn-"), or empty for any
    // other text.
    static std::string RoundOf(const std::string& text, const std::string& prefix) {
        if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return "";
        std::string digits = text.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) return "";
        return digits;
    }

private:
    std::string shown_ = "\n";
};

}  // namespace mt::scenes
