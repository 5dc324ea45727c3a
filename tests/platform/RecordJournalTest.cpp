// The profile's record journal: bodies grow by chunks kept in order, entries close as finished
// or abandoned, only the newest few closed ones stay, and open ones are never trimmed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/RecordJournal.h"

namespace mt::platform {
namespace {

// Checks a journal of text entries kept in SQLite, where an entry has a header, a state and a body
// joined from appended chunks. SetUp opens a fresh in-memory database for each test and TearDown
// closes it, so no test sees another's rows. The tests build journals on that handle, add to
// entries by id and read them back, once by querying the chunk table directly.
class RecordJournalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

TEST_F(RecordJournalTest, ChunksMakeTheBodyInTheOrderAppended) {
    RecordJournal j(db, "records");
    ASSERT_TRUE(j.available()) << j.lastError();
    const auto a = j.open("header a\n");
    const auto b = j.open("header b\n");
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    // Twelve rounds reach two-digit numbers, where sorting as text would put 10 before 2, and the
    // entries take turns so their chunks are stored interleaved.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(j.append(a, "a" + std::to_string(i) + "\n"));
        ASSERT_TRUE(j.append(b, "b" + std::to_string(i) + "\n"));
    }
    std::string expected;
    for (int i = 0; i < 12; ++i) expected += "a" + std::to_string(i) + "\n";
    EXPECT_EQ(j.body(a), expected);
    ASSERT_TRUE(j.replaceBody(b, "whole\n"));
    EXPECT_EQ(j.body(b), "whole\n");
    ASSERT_TRUE(j.append(b, "more\n"));
    EXPECT_EQ(j.body(b), "whole\nmore\n");
    EXPECT_FALSE(j.body(9999).has_value());
    // The newest open entry is the saved match.
    ASSERT_TRUE(j.latestOpen());
    EXPECT_EQ(j.latestOpen()->id, b);
    EXPECT_EQ(j.latestOpen()->header, "header b\n");
}

TEST_F(RecordJournalTest, OnlyTheNewestClosedEntriesAreKeptAndOpenOnesNeverGo) {
    RecordJournal j(db, "records");
    const auto open = j.open("still playing\n");
    std::int64_t last = 0;
    for (int i = 0; i < 8; ++i) {
        last = j.open("finished " + std::to_string(i) + "\n");
        j.append(last, "body\n");
        ASSERT_TRUE(j.setState(last, RecordJournal::State::Finished));
    }
    ASSERT_TRUE(j.trimClosed(5));
    // Eight closed entries trimmed to five leave finished 3 to 7, and the open one makes six. The
    // list runs newest first, so index 0 is finished 7, index 4 is finished 3 and index 5 is the
    // open entry.
    const auto entries = j.entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries.front().id, last);
    EXPECT_EQ(entries.back().id, open);
    EXPECT_EQ(entries.back().state, RecordJournal::State::Open);
    EXPECT_EQ(entries[4].header, "finished 3\n");
    // A trimmed entry's chunks went with it.
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM records_chunks", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // One chunk for each of the five closed entries kept; the open entry was given none.
    EXPECT_EQ(sqlite3_column_int(s, 0), 5);
    sqlite3_finalize(s);

    ASSERT_TRUE(j.abandonOpen());
    EXPECT_FALSE(j.latestOpen());
    EXPECT_EQ(j.entries().back().state, RecordJournal::State::Abandoned);
}

TEST_F(RecordJournalTest, NoDatabaseOrAnOddNameKeepsNothingAndSaysSo) {
    RecordJournal none(nullptr, "records");
    EXPECT_FALSE(none.available());
    EXPECT_EQ(none.open("h"), 0);
    EXPECT_FALSE(none.latestOpen());
    // The name becomes part of table names such as records_chunks, so one carrying other SQL is
    // refused.
    RecordJournal odd(db, "records; DROP TABLE x");
    EXPECT_FALSE(odd.available());
    EXPECT_FALSE(odd.lastError().empty());
}

}  // namespace
}  // namespace mt::platform
