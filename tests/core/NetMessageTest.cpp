// The messages of an online match: each kind reads back as written, and bytes from a hostile or
// broken device are refused with a reason, never read past their end or taken in part.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/NetMessage.h"

namespace mt {
namespace {

// Sets only the kind and the position; the event's other fields keep their defaults.
platform::InputEvent Down(float x, float y) {
    platform::InputEvent e;
    e.kind = platform::InputEvent::Kind::PointerDown;
    e.at = {x, y};
    return e;
}

// Holds the set-up alone, with no inputs and no frame ticks, because a start message whose record
// holds frames is refused. The refusal test puts this header into otherwise broken start messages,
// so it must stay valid itself, or those cases would be refused for the wrong reason.
MatchRecord Header() {
    MatchRecord r;
    r.gameVersion = "0.1.0";
    r.contentHash = "abc123";
    r.seed = 77;
    r.mapName = "Hutan";
    r.playerIdTurn = 0;
    r.seats[0] = {"Ana", false, 0, 1};
    r.seats[1] = {"CPU 1", true, 1, 0};
    r.seats[2] = {"CPU 2", true, 2, 0};
    r.seats[3] = {"CPU 3", true, 3, 0};
    r.clock.time.frameCount = 12;
    r.clock.time.time = 0.2;
    return r;
}

// One message of every kind, each field away from its default.
std::vector<NetMessage> Samples() {
    using K = NetMessage::Kind;
    std::vector<NetMessage> out;
    NetMessage hello;
    hello.kind = K::Hello;
    hello.gameVersion = "0.1.0";
    hello.contentHash = "abc123";
    hello.token = "0123456789abcdef";
    hello.frame = 4500;
    hello.code = "0427";
    // The space is deliberate: the name comes last on a hello line, so it has to be read to the
    // end of the line and not as a single word.
    hello.name = "Ana Budi";
    out.push_back(hello);
    NetMessage welcome;
    welcome.kind = K::Welcome;
    welcome.seat = 2;
    welcome.token = "fedcba9876543210";
    out.push_back(welcome);
    NetMessage refuse;
    refuse.kind = K::Refuse;
    refuse.reason = "the match is full";
    out.push_back(refuse);
    NetMessage start;
    start.kind = K::Start;
    start.delay = 9;
    start.record = Header();
    out.push_back(start);
    NetMessage input;
    input.kind = K::Input;
    input.frame = 130;
    // Inputs must be in frame order and not past the horizon in frame: 120, then 124, both before
    // 130. The refusal test breaks this with frame 20 against a horizon of 10.
    input.record.inputs = {{120, Down(10, 20)}, {124, Down(30.5f, 40)}};
    out.push_back(input);
    NetMessage frames;
    frames.kind = K::Frames;
    frames.frame = 100;
    // Three ticks from frame 100 cover frames 100 to 102, so the two inputs below sit on the first
    // and last frame allowed. The last tick differs from the others, so a reader that repeated one
    // value for the whole span would be caught.
    frames.record.frameTicks = {1000000, 1000000, 999999};
    frames.record.inputs = {{100, Down(1, 2)}, {102, Down(3, 4)}};
    out.push_back(frames);
    NetMessage hash;
    hash.kind = K::Hash;
    hash.frame = 3024;
    // This is 2^64 - 59, too large for a signed 64-bit number and not exact in a double, so a hash
    // that passed through either would come back changed.
    hash.hash = 18446744073709551557ULL;
    out.push_back(hash);
    NetMessage desync;
    desync.kind = K::Desync;
    desync.frame = 3024;
    desync.seat = 1;
    out.push_back(desync);
    NetMessage pings;
    pings.kind = K::Pings;
    // There must be four entries, and -1 has to stay distinct from 0.
    pings.pings = {12, -1, 230, 0};
    out.push_back(pings);
    NetMessage wait;
    wait.kind = K::Wait;
    wait.seat = 3;
    wait.state = 2;
    out.push_back(wait);
    NetMessage bye;
    bye.kind = K::Bye;
    out.push_back(bye);
    NetMessage lobby;
    lobby.kind = K::Lobby;
    lobby.record.mapIndex = 3;
    // In a lobby a seat's name and character go together: a seat without a name has character -1,
    // and a name beside -1 is refused. Characters 5 and 0 are the ends of the accepted range for a
    // named seat; 6 is refused.
    lobby.record.seats[0] = {"Ana Budi", false, 5, 0};
    lobby.record.seats[1] = {"", true, -1, 0};
    lobby.record.seats[2] = {"Citra", false, 0, 0};
    lobby.record.seats[3] = {"", true, -1, 0};
    out.push_back(lobby);
    NetMessage pick;
    pick.kind = K::Pick;
    pick.character = 4;
    out.push_back(pick);
    return out;
}

TEST(NetMessage, EveryKindReadsBackAsWritten) {
    for (const NetMessage& m : Samples()) {
        const std::string bytes = FormatNetMessage(m);
        std::string error;
        auto back = ParseNetMessage(bytes, error);
        ASSERT_TRUE(back) << bytes << "\n" << error;
        EXPECT_EQ(back->kind, m.kind);
        // Comparing the text covers fields without a check of their own here, such as token,
        // reason, hash and pings: one lost in parsing would be written differently. A field the
        // writer itself left out would not show this way, which is why the direct comparisons are
        // needed too.
        EXPECT_EQ(FormatNetMessage(*back), bytes);
        EXPECT_EQ(back->record, m.record) << bytes;
        EXPECT_EQ(back->frame, m.frame);
        EXPECT_EQ(back->code, m.code);
        EXPECT_EQ(back->character, m.character);
    }
}

// Bytes a broken or hostile device might send, and the word the refusal must carry.
TEST(NetMessage, HostileBytesAreRefusedWithAReason) {
    const std::string header = FormatRecordHeader(Header());
    // The second string is a piece of the expected error, so a case refused under a different rule
    // fails as well. Where a case holds a zero byte, its length of 12 is given explicitly, since a
    // string made from the bare literal would end before that byte.
    const struct {
        std::string bytes;
        std::string because;
    } cases[] = {
        {"", "not a message"},
        {"GET / HTTP/1.1", "not a message"},
        {std::string("mtnet 2 bye\0", 12), "not text"},
        {"mtnet 2 bye\x7f", "not text"},
        // A device of the protocol before the join code.
        {"mtnet 1 bye", "protocol 1"},
        {"mtnet x bye", "not a message"},
        {"mtnet 2", "no kind"},
        {"mtnet 2 launch /bin/sh", "unknown kind"},
        {"mtnet 2 bye please", "more on the first line"},
        {"mtnet 2 bye\ni 1 down 1 1", "lines after"},
        {std::string("mtnet 2 refuse ") + std::string(NetMessage::MAX_BYTES, 'x'), "longer"},
        {"mtnet 2 hello 0.1.0 abc 0123 0 - Ana", "token"},
        {"mtnet 2 hello 0.1.0 abc - 0 - Ana;rm", "name"},
        {"mtnet 2 hello 0.1.0 abc - 0 - " + std::string(40, 'a'), "name"},
        {"mtnet 2 hello 0.1.0 abc - 0 -", "name"},
        {"mtnet 2 hello 0.1.0 abc - -5 - Ana", "a hello is"},
        {"mtnet 2 hello 0.1.0 abc - 0", "a hello is"},
        {"mtnet 2 hello 0.1.0", "a hello is"},
        {"mtnet 2 hello 0.1.0 abc - 0 12x4 Ana", "join code"},
        {"mtnet 2 hello 0.1.0 abc - 0 12345 Ana", "join code"},
        {"mtnet 2 lobby 0 1 2 3", "four characters"},
        {"mtnet 2 lobby 0 1 2 3 6\nA\nB\nC\nD", "four characters"},
        {"mtnet 2 lobby 64 1 -1 -1 -1\nAna\n-\n-\n-", "a map"},
        {"mtnet 2 lobby 0 1 -1 -1 -1 7\nAna\n-\n-\n-", "more on the first line"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\nAna\n-\n-", "four seats"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\nAna\n-\n-\n-\nMallory", "four seats"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\nAna\nBudi\n-\n-", "a name"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\nAna;rm\n-\n-\n-", "a name"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\n\n-\n-\n-", "a name"},
        {"mtnet 2 pick 6", "a pick is"},
        {"mtnet 2 pick -1", "a pick is"},
        {"mtnet 2 pick 1 2", "more on the first line"},
        {"mtnet 2 pick 1\ni 1 down 1 1", "lines after"},
        {"mtnet 2 welcome 4 0123456789abcdef", "a welcome is"},
        {"mtnet 2 start 0\n" + header, "delay"},
        {"mtnet 2 start 500\n" + header, "delay"},
        {"mtnet 2 start 6\nnot a header", "set-up"},
        {"mtnet 2 start 6\n" + header + "f 1000000 5\n", "holds frames"},
        {"mtnet 2 input 10\ni 5 launch 1 1", "record's lines"},
        {"mtnet 2 input 10\ni 20 down 1 1", "past the horizon"},
        {"mtnet 2 input 10\nf 1000000 3", "not frames"},
        {"mtnet 2 input 10\ni 9 down 1 1\ni 4 down 1 1", "back in time"},
        {"mtnet 2 input 99999999999\n", "out of range"},
        {"mtnet 2 frames 0\nf 1000000 1", "out of range"},
        {"mtnet 2 frames 10\nf 1000000 2\ni 40 down 1 1", "outside the frames"},
        {"mtnet 2 frames 10\nf 1000000 5000", "out of range"},
        {"mtnet 2 frames 10\nf 9999999999999 1", "record's lines"},
        {"mtnet 2 hash 10 ten", "a hash is"},
        {"mtnet 2 desync 10 7", "a desync is"},
        {"mtnet 2 pings 1 2 3", "four round trips"},
        {"mtnet 2 wait 0 9", "a wait is"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a reason left by the previous one cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(ParseNetMessage(c.bytes, error)) << c.bytes.substr(0, 80);
        EXPECT_NE(error.find(c.because), std::string::npos)
            << c.bytes.substr(0, 80) << " -> " << error;
    }
    // Only the count is wrong here: frame 10 is well within the horizon of 5000, and repeating a
    // frame is not going back in time. The loop's <= writes one line more than MAX_INPUTS.
    std::string inputs = "mtnet 2 input 5000\n";
    for (std::size_t i = 0; i <= NetMessage::MAX_INPUTS; ++i) inputs += "i 10 down 1 1\n";
    std::string error;
    EXPECT_FALSE(ParseNetMessage(inputs, error));
    EXPECT_NE(error.find("too many inputs"), std::string::npos) << error;
}

// Every message cut short or with bytes changed at random is read or refused, never read out
// of bounds (the sanitizers watch), and what is read writes back to what reads the same.
TEST(NetMessage, DamagedMessagesAreReadOrRefusedWhole) {
    // A fixed seed, with the generator's output used directly, gives the same damage in each run,
    // so a failure can be repeated.
    std::mt19937 random(25);
    int refused = 0;
    for (const NetMessage& m : Samples()) {
        const std::string bytes = FormatNetMessage(m);
        // Of the 300 rounds for each message, 100 cut it short and 200 overwrite bytes.
        for (int round = 0; round < 300; ++round) {
            std::string damaged = bytes;
            if (round % 3 == 0) {
                // The remainder is at most the size less one, so at least one byte is lost, and
                // the result may be empty.
                damaged.resize(random() % damaged.size());
            } else {
                // Makes one to four writes: round 4 makes one, round 7 makes four. Positions may
                // repeat and a new byte may equal the old, so a message can come through
                // unchanged.
                for (int n = 0; n < 1 + round % 4; ++n)
                    damaged[random() % damaged.size()] = char(random() % 256);
            }
            std::string error;
            auto read = ParseNetMessage(damaged, error);
            if (!read) {
                ++refused;
                EXPECT_FALSE(error.empty());
                continue;
            }
            // The comparison is with what was read, not with the undamaged message, because a
            // changed digit can still make a valid but different message.
            auto again = ParseNetMessage(FormatNetMessage(*read), error);
            ASSERT_TRUE(again) << damaged << "\n" << error;
            EXPECT_EQ(FormatNetMessage(*again), FormatNetMessage(*read));
        }
    }
    // Keeps the test from passing with a parser that accepts nearly everything: 13 messages at 300
    // rounds make 3900 attempts.
    EXPECT_GT(refused, 1000);
}

// Cleaning drops single characters, not whole terminal sequences: from the colour code the escape
// and the bracket go, while "31m" stays. Outer spaces are trimmed, a long name is cut to MAX_NAME,
// and a name with nothing readable becomes empty.
TEST(NetMessage, NamesKeepOnlyWhatAPersonReads) {
    EXPECT_EQ(CleanNetName("  Ana  "), "Ana");
    EXPECT_EQ(CleanNetName("Bu\ndi\x1b[31m"), "Budi31m");
    EXPECT_EQ(CleanNetName(std::string(60, 'z')).size(), NetMessage::MAX_NAME);
    EXPECT_EQ(CleanNetName("\x01\x02"), "");
}

}  // namespace
}  // namespace mt
