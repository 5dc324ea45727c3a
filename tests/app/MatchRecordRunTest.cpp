// The game's record and replay from its command line: a recorded match replays to the very trace
// it printed, and a record that is damaged or of another game is refused, kept, never a crash.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/TempDir.h"

namespace {

struct Ran {
    int status = -1;
    std::string out;
};

// Runs the game with these arguments; its standard output, or both streams with `withErrors`.
Ran Game(const std::string& args, bool withErrors = false) {
    Ran r;
    const std::string command = std::string(MT_GAME_EXE) + " " + args +
                                " --data " MT_TEST_DATA_DIR +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    r.status = pclose(pipe);
    return r;
}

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
    };
    for (const Case& c : cases) {
        const std::string file = dir.file(std::string(c.name) + ".mtrec");
        Write(file, c.text);
        const Ran r = Game("--headless --trace --replay " + file, true);
        EXPECT_EQ(WEXITSTATUS(r.status), 1) << c.name << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << ": " << r.out;
        EXPECT_EQ(r.out.find("phase"), std::string::npos) << c.name << " played: " << r.out;
        EXPECT_EQ(Slurp(file), c.text) << c.name << " was changed";
    }
    const Ran missing = Game("--headless --replay " + dir.file("none.mtrec"), true);
    EXPECT_EQ(WEXITSTATUS(missing.status), 1);
    EXPECT_NE(missing.out.find("cannot read the record"), std::string::npos) << missing.out;
}

}  // namespace
