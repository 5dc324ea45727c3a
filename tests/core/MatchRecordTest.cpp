// The match record's text: it reads back to the very record written, a damaged or foreign file
// is refused with the line at fault, and frame steps come back to the same bits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MatchRecord.h"
#include "core/PrintableText.h"
#include "platform/FrameTicks.h"

namespace mt {
namespace {

// Sets only the kind and the position; the event's other fields keep their defaults.
platform::InputEvent Pointer(platform::InputEvent::Kind kind, float x, float y) {
    platform::InputEvent e;
    e.kind = kind;
    e.at = {x, y};
    return e;
}

// A record with every kind of input and every header item set to something not the default.
MatchRecord Sample() {
    using Kind = platform::InputEvent::Kind;
    // The damaged-text test below searches the written form of this record for exact pieces such
    // as "f 1000000 3" or "seat 3 ", so changing a value here usually means changing the cases
    // there.
    MatchRecord r;
    r.gameVersion = "1.2.3 beta";
    r.contentHash = "00ff00ff00ff00ff";
    // This is 2^64 - 59, beyond the signed 64-bit range and more digits than a double can hold, so
    // a reader that went through either type would not return it.
    r.seed = 18446744073709551557ULL;
    r.mapIndex = 2;
    // Quotes and backslashes inside a quoted name make the writer escape them and the reader undo
    // it. Seat 3's name does the same.
    r.mapName = "pantai \"biru\" \\ laut";
    r.isCampaign = true;
    r.playerIdTurn = 3;
    r.aiDifficulty = 2;
    r.initialGameSpeed = 3;
    r.duelDifficulty = 1;
    r.rushByTap = true;
    r.meterAtNormalSpeed = true;
    r.handOffCard = true;
    // The order is name, bot or person, character type, level: this seat is written as "Ani"
    // person 4 2. Seat 2 has an empty name, which must also survive.
    r.seats[0] = {"Ani", false, 4, 2};
    r.seats[1] = {"CPU 1", true, 1, 0};
    r.seats[2] = {"", true, 5, 0};
    r.seats[3] = {"Budi \"Santoso\" \\ Jr", false, 0, 3};
    r.clock.time.frameCount = 1234;
    r.clock.time.time = 20.566666666666663;
    // The sum is not exactly 0.3 in binary; it takes 17 significant digits to read back to the
    // same double, so a shorter format would fail the comparison.
    r.clock.time.realTime = 0.1 + 0.2;
    r.clock.time.timeScale = 0.5f;
    r.clock.time.deltaTime = 1.0 / 120.0;
    r.clock.time.unscaledDeltaTime = 1.0 / 60.0;
    r.clock.fixedAccumulator = 0.013333333333333;
    r.input.held = true;
    r.input.pressed = true;
    r.input.nav[4] = true;
    r.input.nav[6] = true;  // Shift+Tab
    r.input.position = {640.25f, 330.125f};
    r.input.touches = {{1.5f, 2.5f}, {700.0f, 400.0f}};
    r.input.queued = {Pointer(Kind::PointerUp, 641.0f, 331.0f)};
    // Seven frames. The first three are equal and are written as one run, "f 1000000 3"; the
    // fourth differs by 40 ticks and must break it. A step of 0 is allowed.
    r.frameTicks = {1000000, 1000000, 1000000, 999960, 1000000, 0, 1000000};
    platform::InputEvent touches;
    touches.kind = Kind::Touches;
    touches.points = {{10.0f, 20.0f}, {30.0f, 40.0f}};
    platform::InputEvent back;
    back.kind = Kind::Back;
    platform::InputEvent nav;
    nav.kind = Kind::Navigate;
    nav.key = platform::NavKey::Left;
    platform::InputEvent tab;
    tab.kind = Kind::Navigate;
    tab.key = platform::NavKey::Next;
    platform::InputEvent shortcut;
    shortcut.kind = Kind::Shortcut;
    shortcut.symbol = ' ';
    // Kept in frame order, as the reader refuses an input that goes back in time. Several may
    // share a frame, and their order within it counts. The last one belongs to frame 8, one past
    // the seven frames that ran, and must be kept as well.
    r.inputs = {{1, Pointer(Kind::PointerDown, 640.0f, 330.0f)},
                {1, Pointer(Kind::PointerMove, 641.5f, 329.75f)},
                {4, Pointer(Kind::PointerUp, 641.5f, 329.75f)},
                {4, touches},
                {6, back},
                {7, nav},
                {7, shortcut},
                {7, tab},
                {8, Pointer(Kind::PointerDown, 1.0f, 2.0f)}};
    // Must lie within the frames that ran: 7 is the last one, and the cases below have 8 refused.
    r.finishedFrame = 7;
    return r;
}

TEST(MatchRecord, ReadsBackToTheRecordWritten) {
    const MatchRecord written = Sample();
    std::string error;
    auto read = ParseRecord(FormatRecord(written), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, written);
    // Written again, it is the same text: nothing is lost or reordered on the way.
    EXPECT_EQ(FormatRecord(*read), FormatRecord(written));
}

// Older records hold five key flags (from before Tab moved the focus), no duel difficulty, no
// rush or meter line and no hand-off card; they still read, the two new keys up, the duels at the
// rules' times, the rush held, the meter at the game's speed and no card.
TEST(MatchRecord, AnOlderRecordStillReads) {
    MatchRecord written = Sample();
    // Flags that a five-key line does not hold read back as up, so the expected record must have
    // them up too. The same goes for the fields reset below: each is set to what the reader fills
    // in when its line or card is absent.
    written.input.nav[5] = written.input.nav[6] = false;
    written.duelDifficulty = 0;
    written.rushByTap = written.meterAtNormalSpeed = false;
    written.handOffCard = false;
    std::string text = FormatRecord(written);
    EXPECT_EQ(text.find("\nrush "), std::string::npos) << "the rules' rush is not written";
    EXPECT_EQ(text.find("\nmeter "), std::string::npos) << "the rules' meter is not written";
    EXPECT_EQ(text.find("handoff"), std::string::npos) << "written only where it is on";
    const std::size_t duels = text.find("\nduels 0\n");
    ASSERT_NE(duels, std::string::npos) << text;
    // Eight characters are the leading newline and "duels 0". The newline after them stays, so the
    // lines before and after do not run together.
    text.erase(duels, 8);
    const std::string seven = "\nkeys 0 0 0 0 1 0 0\n";
    const std::size_t at = text.find(seven);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string five = "\nkeys 0 0 0 0 1\n";
    // The five-key line keeps the fifth flag set, so the test also shows that the older flags keep
    // their places.
    text.replace(at, seven.size(), five);
    std::string error;
    auto read = ParseRecord(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, written);
    // Starts from the text just accepted, so the refusal can come only from the number of flags.
    text.replace(text.find(five), five.size(), "\nkeys 0 0 0 0 1 0\n");
    EXPECT_FALSE(ParseRecord(text, error)) << "six flags are neither";
}

TEST(MatchRecord, BodyWrittenInChunksReadsAsOne) {
    // As the autosave writes it: the header once, then the body a piece at a time, a run of
    // equal frames cut wherever a piece ends.
    const MatchRecord r = Sample();
    // The writer gathers body lines until take hands them over, so the calls must follow the order
    // of the body: the inputs of a frame, then the frame.
    RecordBodyWriter w;
    std::string text = FormatRecordHeader(r);
    std::size_t next = 0;
    for (long long f = 1; f <= r.frames(); ++f) {
        while (next < r.inputs.size() && r.inputs[next].frame <= f) w.input(r.inputs[next++]);
        w.frame(r.frameTicks[std::size_t(f - 1)]);
        // Taking after every second frame cuts the run of three equal steps after frame 2, leaving
        // one over for the next piece. The reader must join them again to give the same
        // frameTicks.
        if (f % 2 == 0) text += w.take();
    }
    while (next < r.inputs.size()) w.input(r.inputs[next++]);
    w.finished(r.finishedFrame);
    // The last take must follow finished; it collects frame 7, the leftover input and the finished
    // mark, none of which an earlier take has handed over.
    text += w.take();
    std::string error;
    auto read = ParseRecord(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, r);
}

TEST(MatchRecord, TruncateDropsLaterFramesAndTheirInputs) {
    MatchRecord r = Sample();
    // The cut includes frame 4 itself: inputs at frames 1, 1, 4 and 4 stay, which makes the four
    // expected below, and the five at frames 6 to 8 go. The finish at frame 7 lies beyond the cut
    // and is reset to 0.
    r.truncate(4);
    EXPECT_EQ(r.frames(), 4);
    ASSERT_FALSE(r.inputs.empty());
    EXPECT_LE(r.inputs.back().frame, 4);
    EXPECT_EQ(r.inputs.size(), 4u);
    EXPECT_EQ(r.finishedFrame, 0);  // it was won after frame 4
}

TEST(MatchRecord, DamagedOrForeignTextIsRefusedWithTheLine) {
    const std::string good = FormatRecord(Sample());
    // Changes only the first match, so the piece searched for must be long enough to hit the
    // intended line. If it is not found the test fails at once, rather than trying an undamaged
    // record and blaming the reader.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string says;
    };
    // Many values sit just past a limit: the large seed is 2^64, one more than 64 bits hold; seat
    // 4 follows the last seat, 3; character 6 follows type 5, which seat 2 uses. The frame step of
    // 900000000000 ticks would last 15000 seconds, and 1892160000 frames are 365 days at 60 a
    // second. Texts containing NUL bytes are given a length, since the string would otherwise end
    // at the first one.
    const std::vector<Case> cases = {
        {"empty", "", "not a match record"},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), "line 1: not a match record"},
        {"a later format", replaced("marbletrail-record 1", "marbletrail-record 2"), "format 2"},
        {"cut before the body", good.substr(0, good.find("body")), "ends before its body"},
        {"unknown header item", replaced("campaign 1", "colour 1"), "unknown item 'colour'"},
        {"seed not a number", replaced("seed 18446744073709551557", "seed 1e9"), "seed"},
        {"seed too large", replaced("seed 18446744073709551557", "seed 18446744073709551616"),
         "seed"},
        {"seat out of range", replaced("seat 3 ", "seat 4 "), "seat is out of range"},
        {"seat not person or bot", replaced("\"Ani\" person", "\"Ani\" ghost"), "a seat is"},
        {"name never closed", replaced("\"CPU 1\" bot", "\"CPU 1 bot"), "a seat is"},
        {"owner out of range", replaced("owner 3", "owner 7"), "owner"},
        {"negative map", replaced("map 2", "map -1"), "map"},
        {"flag not 0 or 1", replaced("campaign 1", "campaign 2"), "campaign"},
        {"hand-off card not 0 or 1", replaced("handoff 1", "handoff 2"), "hand-off card"},
        {"too many words", replaced("ai 2", "ai 2 3"), "more on the line"},
        {"negative frame step", replaced("f 1000000 3", "f -5 3"), "frames are"},
        {"endless frame step", replaced("f 1000000 3", "f 900000000000 3"), "frames are"},
        {"zero frames", replaced("f 1000000 3", "f 1000000 0"), "frames are"},
        {"a year of frames", replaced("f 1000000 3", "f 1000000 1892160000"), "too many frames"},
        {"input at frame 0", replaced("i 1 down", "i 0 down"), "an input is"},
        {"unknown input", replaced("i 6 back", "i 6 wave"), "an input is"},
        {"focus key out of range", replaced("i 7 nav 2", "i 7 nav 9"), "an input is"},
        {"shortcut key no key has", replaced("i 7 key 32", "i 7 key 35"), "an input is"},
        {"pointer without y", replaced("i 8 down 1 2", "i 8 down 1"), "an input is"},
        {"inputs back in time", replaced("i 8 down", "i 3 down"), "back in time"},
        {"a million touches", replaced("touches 2 10 20", "touches 1000000 10 20"), "an input is"},
        {"unknown body item", good + "explode 3\n", "unknown item 'explode'"},
        // Values the game never sets up or plays.
        {"level above the top", replaced("\"Ani\" person 4 2", "\"Ani\" person 4 4"), "level"},
        {"negative level", replaced("\"Ani\" person 4 2", "\"Ani\" person 4 -1"), "level"},
        {"no character", replaced("\"Ani\" person 4", "\"Ani\" person -1"), "character type"},
        {"character no content has", replaced("\"Ani\" person 4", "\"Ani\" person 6"),
         "character type"},
        {"a seat missing", replaced("seat 1 \"CPU 1\" bot 1 0\n", ""), "no seat 1"},
        {"a seat twice", replaced("seat 1 ", "seat 0 "), "seat 0 twice"},
        {"an item twice", replaced("ai 2\n", "ai 2\nai 2\n"), "'ai' twice"},
        {"an item missing", replaced("speed 3\n", ""), "no 'speed'"},
        {"endless speed", replaced("speed 3", "speed 2147483647"), "game speed"},
        {"speed 0", replaced("speed 3", "speed 0"), "game speed"},
        {"difficulty 0", replaced("ai 2", "ai 0"), "difficulty"},
        {"difficulty 9", replaced("ai 2", "ai 9"), "difficulty"},
        {"rush neither way", replaced("rush 1", "rush 2"), "rush"},
        {"meter neither speed", replaced("meter 1", "meter -1"), "meter"},
        {"a name with control bytes", replaced("\"CPU 1\"", "\"CPU\x1b[2J\""), "name"},
        {"a name of 300 bytes", replaced("\"CPU 1\"", "\"" + std::string(300, 'n') + "\""), "name"},
        {"a version with a NUL", replaced("game \"1.2.3 beta\"", std::string("game 1\0", 7)),
         "version"},
        {"clock time scale of a billion", replaced(" 0.5 ", " 1000000000 "), "clock"},
        {"clock going backwards", replaced("clock 1234", "clock -1234"), "clock"},
        {"clock not a number", replaced("clock 1234 20.566666666666663", "clock 1234 nan"),
         "clock"},
        {"pointer at infinity", replaced("640.25 330.125", "inf 330.125"), "pointer"},
        {"pointer far away", replaced("640.25 330.125", "1e30 330.125"), "pointer"},
        {"touch not a number", replaced("touch 1.5 2.5", "touch nan 2.5"), "touch"},
        {"queued event far away", replaced("queued up 641 331", "queued up 641 -1e9"),
         "input event"},
        {"input far away", replaced("i 8 down 1 2", "i 8 down 1 1e20"), "an input is"},
        {"finished at frame 0", replaced("finished 7", "finished 0"), "finished"},
        {"finished twice", good + "finished 7\n", "'finished' twice"},
        {"finished after the last frame", replaced("finished 7", "finished 8"), "never ran"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a refusal that sets no message cannot pass on the text of the
        // one before.
        std::string error;
        EXPECT_FALSE(ParseRecord(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        // Every refusal must begin with a line, even where the fault is something absent, such as
        // a seat or the whole body.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << c.what << ": " << error;
    }
}

TEST(MatchRecord, ARefusalQuotesHostileBytesAsAShortPrintableLine) {
    const std::string good = FormatRecord(Sample());
    const std::string body = "body\n";
    // Everything before the body line, so that a word added to it stands as a last header item.
    const std::string header = good.substr(0, good.find(body));
    // The first word has its length given because of its NUL bytes. The split literal is needed
    // because a hex escape takes in every hex digit that follows: without the break, the d of
    // "drow" would become part of the number. The last word is 16 MiB long, to show that a refusal
    // does not grow with its input.
    const std::vector<std::string> words = {
        std::string("nul\0in\0it", 9),
        "\x1b[2J\x1b]0;owned\x07",
        "\xff\xfe\xc3(\xed\xa0\x80",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one word, right to left
        "\xe2\x80\xae"
        "drow",
        std::string(16u << 20, 'W'),
    };
    for (const std::string& word : words) {
        // As an unknown item in the header and in the body, and as a game version.
        for (const std::string& text :
             {header + word + " 1\n" + body, good + word + "\n",
              "marbletrail-record 1\ngame " + word + good.substr(good.find("\ncontent"))}) {
            std::string error;
            EXPECT_FALSE(ParseRecord(text, error));
            // The limit covers the whole message, line number and wording included, so only a
            // short excerpt of the 16 MiB word can be in it.
            EXPECT_LE(error.size(), 200u) << error.substr(0, 300);
            // If this fails, the message is printed as a printable excerpt, so the raw bytes do
            // not reach the test's own output.
            EXPECT_TRUE(IsPlainText(error)) << PrintableExcerpt(error, 300);
        }
    }
    // A version that is no plain text is refused where it is read, so no refusal quotes it.
    std::string error;
    EXPECT_FALSE(ParseRecord(
        "marbletrail-record 1\ngame \x1b[31m" + good.substr(good.find("\ncontent")), error));
    EXPECT_EQ(error.rfind("line 2: the game's version", 0), 0u) << error;
}

TEST(MatchRecord, ARecordOfAnotherGameOrContentIsRefused) {
    MatchRecord r = Sample();
    EXPECT_EQ(RecordRefusal(r, "1.2.3 beta", "00ff00ff00ff00ff"), "");
    // The message must name both versions, the record's and the running game's, so the player can
    // see which is needed.
    const std::string version = RecordRefusal(r, "1.3.0", "00ff00ff00ff00ff");
    EXPECT_NE(version.find("1.2.3 beta"), std::string::npos) << version;
    EXPECT_NE(version.find("1.3.0"), std::string::npos) << version;
    // The version agrees here, so the refusal can come only from the content hash.
    EXPECT_NE(RecordRefusal(r, "1.2.3 beta", "0000000000000000").find("content"),
              std::string::npos);
}

TEST(FrameTicks, MeasuredStepsComeBackToTheSameBits) {
    // What the window steps is first made a whole number of ticks, so the record holds it
    // exactly; a fixed 1/60 s frame is already one.
    EXPECT_TRUE(platform::IsWholeFrameTicks(1.0 / 60.0));
    // This fixes the scale at 60000000 ticks a second, so one tick is about 16.7 nanoseconds.
    EXPECT_EQ(platform::ToFrameTicks(1.0 / 60.0), 1000000);
    // Among these, 1/144 s falls between two ticks, near 416666.67, and so has to be moved to a
    // whole one, while 0.25 s is exactly 15000000.
    for (double measured : {0.016667123, 0.0331, 1.0 / 144.0, 0.1, 0.000001, 0.25}) {
        const double stepped = platform::QuantizeFrameSeconds(measured);
        // The tolerance is about six ticks: rounding may move a step a little, but not by an
        // amount that play would show.
        EXPECT_NEAR(stepped, measured, 1e-7);
        // Compared exactly on purpose. A replay adds up these steps frame after frame, so a
        // difference in the last bit could build up into a different match.
        EXPECT_EQ(platform::FromFrameTicks(platform::ToFrameTicks(stepped)), stepped) << measured;
    }
}

}  // namespace
}  // namespace mt
