// The game's record and replay from its command line: a recorded match replays to the very trace
// it printed, and a record that is damaged or of another game is refused, kept, never a crash.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"

namespace {

using mt::test::Game;
using mt::test::Ran;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(MatchRecordRun, HeadlessReplayPrintsTheTraceTheRecordedMatchPrinted) {
    mt::test::TempDir dir("mt-record");
    const std::string record = dir.file("m.mtrec");
    for (const char* seed : {"3", "11"}) {
        const Ran played = Game("--headless --trace --seed " + std::string(seed) +
                                " --frames 9000 --record " + record);
        ASSERT_EQ(played.status, 0);
        ASSERT_GT(Lines(played.out), 200) << "the match did too little to tell";
        const Ran replayed = Game("--headless --replay " + record + " --trace");
        ASSERT_EQ(replayed.status, 0);
        EXPECT_EQ(replayed.out, played.out) << "seed " << seed;
    }
}

TEST(MatchRecordRun, DamagedOrForeignRecordsAreRefusedAndKept) {
    mt::test::TempDir dir("mt-record");
    const std::string good = dir.file("good.mtrec");
    ASSERT_EQ(Game("--headless --seed 5 --frames 600 --record " + good).status, 0);
    const std::string text = Slurp(good);
    ASSERT_EQ(text.rfind("marbletrail-record 1\n", 0), 0u);

    auto withLine = [&](const std::string& key, const std::string& line) {
        const auto at = text.find("\n" + key + " ") + 1;
        const auto end = text.find('\n', at);
        return text.substr(0, at) + line + text.substr(end);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"version", withLine("game", "game 0.0.1-elsewhere"), "0.0.1-elsewhere"},
        {"content", withLine("content", "content 0123456789abcdef"), "other game content"},
        {"garbage", std::string(5000, '\x7f'), "not a match record"},
        {"cut", text.substr(0, text.find("\nbody") + 1), "ends before its body"},
        {"map", withLine("map", "map 40 \"atlantis\""), "atlantis"},
        // Values that once got as far as building the match, and aborted it.
        {"level", withLine("seat", "seat 0 \"CPU 0\" bot 0 9"), "level is outside 0-3"},
        {"character", withLine("seat", "seat 0 \"CPU 0\" bot -1 0"), "character type"},
        {"seat", withLine("seat", ""), "no seat 0"},
        {"speed", withLine("speed", "speed 2147483647"), "game speed"},
        {"clock", withLine("clock", "clock 0 0 0 2147483647 0 0 0"), "clock"},
    };
    for (const Case& c : cases) {
        const std::string file = dir.file(std::string(c.name) + ".mtrec");
        Write(file, c.text);
        const Ran r = Game("--headless --trace --replay " + file, true);
        EXPECT_EQ(WEXITSTATUS(r.status), 1) << c.name << ": " << r.out;
        EXPECT_EQ(Lines(r.out), 1) << c.name << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << ": " << r.out;
        EXPECT_EQ(r.out.find("phase"), std::string::npos) << c.name << " played: " << r.out;
        EXPECT_EQ(Slurp(file), c.text) << c.name << " was changed";
    }
    const Ran missing = Game("--headless --replay " + dir.file("none.mtrec"), true);
    EXPECT_EQ(WEXITSTATUS(missing.status), 1);
    EXPECT_NE(missing.out.find("cannot read the record"), std::string::npos) << missing.out;
}

// Runs the game with these arguments, both streams read, ended after 20 s should it hang.
Ran Bounded(const std::string& args) {
    return Game("--headless " + args, true, "", "timeout -s KILL 20 ");
}

TEST(MatchRecordRun, ARecordAtTheLargestAcceptedSpeedAndStepPlaysToItsEnd) {
    mt::test::TempDir dir("mt-record");
    const std::string good = dir.file("good.mtrec");
    ASSERT_EQ(Game("--headless --seed 5 --frames 10 --record " + good).status, 0);
    std::string text = Slurp(good);
    const auto speed = text.find("\nspeed ") + 1;
    text.replace(speed, text.find('\n', speed) - speed, "speed 4");
    // Every frame the longest step a record may hold, with a finger down so computer turns rush:
    // a minute of game time a frame.
    text = text.substr(0, text.find("\nbody\n") + 6) + "i 1 down 640 260\nf 600000000 3000\n";
    const std::string fast = dir.file("fast.mtrec");
    Write(fast, text);
    const Ran r = Bounded("--trace --replay " + fast);
    EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find(" win seat "), std::string::npos) << r.out.substr(0, 2000);
}

TEST(MatchRecordRun, WhatIsNoRecordFileIsRefusedBeforeItIsRead) {
    mt::test::TempDir dir("mt-record");
    const std::string fifo = dir.file("fifo.mtrec");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string says;
    };
    std::vector<Case> cases = {{dir.file(""), "is a folder"},
                               {fifo, "is a pipe"},
                               {"/dev/zero", "is a device"},
                               {"/dev/null", "is a device"}};
    if (access("/proc/self/mem", F_OK) == 0) cases.push_back({"/proc/self/mem", "system makes"});
    for (const Case& c : cases) {
        for (const char* flag : {"--replay", "--script"}) {
            const Ran r = Bounded(std::string(flag) + " " + c.path);
            EXPECT_EQ(WEXITSTATUS(r.status), 1) << flag << " " << c.path << ": " << r.out;
            EXPECT_EQ(Lines(r.out), 1) << flag << " " << c.path << ": " << r.out;
            EXPECT_NE(r.out.find(c.says), std::string::npos)
                << flag << " " << c.path << ": " << r.out;
        }
    }
}

TEST(MatchRecordRun, ARecordThatCannotBeWrittenEndsTheRunWithOneLine) {
    mt::test::TempDir dir("mt-record");
    for (const char* run : {"--seed 3 --frames 300", "--simulate 1 --seed 3"}) {
        const Ran full = Bounded(std::string(run) + " --record /dev/full");
        EXPECT_EQ(WEXITSTATUS(full.status), 1) << run << ": " << full.out;
        EXPECT_EQ(Lines(full.out.substr(full.out.find("marbletrail: "))), 1)
            << run << ": " << full.out;
        EXPECT_NE(full.out.find("cannot write the record to /dev/full"), std::string::npos)
            << run << ": " << full.out;
    }
    // A pipe nobody reads any more: its write end is all the game gets.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const std::string said = dir.file("said.txt");
    std::vector<std::string> all = {MT_GAME_EXE, "--headless",    "--seed",   "3",
                                    "--frames",  "300",           "--record", "/dev/stdout",
                                    "--data",    MT_TEST_DATA_DIR};
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], 1);
    posix_spawn_file_actions_addopen(&files, 2, said.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string told = Slurp(said);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << told;
    EXPECT_EQ(WEXITSTATUS(status), 1) << told;
    EXPECT_EQ(Lines(told), 1) << told;
    EXPECT_NE(told.find("cannot write the record to /dev/stdout"), std::string::npos) << told;

    // A pipe that is read takes the record whole.
    const Ran piped = Game("--headless --seed 3 --frames 300 --record /dev/stdout");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out.rfind("marbletrail-record 1\n", 0), 0u) << piped.out.substr(0, 200);
    EXPECT_NE(piped.out.find("\nf 1000000 "), std::string::npos) << piped.out;
}

TEST(MatchRecordRun, AMatchPlayedToItsWinnerIsSavedFinishedAndNotOfferedAgain) {
    mt::test::TempDir dir("mt-record");
    const std::string record = dir.file("won.mtrec");
    const std::string profile = dir.file("profile.db");
    // Without a frame count the run stops on the very frame the match is won.
    const Ran won =
        Game("--headless --trace --seed 4 --record " + record + " --profile " + profile);
    ASSERT_EQ(won.status, 0);
    ASSERT_NE(won.out.find("phase Win"), std::string::npos);
    const std::string text = Slurp(record);
    EXPECT_NE(text.find("\nfinished "), std::string::npos) << text.substr(text.size() - 200);
    const Ran again = Game("--headless --continue --profile " + profile, true);
    EXPECT_EQ(WEXITSTATUS(again.status), 1);
    EXPECT_NE(again.out.find("There is no saved match"), std::string::npos) << again.out;
}

TEST(MatchRecordRun, ASimulatedMatchsRecordReplaysToItsResult) {
    mt::test::TempDir dir("mt-record");
    const std::string record = dir.file("sim.mtrec");
    for (const char* seed : {"9", "12"}) {
        const Ran sim =
            Game("--headless --simulate 1 --seed " + std::string(seed) + " --record " + record);
        ASSERT_EQ(sim.status, 0);
        std::smatch result;
        ASSERT_TRUE(
            std::regex_search(sim.out, result, std::regex("winner seat (\\d) .* frames (\\d+) ")))
            << sim.out;
        const Ran replayed = Game("--headless --replay " + record + " --trace");
        ASSERT_EQ(replayed.status, 0);
        std::smatch win;
        ASSERT_TRUE(
            std::regex_search(replayed.out, win, std::regex(" *(\\d+) +\\S+ s\\d win seat (\\d)")))
            << replayed.out;
        EXPECT_EQ(win[2], result[1]) << "seed " << seed;
        EXPECT_EQ(win[1], result[2]) << "seed " << seed;
    }
    // Several matches: a record each, named by its seed.
    ASSERT_EQ(Game("--headless --simulate 2 --seed 20 --record " + record).status, 0);
    for (const char* seed : {"20", "21"}) {
        const Ran replayed = Game("--headless --replay " + record + "-" + seed + " --trace");
        EXPECT_EQ(replayed.status, 0) << seed;
        EXPECT_NE(replayed.out.find("win seat"), std::string::npos) << seed;
    }
}

// The pieces of the match saved in the profile so far (0 while there is no profile yet). The
// file is opened as the game opens it, for writing: a run killed in the middle of a commit of
// the journal writer's leaves the file's rollback journal behind, which only a connection that
// may write rolls back (one that may only read cannot read the file at all then).
int SavedPieces(const std::string& profile) {
    sqlite3* db = nullptr;
    int n = 0;
    if (sqlite3_open_v2(profile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 50);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM match_records_chunks", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            n = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

TEST(MatchRecordRun, AMatchKilledAtAnyFrameResumesFromTheProfileToTheSameEnd) {
    mt::test::TempDir dir("mt-record");
    // The person's hands: the autopilot playing seat 0 through the on-screen controls, recorded.
    // The seed is one whose match ends inside the frames (with the shipped cards: at frame 7880,
    // after 297 saved pieces).
    const std::string script = dir.file("hands.mtrec");
    const std::string frames = "15000";
    ASSERT_EQ(
        Game("--headless --autopilot --seed 3 --frames " + frames + " --record " + script).status,
        0);
    const std::string scripted = "--headless --trace --script " + script + " --frames " + frames;
    // Played through once on a profile of its own: the trace to end with, and how many pieces a
    // whole match saves.
    const std::string reference = dir.file("reference.db");
    const Ran whole = Game(scripted + " --profile " + reference);
    ASSERT_EQ(whole.status, 0);
    ASSERT_NE(whole.out.find("win seat"), std::string::npos)
        << "the match must end to compare ends";
    ASSERT_GT(SavedPieces(reference), 40);
    // The frame the match is won at: each trace line begins with its frame.
    const std::size_t win = whole.out.rfind('\n', whole.out.find("win seat")) + 1;
    const long long end = std::stoll(whole.out.substr(win, 16));

    // Killed at a random frame well before the match is won, a different one each time: the
    // program vanishes there by itself, so how fast the build runs does not matter.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> frame(200, end * 3 / 4);
    std::set<long long> resumedAt;
    int attempts = 0;
    while (resumedAt.size() < 3 && attempts < 8) {
        ++attempts;
        const std::string profile = dir.file("profile" + std::to_string(attempts) + ".db");
        const long long dropAt = frame(random);
        const Ran killed =
            Game(scripted + " --profile " + profile + " --plant-drop " + std::to_string(dropAt));
        ASSERT_TRUE(WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 9)
            << "the match ended before frame " << dropAt;
        ASSERT_GT(SavedPieces(profile), 0) << "nothing saved by frame " << dropAt;
        // Continued, it prints the whole match's trace: the part replayed, then the rest.
        const std::string said = dir.file("said.txt");
        const Ran resumed = Game(scripted + " --continue --profile " + profile, false, said);
        const std::string told = Slurp(said);
        std::smatch at;
        ASSERT_TRUE(std::regex_search(told, at, std::regex("continued the match at frame (\\d+)")))
            << told;
        ASSERT_EQ(resumed.status, 0) << told;
        resumedAt.insert(std::stoll(at[1]));
        EXPECT_EQ(resumed.out, whole.out) << "resumed at frame " << at[1];
    }
    std::string list;
    for (long long f : resumedAt) list += std::to_string(f) + " ";
    RecordProperty("resumed_at_frames", list);
    EXPECT_EQ(resumedAt.size(), 3u) << "two kills at the same frame, in " << attempts;
}

}  // namespace
