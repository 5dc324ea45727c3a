// The front-end's content file: what it must hold, and that the shipped one holds it.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/FrontendContent.h"

namespace mt::content {
namespace {

// Shared by the default of Valid and by the cases that must spell out an accepted achievements
// list only to reach a later argument.
const char* const kOneAchievement = R"([{"id": "a", "title": "A", "description": "Do a"}])";

// Splices its arguments unescaped into the JSON, so each one must be a complete JSON value,
// brackets included. The defaults together are accepted, as the first test shows, so a case can
// swap in just the value it is about. Defaults fill only from the right, which is why a case about
// links has to repeat facts and achievements before it.
std::string Valid(const std::string& facts = R"(["A fact"])",
                  const std::string& achievements = kOneAchievement,
                  const std::string& links = R"([{"label": "Site", "url": "https://x.org"}])",
                  const std::string& locks = R"(["", "", "", "", "Win it all", "Win again"])") {
    return R"({"facts": )" + facts + R"(, "characterLockDesc": )" + locks +
           R"(, "mapLockDesc": "Win it first", "credits": [{"heading": "Us", "lines": ["We"]}],)" +
           R"( "achievements": )" + achievements + R"(, "links": )" + links +
           R"(, "cheatCodesCountNeed": 5})";
}

TEST(FrontendContentTest, AValidFileIsRead) {
    FrontendTexts t = ParseFrontend(Valid(), "frontend.json");
    EXPECT_EQ(t.facts, (std::vector<std::string>{"A fact"}));
    EXPECT_EQ(t.characterLockDesc[4], "Win it all");
    EXPECT_EQ(t.cheatCodesCountNeed, 5);
    EXPECT_EQ(t.links.at(0).url, "https://x.org");
}

// Each fault is refused with the file and the entry named.
TEST(FrontendContentTest, UnusableFilesAreRefusedByName) {
    struct Case {
        std::string text;
        std::string says;
    };
    // Valid's default has empty lock texts at indexes 0 to 3 and is accepted, while the row with
    // an empty text at index 4 is refused: whether a text may be empty depends on its position. A
    // repeated id is reported at the second entry, achievements[1], not at the first.
    const Case cases[] = {
        {Valid("[]"), "frontend.json: facts: the list is empty"},
        {Valid(R"([""])"), "frontend.json: facts[0]: must not be empty"},
        {Valid(R"(["x"])", R"([{"id": "a", "title": "A", "description": "x"},)"
                           R"({"id": "a", "title": "B", "description": "y"}])"),
         "frontend.json: achievements[1]: the id 'a' is listed twice"},
        {Valid(R"(["x"])", kOneAchievement, R"([{"label": "Run", "url": "file:///bin/sh"}])"),
         "frontend.json: links[0].url: 'file:///bin/sh' is not an http(s) address"},
        {Valid(R"(["x"])", kOneAchievement, R"([])", R"(["", ""])"),
         "frontend.json: characterLockDesc: needs one text per character type (6), found 2"},
        {Valid(R"(["x"])", kOneAchievement, R"([])", R"(["", "", "", "", "", "Win again"])"),
         "frontend.json: characterLockDesc[4]: must not be empty"},
        {Valid(R"(["x"])", "[]"), "frontend.json: achievements: the list is empty"},
        {"{", "frontend.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        try {
            ParseFrontend(c.text, "frontend.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // rfind from position 0 is a prefix test: the message must begin with the file and the
            // entry, but more detail may follow.
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
        }
    }
}

// The facts have a lower bound, the achievements an exact count, so adding an achievement to the
// shipped file means changing the 12 here as well.
TEST(FrontendContentTest, TheShippedFileHasTenFactsAndEveryAchievement) {
    GameContent c = LoadContent(MT_TEST_DATA_DIR);
    EXPECT_GE(c.frontend.facts.size(), 10u);
    EXPECT_EQ(c.frontend.achievements.size(), 12u);
    EXPECT_FALSE(c.frontend.mapLockDesc.empty());
    EXPECT_FALSE(c.frontend.credits.empty());
}

}  // namespace
}  // namespace mt::content
