// The announcement banner: the game's words stay as they are, and a new round's number stands
// on its medal.

#include <gtest/gtest.h>

#include "scenes/RoundBanner.h"
#include "tests/Harness.h"

namespace mt::test {
namespace {

// Checks the parsing first, on plain strings with no scene, then the banner itself: one banner
// lives through several texts, with a frame stepped after each so that it can react to the change.
TEST(RoundBanner, TheMedalShowsTheRoundTheWordsName) {
    struct Case {
        const char* words;
        const char* round;
    };
    // A round is read only when the words start with the exact prefix, case included, and nothing
    // but digits follows: "Turn-12" gives "12", while "Turn-6!" gives nothing at all rather than
    // "6".
    for (const Case& c :
         {Case{"Turn-6", "6"}, Case{"Turn-12", "12"}, Case{"Overluck!", ""}, Case{"Turn-", ""},
          Case{"Turn-6!", ""}, Case{"turn-6", ""}, Case{"Putaran-6", ""}}) {
        EXPECT_EQ(scenes::RoundBanner::RoundOf(c.words, "Turn-"), c.round) << c.words;
    }
    // In another language the round's words start otherwise.
    EXPECT_EQ(scenes::RoundBanner::RoundOf("Putaran-6", "Putaran-"), "6");
    EXPECT_EQ(scenes::RoundBanner::RoundOf("Turn-6", "Putaran-"), "");
    Harness h;
    platform::UiText* words = nullptr;
    platform::UiText* number = nullptr;
    platform::Object* medal = nullptr;
    h.load([&](platform::Scene& scene) {
        platform::Object& o = scene.root().createChild("Banner");
        words = &o.createChild("Text").addComponent<platform::UiText>();
        medal = &o.createChild("Medal");
        number = &medal->createChild("Number").addComponent<platform::UiText>();
        auto& banner = o.addComponent<scenes::RoundBanner>();
        banner.words = words;
        banner.medal = medal;
        banner.number = number;
    });
    // The order matters: the middle text must hide a medal already showing 6, and the last must
    // bring it back with 7, not the old number.
    for (const Case& c : {Case{"Turn-6", "6"}, Case{"Overluck!", ""}, Case{"Turn-7", "7"}}) {
        words->text = c.words;
        h.step();
        EXPECT_EQ(words->text, c.words) << "the words are the game's own";
        EXPECT_EQ(medal->activeSelf(), *c.round != '\0') << c.words;
        // Without a round the medal is off, so whatever its number still holds is not checked.
        if (*c.round) {
            EXPECT_EQ(number->text, c.round);
        }
    }
}

}  // namespace
}  // namespace mt::test
