// A whole match played through the window and its on-screen controls, under a virtual display.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    status = pclose(pipe);
    return out;
}

// Distinct colours in a picture, counted on a coarse grid: a blank frame has one or two.
int DistinctColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 8) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          std::ptrdiff_t(y) * s->pitch);
        for (int x = 0; x < s->w; x += 8) colours.insert(row[x]);
    }
    SDL_FreeSurface(s);
    return int(colours.size());
}

// CTest points this at the optimised game: under the sanitizers a whole match takes minutes.
std::string GameExecutable() {
    const char* exe = std::getenv("MT_WINDOW_TEST_EXE");
    return exe && *exe ? exe : MT_GAME_EXE;
}

// Each of these lines appears in the output, in this order.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = out.find("autopilot: " + line + "\n", at);
        if (found == std::string::npos) {
            ADD_FAILURE() << "'" << line << "' is missing, or comes too early, in:\n" << out;
            return;
        }
        at = found + line.size();
    }
}

// What reached a match, counted from its record: focus steps, keys (shortcuts, pads' face
// buttons), pointer presses and lets-go, and how many of those were a pad's hold off the screen
// or at the one place the first one was.
struct RecordedHands {
    int nav = 0, keys = 0, pointer = 0, offScreen = 0, atFirstPlace = 0, touches = 0;
};

RecordedHands ReadHands(const std::string& record) {
    RecordedHands h;
    FILE* f = std::fopen(record.c_str(), "r");
    if (!f) {
        ADD_FAILURE() << record << " is missing";
        return h;
    }
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    std::string first;
    for (std::size_t at = 0; (at = text.find(' ', at)) != std::string::npos; ++at) {
        auto word = [&](const char* w) { return text.compare(at + 1, std::strlen(w), w) == 0; };
        if (word("nav ")) ++h.nav;
        if (word("key ")) ++h.keys;
        if (word("touches ")) ++h.touches;
        if (word("down ") || word("up ")) {
            ++h.pointer;
            if (word("down -1 -1") || word("up -1 -1")) ++h.offScreen;
            const std::size_t place = text.find(' ', at + 1);
            const std::string where = text.substr(place, text.find('\n', place) - place);
            if (first.empty()) first = where;
            if (where == first) ++h.atFirstPlace;
        }
    }
    return h;
}

// The tutorial in a run's output: every lesson learned, and its duels won with none lost (the
// rival waits for the person). Returns where its end is said.
std::size_t ExpectTheTutorialLearnedAndItsDuelsWon(const std::string& out) {
    for (const char* lesson : {"dice", "card", "special move", "duel"}) {
        EXPECT_NE(out.find(std::string("autopilot: tutorial lesson learned: ") + lesson + " at"),
                  std::string::npos)
            << lesson << " in:\n"
            << out;
    }
    const std::size_t done = out.find("autopilot: tutorial complete, duel questions won ");
    if (done == std::string::npos) {
        ADD_FAILURE() << "the tutorial did not end in:\n" << out;
        return done;
    }
    int won = 0;
    int lost = -1;
    EXPECT_EQ(
        std::sscanf(out.c_str() + done,
                    "autopilot: tutorial complete, duel questions won %d lost %d", &won, &lost),
        2);
    EXPECT_GE(won, 1);
    EXPECT_EQ(lost, 0) << "a rival that waits never takes a question the person answers right";
    return done;
}

// Runs the game under a virtual display in a folder of its own, which is left behind
// when the test fails, for a look at the pictures.
class AutopilotMatch : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        exe_ = GameExecutable();
        ASSERT_TRUE(std::filesystem::exists(exe_))
            << exe_ << " is missing: build the release preset";
        // One folder per run, so runs from several checkouts at once do not share it.
        dir_ = std::filesystem::temp_directory_path() /
               ("marbletrail-autopilot-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "shots");
    }
    void TearDown() override {
        if (!HasFailure() && !dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::string Run(const std::string& options, int& status, int frames = 60000) {
        // Played by the sanitizer build, its leak check leaves out only what the system
        // libraries keep until exit (scripts/lsan-system-libraries.supp).
        const std::string command =
            "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 "
            "1280x720x24' " +
            exe_ + " " + options + " --rush-person --draw-shots-only --frames " +
            std::to_string(frames) + " --profile " + (dir_ / "profile.db").string() +
            " --screenshot-every 1500 " + (dir_ / "shots").string() + " --screenshot " +
            (dir_ / "last.png").string() + " 2>&1";
        return RunCommand(command, status);
    }
    void ExpectDrawnFrames() {
        int frames = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / "shots")) {
            ++frames;
            EXPECT_GT(DistinctColours(entry.path().string()), 40) << entry.path();
        }
        EXPECT_GE(frames, 2);
        EXPECT_GT(DistinctColours((dir_ / "last.png").string()), 10);
    }
    std::string exe_;
    std::filesystem::path dir_;
};

// Free play from the splash: the menu's settings and achievements left by the back key, two
// people set up, the map and both characters chosen, the match won and left to the menu. Then,
// on that profile with its finished match, a second match is cut off by the run's end midway
// (as a closed window leaves it), and the next run takes it up through the menu's "Continue
// match" and plays it to the end.
TEST_F(AutopilotMatch, PlaysThroughTheScreensToTheWinPanelAndBackToTheMenu) {
    int status = 0;
    const std::string out = Run("--seed 3 --autopilot", status);
    EXPECT_EQ(status, 0) << out;
    ExpectInOrder(out, {"scene splashscreen", "scene menuscreen", "settings", "achievements",
                        "free play set-up", "scene choosemap", "scene choosecharacter",
                        "everyone has chosen", "scene loading", "scene gameplay - hutan tropis",
                        "win panel", "scene menuscreen", "menu"});
    // On the way a person's seat played a card through the card panels.
    EXPECT_NE(out.find("autopilot: person used a card"), std::string::npos) << out;
    // The two people handed the window over with the card between their turns.
    EXPECT_NE(out.find("autopilot: hand-off card: "), std::string::npos) << out;
    ExpectDrawnFrames();

    const std::string cut = Run("--seed 4 --autopilot", status, 2500);
    EXPECT_EQ(status, 0) << cut;
    ExpectInOrder(cut, {"scene menuscreen", "scene gameplay - hutan tropis"});
    ASSERT_EQ(cut.find("autopilot: win panel"), std::string::npos) << "cut off midway:\n" << cut;
    const std::string resumed = Run("--seed 5 --autopilot", status);
    EXPECT_EQ(status, 0) << resumed;
    ExpectInOrder(resumed, {"scene menuscreen", "continue match", "scene gameplay - hutan tropis",
                            "win panel", "scene menuscreen", "menu"});
    EXPECT_EQ(resumed.find("scene choosecharacter"), std::string::npos) << resumed;
}

// The same free play by two game pads alone: the pads are the program's own, plugged in when
// the window opens, and reach the game as SDL's pad events. The match's record shows what
// reached the game: focus steps, presses and face buttons, and the pointer only as a pad's
// hold, off the screen.
TEST_F(AutopilotMatch, PlaysFreePlayByGamePadsAlone) {
    int status = 0;
    const std::string record = (dir_ / "pads.mtrec").string();
    const std::string out = Run("--seed 3 --autopilot --pad --record " + record, status);
    EXPECT_EQ(status, 0) << out;
    ExpectInOrder(out, {"playing by 2 pads", "scene menuscreen", "settings", "achievements",
                        "free play set-up", "scene choosecharacter", "everyone has chosen",
                        "scene gameplay - hutan tropis", "win panel", "scene menuscreen", "menu"});
    EXPECT_NE(out.find("autopilot: duel opens at frame"), std::string::npos) << out;
    // It looked around the board with the right stick and the triggers, and the view went
    // back to the director's when the phase moved on.
    const std::size_t looked = out.find("autopilot: looking around the board at frame");
    EXPECT_NE(looked, std::string::npos) << out;
    EXPECT_NE(out.find("autopilot: the director frames again at frame", looked), std::string::npos)
        << out;
    const RecordedHands hands = ReadHands(record);
    EXPECT_GT(hands.nav, 10) << "the focus was walked";
    EXPECT_GT(hands.keys, 10) << "X, Y and the second pad's buttons were pressed";
    EXPECT_GT(hands.pointer, 0) << "X held for the dice meter";
    EXPECT_EQ(hands.offScreen, hands.pointer) << "no pointer but a pad's hold";
    ExpectDrawnFrames();
}

// A campaign stage by a pad alone: the duel question, the storyline, the match with its look
// around the board, the result screen and on to the next stage.
TEST_F(AutopilotMatch, PlaysOneCampaignStageByAPadAlone) {
    int status = 0;
    const std::string record = (dir_ / "stage.mtrec").string();
    const std::string out =
        Run("--seed 23 --autopilot --campaign --stages 1 --pad --record " + record, status);
    EXPECT_EQ(status, 0) << out;
    ExpectInOrder(
        out, {"scene menuscreen", "duels: quick", "scene choosecharacter", "everyone has chosen",
              "scene storyline - hutan tropis", "scene gameplay - hutan tropis", "win panel",
              "scene resultscreen", "scene loading"});
    EXPECT_NE(out.find("autopilot: playing by "), std::string::npos) << out;
    EXPECT_NE(out.find("autopilot: looking around the board at frame"), std::string::npos) << out;
    const RecordedHands hands = ReadHands(record);
    EXPECT_GT(hands.nav + hands.keys, 10) << "the match was played by the pad's buttons";
    EXPECT_GT(hands.pointer, 0) << "X held for the dice meter";
    EXPECT_EQ(hands.offScreen, hands.pointer) << "no pointer but a pad's hold";
}

// Free play by the keyboard alone: the buttons' own keys, the arrows and Enter where a button
// has none, Space for the dice meter and the rush, Escape back. The mouse never moves, so every
// pointer press of the match is Space's, at the one place the pointer rests.
TEST_F(AutopilotMatch, PlaysFreePlayByTheKeyboardAlone) {
    int status = 0;
    const std::string record = (dir_ / "keys.mtrec").string();
    const std::string out = Run("--seed 3 --autopilot --keys --record " + record, status);
    EXPECT_EQ(status, 0) << out;
    ExpectInOrder(out, {"playing by the keyboard", "scene menuscreen", "settings", "achievements",
                        "free play set-up", "scene choosecharacter", "everyone has chosen",
                        "scene gameplay - hutan tropis", "win panel", "scene menuscreen", "menu"});
    const RecordedHands hands = ReadHands(record);
    EXPECT_GT(hands.keys, 10) << "the buttons' keys were pressed";
    EXPECT_GT(hands.pointer, 0) << "Space held for the dice meter";
    EXPECT_EQ(hands.atFirstPlace, hands.pointer) << "the pointer never moved: Space alone";
    EXPECT_EQ(hands.touches, 0);
}

// One campaign stage from a new profile: character selection, the loading scene, the first
// map's storyline and match, the result screen and on to the next stage.
TEST_F(AutopilotMatch, PlaysOneCampaignStageThroughTheResultScreen) {
    int status = 0;
    const std::string out = Run("--seed 23 --autopilot --campaign --stages 1", status);
    EXPECT_EQ(status, 0) << out;
    ExpectInOrder(out, {"scene splashscreen", "scene menuscreen", "scene choosecharacter",
                        "everyone has chosen", "scene loading", "scene storyline - hutan tropis",
                        "scene gameplay - hutan tropis", "win panel", "scene resultscreen"});
    // Won, the next stage is the second map; lost, the first again. Either way the loading
    // scene opens it after the result screen.
    const bool won = out.find("autopilot: result You Win!") != std::string::npos;
    ExpectInOrder(out, {"scene resultscreen", "scene loading",
                        won ? "next stage sawah hijau" : "next stage hutan tropis"});
    ExpectDrawnFrames();
}

// The tutorial match, played by following its hints: every lesson is learned, the closing
// panel comes, and it leads back to the menu.
TEST_F(AutopilotMatch, PlaysTheTutorialToItsEndByFollowingTheHints) {
    int status = 0;
    const std::string out = Run("--seed 5 --scene tutorial --autopilot", status);
    EXPECT_EQ(status, 0) << out;
    // The person's duel waited for them: answered after two seconds' reading, every question
    // was theirs, so the duel was won.
    ExpectInOrder(
        out, {"scene tutorial", "answered the marked sum after 2 s", "scene menuscreen", "menu"});
    ExpectTheTutorialLearnedAndItsDuelsWon(out);
    EXPECT_EQ(out.find("autopilot: win panel"), std::string::npos)
        << "the lessons end the tutorial before anyone wins:\n"
        << out;
    ExpectDrawnFrames();
}

// A newcomer's first hour on a new profile: the campaign from the menu, the tutorial taken when
// the first map's storyline offers it (its duel won by answering after two seconds' reading),
// and from its end on to that map's match, played through the win panel to the result screen.
TEST_F(AutopilotMatch, ANewProfilePlaysTheTutorialAndThenTheFirstMap) {
    int status = 0;
    const std::string out =
        Run("--seed 23 --autopilot --campaign --take-tutorial --stages 1", status);
    EXPECT_EQ(status, 0) << out;
    // (Asked how quick its duels should be at its first Campaign press, it keeps the rules'.)
    ExpectInOrder(out, {"scene menuscreen", "duels: quick", "scene choosecharacter",
                        "everyone has chosen", "scene storyline - hutan tropis",
                        "takes the tutorial", "scene tutorial", "answered the marked sum after 2 s",
                        "scene gameplay - hutan tropis", "win panel", "scene resultscreen"});
    // The lessons ended the tutorial, before any win, and its end led on to the map's match.
    const std::size_t done = ExpectTheTutorialLearnedAndItsDuelsWon(out);
    ASSERT_NE(done, std::string::npos);
    EXPECT_LT(done, out.find("autopilot: win panel")) << out;
    EXPECT_LT(done, out.find("autopilot: scene gameplay - hutan tropis")) << out;
    ExpectDrawnFrames();
}

}  // namespace
