// The executable's command line and start-up: exit codes, damaged profiles, bad content.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "tests/TempDir.h"
#include "tests/app/GameProcess.h"

namespace {

struct Outcome {
    int code;
    std::string output;
};

// `env` is put before the command, e.g. "MARBLETRAIL_DATA=/x".
Outcome RunGame(const std::string& args, const std::string& env = "") {
    const mt::test::Ran r =
        mt::test::Run(env + " " + std::string(MT_GAME_EXE) + " " + args + " 2>&1");
    return {mt::test::ExitCode(r), r.out};
}

TEST(CommandLine, BadFlagsAndValuesAreOneLineAndCodeTwo) {
    struct Row {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::vector<Row> rows = {
        {{"--bogus"}, "--bogus"},
        {{"--seed", "abc"}, "abc"},
        {{"--seed"}, "--seed"},
        {{"--frames", "-3"}, "-3"},
        {{"--simulate", "0"}, "0"},
        {{"--screenshot-every", "x", "dir"}, "x"},
        // An empty value would quietly mean "the default" instead of what was typed.
        {{"--data", ""}, "--data"},
        {{"--map", ""}, "--map"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--profile", ""}, "--profile"},
        {{"--screenshot-every", "5", ""}, "--screenshot-every"},
        {{"--scene", ""}, "--scene"},
        {{"--record", ""}, "--record"},
        {{"--replay", ""}, "--replay"},
        {{"--script", ""}, "--script"},
        // A record plays on its own; what else was asked for would be silently dropped.
        {{"--replay", "a.mtrec", "--continue"}, "--replay"},
        {{"--replay", "a.mtrec", "--simulate", "3"}, "--replay"},
        {{"--continue", "--simulate", "2"}, "--continue"},
        {{"--campaign", "--continue"}, "--campaign"},
        {{"--headless", "--join", "nohost"}, "HOST:PORT"},
        {{"--headless", "--join", "h:0"}, "HOST:PORT"},
        {{"--headless", "--join", ":7377"}, "HOST:PORT"},
        {{"--headless", "--host", "--players", "5"}, "--players"},
        {{"--headless", "--host", "70000"}, "--host"},
        {{"--headless", "--host", "--join", "h:1"}, "not both"},
        {{"--headless", "--input-delay", "0"}, "--input-delay"},
        {{"--plant-input", "5:wave"}, "--plant-input"},
        {{"--plant-input", "0:back"}, "--plant-input"},
        {{"--plant-input", "5:back,"}, "--plant-input"},
        {{"--plant-input", "5:tap@2000@3"}, "--plant-input"},
        {{"--plant-input", "5:tap@20"}, "--plant-input"},
        {{"--headless", "--host", "--code", "12a4"}, "four digits"},
        {{"--headless", "--host", "--code", "12345"}, "four digits"},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(mt::app::ParseCommandLine(row.args, error).has_value()) << row.args[0];
        EXPECT_NE(error.find(row.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    auto ok = mt::app::ParseCommandLine(
        {"--headless", "--seed", "7", "--frames", "10", "--map", "0"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(*ok->seed, 7u);
    EXPECT_EQ(*ok->frames, 10);
    // --host takes its port only when one follows.
    ok = mt::app::ParseCommandLine({"--headless", "--host", "--players", "3"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(*ok->hostPort, 7377);
    EXPECT_EQ(ok->players, 3);
    ok = mt::app::ParseCommandLine({"--plant-input", "90:back,30:tap@640@360,31:shift-tab"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    using Planted = mt::app::Options::PlantedInput;
    ASSERT_EQ(ok->plantInput.size(), 3u);
    EXPECT_EQ(ok->plantInput[0].frame, 90);
    EXPECT_EQ(ok->plantInput[0].kind, Planted::Kind::Back);
    EXPECT_EQ(ok->plantInput[1].kind, Planted::Kind::Tap);
    EXPECT_EQ(ok->plantInput[1].x, 640.0f);
    EXPECT_EQ(ok->plantInput[1].y, 360.0f);
    EXPECT_EQ(ok->plantInput[2].kind, Planted::Kind::ShiftTab);
    ok = mt::app::ParseCommandLine({"--headless", "--join", "10.0.0.2:4000"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->joinHost, "10.0.0.2");
    EXPECT_EQ(ok->joinPort, 4000);

    Outcome bad = RunGame("--no-such-flag");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(std::count(bad.output.begin(), bad.output.end(), '\n'), 1) << bad.output;
    Outcome empty = RunGame("--headless --frames 1 --data ''");
    EXPECT_EQ(empty.code, 2) << empty.output;
    EXPECT_EQ(std::count(empty.output.begin(), empty.output.end(), '\n'), 1) << empty.output;
    EXPECT_EQ(RunGame("--help").code, 0);
    EXPECT_NE(RunGame("--version").output.find("marbletrail"), std::string::npos);
}

// --scene starts at a scene the chain knows; a name it does not know stops the start.
TEST(CommandLine, SceneStartsAtANamedSceneAndRefusesAnUnknownName) {
    // A match scene by name gets its map's seats first instead of stopping on an empty match.
    for (const char* scene : {"splashscreen", "menuscreen", "choosemap", "choosecharacter",
                              "loading", "credits", "'gameplay - kawah api'"}) {
        Outcome o = RunGame(std::string("--headless --frames 30 --scene ") + scene);
        EXPECT_EQ(o.code, 0) << scene << ": " << o.output;
    }
    Outcome unknown = RunGame("--headless --frames 1 --scene 'gameplay - nowhere'");
    EXPECT_EQ(unknown.code, 2) << unknown.output;
    EXPECT_NE(unknown.output.find("unknown scene 'gameplay - nowhere'"), std::string::npos)
        << unknown.output;
}

TEST(CommandLine, DamagedProfileIsSetAsideAndTheGameStartsFresh) {
    mt::test::TempDir dir("mt-cli");
    const std::string profile = dir.file("profile.db");
    {
        std::ofstream junk(profile, std::ios::binary);
        std::mt19937 gen(5);
        for (int i = 0; i < 4096; ++i) junk.put(char(gen() & 0xff));
    }
    Outcome run = RunGame("--headless --frames 5 --profile " + profile);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("set aside"), std::string::npos) << run.output;
    int setAside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        setAside += e.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_EQ(setAside, 1);
    // The fresh profile opens cleanly the next time.
    Outcome again = RunGame("--headless --frames 5 --profile " + profile);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.output.find("set aside"), std::string::npos) << again.output;
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Scripted runs must not count towards the player's own profile: without --profile a headless
// run plays on a profile in memory.
TEST(CommandLine, HeadlessRunsWithoutProfileLeaveThePlayersProfileAlone) {
    mt::test::TempDir home("mt-cli-home");
    const std::string env = "XDG_DATA_HOME=" + home.file("data") + " HOME=" + home.path().string();
    for (const char* run : {"--headless --frames 120", "--headless --trace --frames 120",
                            "--headless --frames 120 --seed 4"}) {
        Outcome o = RunGame(run, env);
        EXPECT_EQ(o.code, 0) << run << o.output;
    }
    EXPECT_FALSE(std::filesystem::exists(home.file("data")));
    EXPECT_FALSE(std::filesystem::exists(home.file(".local")));
    // Named with --profile, the same run does keep its match.
    const std::string profile = home.file("named.db");
    EXPECT_EQ(RunGame("--headless --frames 120 --profile " + profile, env).code, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(profile));
}

// Whatever stands in the way of saving, the run goes on and says why in one line, and what is
// there is left as it was.
TEST(CommandLine, AProfileThatCannotBeSavedIsToldInOneLine) {
    struct Case {
        const char* name;
        std::function<void(const std::string& profile)> make;
        std::string reason;
        std::function<bool(const std::string& profile)> untouched;
        // Lines on stderr: that one, and for a newer profile the sentence that it is left alone.
        int lines = 1;
    };
    auto newer = [](const std::string& p) {
        // The game's own mark ("MTrl"), with a layout version from the future.
        const std::string sql = "PRAGMA application_id=" + std::to_string(0x4D54726C) +
                                "; PRAGMA user_version=7; CREATE TABLE preferences (key TEXT "
                                "PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    const std::vector<Case> cases = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "is a folder, not a profile file",
         [](const std::string& p) { return std::filesystem::is_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a regular file", [](const std::string& p) { return std::filesystem::is_fifo(p); }},
        {"read-only file",
         [](const std::string& p) {
             ASSERT_EQ(RunGame("--headless --frames 5 --profile " + p).code, 0);
             ASSERT_EQ(::chmod(p.c_str(), 0400), 0);
         },
         "is read-only",
         [](const std::string& p) {
             struct stat st {};
             return ::stat(p.c_str(), &st) == 0 && (st.st_mode & 0777) == 0400;
         }},
        {"newer version", newer, "was saved by a newer version of Marble Trail",
         [](const std::string& p) { return std::filesystem::is_regular_file(p); }, 2},
        {"dangling link",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
         "is a link to a file that does not exist",
         [](const std::string& p) { return std::filesystem::is_symlink(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mt::test::TempDir dir("mt-cli-profile");
        const std::string profile = dir.file("profile.db");
        c.make(profile);
        Outcome run = RunGame("--headless --frames 5 --profile " + profile);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(Occurrences(run.output, "marbletrail: Progress cannot be saved: "), 1)
            << run.output;
        // And nothing else: the match records kept in the profile fail with it in silence.
        EXPECT_EQ(Occurrences(run.output, "\n"), c.lines) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_TRUE(c.untouched(profile));
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
        }
    }
}

TEST(CommandLine, BrokenContentStopsBeforeAnySceneWithTheFileNamed) {
    mt::test::TempDir dir("mt-cli-data");
    Outcome missing = RunGame("--headless --frames 1 --profile " + dir.file("p.db") + " --data " +
                              dir.file("none"));
    EXPECT_NE(missing.code, 0);
    // The first file read is the one that says which content version the folder holds.
    EXPECT_NE(missing.output.find("content.json: cannot be read"), std::string::npos)
        << missing.output;
    EXPECT_EQ(RunGame("--headless --frames 1 --map nowhere --profile " + dir.file("p.db")).code, 2);
}

// --version names the content the game would run on, found or named, and fails without it.
TEST(CommandLine, VersionNamesTheContentFolderItWouldRunOn) {
    const std::string buildData =
        (std::filesystem::path(MT_GAME_EXE).parent_path() / "data").string();
    Outcome found = RunGame("--version", "env -u MARBLETRAIL_DATA");
    EXPECT_EQ(found.code, 0) << found.output;
    EXPECT_NE(found.output.find("content 1 from " + buildData + "\n"), std::string::npos)
        << found.output;

    Outcome missing = RunGame("--version", "MARBLETRAIL_DATA=/nowhere/marbletrail");
    EXPECT_EQ(missing.code, 1) << missing.output;
    EXPECT_NE(missing.output.find("marbletrail " MT_VERSION), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("content.json: cannot be read from '/nowhere/marbletrail/"),
              std::string::npos)
        << missing.output;

    // The command line wins over the environment.
    Outcome named =
        RunGame(std::string("--version --data ") + MT_TEST_DATA_DIR, "MARBLETRAIL_DATA=/nowhere");
    EXPECT_EQ(named.code, 0) << named.output;
    EXPECT_NE(named.output.find(std::string("from ") + MT_TEST_DATA_DIR), std::string::npos)
        << named.output;
}

// `--headless --trace --seed S` is how a match is read: it has to reach its winner and the cards'
// story, and the same seed has to tell the same story.
TEST(CommandLine, AHeadlessTraceWithoutAFrameCountPlaysTheMatchToItsWinner) {
    Outcome a = RunGame("--headless --trace --seed 4");
    Outcome b = RunGame("--headless --trace --seed 4");
    ASSERT_EQ(a.code, 0) << a.output.substr(0, 400);
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output.find("phase Win"), std::string::npos);
    EXPECT_NE(a.output.find(" rank "), std::string::npos);
    for (const char* words : {"draws '", "and is paid ", " uses '", " pays "}) {
        EXPECT_NE(a.output.find(words), std::string::npos) << words;
    }
    // With a frame count the run stops there, winner or not.
    Outcome cut = RunGame("--headless --trace --seed 4 --frames 60");
    EXPECT_EQ(cut.code, 0);
    EXPECT_EQ(cut.output.find("phase Win"), std::string::npos);
}

// Alone, `--headless` plays one match to its winner and says in one line how it ended; the trace
// replaces that line.
TEST(CommandLine, HeadlessAlonePrintsTheMatchsResultInOneLine) {
    Outcome plain = RunGame("--headless");
    ASSERT_EQ(plain.code, 0) << plain.output;
    EXPECT_EQ(std::count(plain.output.begin(), plain.output.end(), '\n'), 1) << plain.output;
    EXPECT_EQ(plain.output.find("seed 1: seat "), plain.output.find(", ") + 2) << plain.output;
    EXPECT_TRUE(plain.output.find("beat the boss") != std::string::npos ||
                plain.output.find("led the ranking") != std::string::npos)
        << plain.output;
    EXPECT_EQ(RunGame("--headless --trace --seed 1").output.find("places"), std::string::npos);
}

// `--name=value` is `--name value`; a flag without a value refuses one.
TEST(CommandLine, AnAttachedValueIsTheNextArgument) {
    struct Row {
        std::vector<std::string> attached;
        std::vector<std::string> apart;
    };
    const std::vector<Row> rows = {
        {{"--seed=7", "--frames=0"}, {"--seed", "7", "--frames", "0"}},
        {{"--map=kawah api", "--profile=a=b.db"}, {"--map", "kawah api", "--profile", "a=b.db"}},
        {{"--screenshot-every=5", "shots"}, {"--screenshot-every", "5", "shots"}},
    };
    for (const Row& row : rows) {
        std::string error;
        auto a = mt::app::ParseCommandLine(row.attached, error);
        ASSERT_TRUE(a.has_value()) << row.attached[0] << ": " << error;
        auto b = mt::app::ParseCommandLine(row.apart, error);
        ASSERT_TRUE(b.has_value()) << error;
        EXPECT_EQ(a->seed, b->seed);
        EXPECT_EQ(a->frames, b->frames);
        EXPECT_EQ(a->map, b->map);
        EXPECT_EQ(a->profile, b->profile);
        EXPECT_EQ(a->screenshotEvery, b->screenshotEvery);
        EXPECT_EQ(a->screenshotDir, b->screenshotDir);
    }
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--headless=yes"}, {"--seed="}, {"--frames=-1"}}) {
        std::string error;
        EXPECT_FALSE(mt::app::ParseCommandLine(bad, error).has_value()) << bad[0];
        EXPECT_NE(error.find(bad[0].substr(0, bad[0].find('='))), std::string::npos) << error;
    }
}

// --help fits a terminal of 80 columns, and every flag it lists is one the parser takes.
TEST(CommandLine, HelpFitsEightyColumnsAndListsOnlyRealFlags) {
    const std::string help = mt::app::UsageText();
    std::istringstream lines(help);
    int flags = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
        if (line.rfind("  -", 0) != 0) continue;
        // "  --flag VALUE... text": each value word after the flag (upper case, or choices
        // "a|b") takes a sample value: a number, a name, or the first choice.
        std::istringstream words(line);
        std::string flag;
        words >> flag;
        if (flag == "-h,") words >> flag;
        std::vector<std::string> args{flag};
        for (std::string w; words >> w;) {
            const bool upper = std::isupper(static_cast<unsigned char>(w[0]));
            if (!upper && w.find('|') == std::string::npos) break;
            args.push_back(w == "N" || w == "K" ? "3"
                           : w == "HOST:PORT"   ? "127.0.0.1:7377"
                           : w == "CODE"        ? "4711"
                           : w == "E,E,E,E"     ? "hard,normal,easy,normal"
                           : w == "F:WHAT,..."  ? "3:back"
                           : upper              ? "x"
                                                : w.substr(0, w.find('|')));
        }
        std::string error;
        EXPECT_TRUE(mt::app::ParseCommandLine(args, error).has_value()) << line << ": " << error;
        ++flags;
    }
    EXPECT_GT(flags, 20);
    EXPECT_NE(help.find("--headless"), std::string::npos);
}

}  // namespace

// --levels names the four seats' strengths in seat order, in any letter case; anything but four
// known names is refused, naming the flag.
TEST(CommandLine, LevelsNameEachSeatsStrength) {
    using mt::AILevel;
    struct Case {
        const char* value;
        bool ok;
        std::array<AILevel, 4> levels;
    } cases[] = {
        {"hard,normal,normal,normal",
         true,
         {AILevel::Hard, AILevel::Normal, AILevel::Normal, AILevel::Normal}},
        {"Easy,HARD,normal,easy",
         true,
         {AILevel::Easy, AILevel::Hard, AILevel::Normal, AILevel::Easy}},
        {"hard,normal,normal", false, {}},
        {"hard,normal,normal,normal,easy", false, {}},
        {"hard,,normal,normal", false, {}},
        {"hard,normal,normal,expert", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = mt::app::ParseCommandLine({"--levels", c.value}, error);
        ASSERT_EQ(o.has_value(), c.ok) << c.value << ": " << error;
        if (c.ok) {
            EXPECT_EQ(o->levels, c.levels) << c.value;
        } else {
            EXPECT_NE(error.find("--levels"), std::string::npos) << error;
        }
    }
}
