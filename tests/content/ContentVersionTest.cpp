// The content folder says which version it holds, and the game runs only on its own.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "content/ContentVersion.h"
#include "tests/TempDir.h"

namespace mt::content {
namespace {

TEST(ContentVersion, ShippedDataHoldsTheVersionTheGameReads) {
    EXPECT_EQ(ReadContentVersion(MT_TEST_DATA_DIR), CONTENT_VERSION);
    EXPECT_EQ(LoadContent(MT_TEST_DATA_DIR).contentVersion, CONTENT_VERSION);
}

TEST(ContentVersion, UnusableVersionFilesAreRefusedWithTheReason) {
    struct Row {
        std::string text;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"{\"version\": " + std::to_string(CONTENT_VERSION + 1) + "}",
         "holds content version " + std::to_string(CONTENT_VERSION + 1) +
             " and this game reads version " + std::to_string(CONTENT_VERSION)},
        {"{}", "missing field 'version'"},
        {"{\"version\": \"1\"}", "'version' must be a whole number"},
        {"{\"version\": 1.5}", "'version' must be a whole number"},
        {"{\"version\": 0}", "of 1 or more"},
        {"{\"version\": -3}", "of 1 or more"},
        {"{\"version\": 18446744073709551615}", "of 1 or more"},
        {"[1]", "must be a JSON object"},
        {"{\"version\": 1", "malformed JSON"},
        {"", "malformed JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        try {
            ParseContentVersion(row.text, "content.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("content.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(row.reason), std::string::npos) << message;
        }
    }
}

// A folder of another release is named as such before any other file is read, so its message
// does not send the player looking for a broken map.
TEST(ContentVersion, LoadingAnotherReleasesFolderStopsAtTheVersion) {
    mt::test::TempDir dir("mt-content-version");
    std::ofstream(dir.file(CONTENT_FILE)) << "{\"version\": " << CONTENT_VERSION + 1 << "}";
    std::ofstream(dir.file(CHARACTERS_FILE)) << "{\"characters\": \"a newer layout\"}";
    try {
        LoadContent(dir.path().string());
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("content.json: the folder holds content version", 0),
                  0u)
            << e.what();
    }
}

}  // namespace
}  // namespace mt::content
