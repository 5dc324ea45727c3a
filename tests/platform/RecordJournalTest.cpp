// The profile's record journal: bodies grow by chunks kept in order, entries close as finished
// or abandoned, only the newest few closed ones stay, and open ones are never trimmed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/JournalWriter.h"
#include "platform/RecordJournal.h"
#include "tests/TempDir.h"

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

// The writer thread: a profile file on disk, read back through a connection of the test's own.
class JournalWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        journal = std::make_unique<RecordJournal>(db, "records");
        ASSERT_TRUE(journal->available()) << journal->lastError();
        id = journal->open("header\n");
        ASSERT_NE(id, 0);
    }
    void TearDown() override {
        journal.reset();
        sqlite3_close(db);
    }
    mt::test::TempDir dir{"mt-writer"};
    std::string path = dir.file("profile.db");
    sqlite3* db = nullptr;
    std::unique_ptr<RecordJournal> journal;
    std::int64_t id = 0;
};

TEST_F(JournalWriterTest, WritesEveryPieceInOrderAndLosesNoneWhenItEnds) {
    std::string expected;
    {
        JournalWriter writer(path, "records");
        ASSERT_TRUE(writer.available());
        for (int i = 0; i < 300; ++i) {
            writer.append(id, "piece " + std::to_string(i) + "\n");
            expected += "piece " + std::to_string(i) + "\n";
            if (i == 100) {
                EXPECT_TRUE(writer.flush());
                EXPECT_EQ(journal->body(id)->size(), expected.size());
            }
        }
        writer.finish(id, 5);
    }  // the rest is written before the writer is gone
    EXPECT_EQ(journal->body(id), expected);
    ASSERT_EQ(journal->entries().size(), 1u);
    EXPECT_EQ(journal->entries().front().state, RecordJournal::State::Finished);
    EXPECT_FALSE(journal->latestOpen());
}

TEST_F(JournalWriterTest, APieceThatCannotBeWrittenYetGoesBeforeTheNextOne) {
    JournalWriter writer(path, "records", 5);
    // The test's connection holds the file: the writer cannot write for now.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    writer.append(id, "first\n");
    EXPECT_FALSE(writer.flush());
    EXPECT_NE(writer.takeProblem(), "");
    EXPECT_EQ(writer.takeProblem(), "");  // told once
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    writer.append(id, "second\n");
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(journal->body(id), "first\nsecond\n");
}

// A match begun through the writer: the open entry before it is given up, the pieces after the
// begin go to the new entry (and those after the next begin to the next), and only the newest
// closed entries are kept.
TEST_F(JournalWriterTest, ABegunEntryTakesThePiecesAfterItAndGivesUpTheOpenOne) {
    JournalWriter writer(path, "records");
    writer.begin("second\n", 1);
    writer.append(JournalWriter::kOpenedEntry, "a\n");
    writer.append(JournalWriter::kOpenedEntry, "b\n");
    writer.finish(JournalWriter::kOpenedEntry, 1);
    ASSERT_TRUE(writer.flush());
    const std::int64_t second = writer.openedEntry();
    ASSERT_GT(second, id);
    writer.begin("third\n", 1);
    writer.append(JournalWriter::kOpenedEntry, "c\n");
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(writer.takeProblem(), "");
    const std::int64_t third = writer.openedEntry();
    ASSERT_GT(third, second);

    EXPECT_EQ(journal->body(second), "a\nb\n");
    EXPECT_EQ(journal->body(third), "c\n");
    ASSERT_TRUE(journal->latestOpen());
    EXPECT_EQ(journal->latestOpen()->id, third);
    EXPECT_EQ(journal->latestOpen()->header, "third\n");
    // The first was given up by the first begin and trimmed away once the second finished.
    const auto entries = journal->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].id, second);
    EXPECT_EQ(entries[1].state, RecordJournal::State::Finished);
}

// Chunks of an entry in the file, through a connection that waits for the writer's commits.
int ChunksOnDisk(const std::string& path, std::int64_t entry) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM records_chunks WHERE entry = ?1", -1, &s,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_int64(s, 1, entry) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            n = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

// A writer killed at a moment of its work the test does not choose (most of its time goes into
// commits of large pieces): what the file holds afterwards is the pieces from the first on, each
// whole, none missing between them, at least those that were on disk before the kill. A kill in
// the middle of a commit leaves the rollback journal, which the next connection that may write
// rolls back.
TEST_F(JournalWriterTest, AWriterKilledWhileWritingKeepsEveryPieceBeforeTheOneInHand) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> extraMs(0, 40);
    const std::string padding(std::size_t{64} * 1024, 'x');
    int leftAJournal = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const std::int64_t entry = journal->open("round\n");
        ASSERT_NE(entry, 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            JournalWriter writer(path, "records");
            for (int i = 0;; ++i)
                writer.append(entry, "piece " + std::to_string(i) + padding + "\n");
        }
        int seen = 0;
        for (int wait = 0; wait < 2000 && seen < 3; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            seen = ChunksOnDisk(path, entry);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(extraMs(random)));
        seen = std::max(seen, 0);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GE(seen, 3) << "the writer wrote nothing for 10 s";
        leftAJournal += std::filesystem::exists(path + "-journal");

        const auto body = journal->body(entry);
        ASSERT_TRUE(body.has_value()) << journal->lastError();
        std::string expected;
        int pieces = 0;
        while (expected.size() < body->size()) {
            expected += "piece " + std::to_string(pieces++) + padding + "\n";
        }
        EXPECT_EQ(*body, expected) << "a piece is missing, cut or out of order";
        EXPECT_GE(pieces, seen);
    }
    RecordProperty("kills_that_left_a_journal", leftAJournal);
}

TEST(JournalWriter, AFileThatCannotBeOpenedWritesNothing) {
    JournalWriter writer("/nonexistent-folder/profile.db", "records");
    EXPECT_FALSE(writer.available());
    writer.append(1, "lost\n");
    EXPECT_TRUE(writer.flush());
}

}  // namespace
}  // namespace mt::platform
