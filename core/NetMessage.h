#pragma once
// The messages of an online match, as bytes on the wire. Text, like the match record: a first
// line naming the protocol, its version and the kind, then for some kinds lines of the record
// itself (its header for the start, its body lines for frames and inputs), read by the record's
// own reader with its checks. Every message is bounded in size and in what it holds; anything
// else is refused with a line that says why, and nothing in a message is ever run.
//
//   mtnet 2 hello GAME CONTENT TOKEN HAVE CODE NAME  a device asks for a seat (TOKEN "-": a
//                                             new one), or comes back having played HAVE
//                                             frames; CODE is the host's join code ("-": none)
//   mtnet 2 welcome SEAT TOKEN                the host gives it one, and the token to come back
//   mtnet 2 lobby MAP C0 C1 C2 C3             before the start: the map and each seat's
//                                             character (-1: a computer seat), then a line
//                                             with each seat's name ("-" for a computer's)
//   mtnet 2 pick CHARACTER                    before the start: the character a device wants
//   mtnet 2 refuse REASON                     the host will not (the reason is the rest)
//   mtnet 2 start DELAY                       the match: the record's header lines follow
//   mtnet 2 input HORIZON                     a device's inputs ("i" lines), and that it has
//                                             given all it will for frames up to HORIZON
//   mtnet 2 frames FIRST                      frames from FIRST on as the host stepped them, with
//                                             the inputs it took for them ("f", "i", "finished")
//   mtnet 2 hash FRAME VALUE                  the match state after that frame (phase changes)
//   mtnet 2 desync FRAME SEAT                 two devices disagree: the match stops
//   mtnet 2 pings MS MS MS MS                 each seat's round trip to the host (-1: none)
//   mtnet 2 wait SEAT STATE                   a seat's device dropped (1), came back (2), or its
//                                             seat went to the computer (3)
//   mtnet 2 bye                               leaving

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/MatchRecord.h"

namespace mt {

struct NetMessage {
    static constexpr int PROTOCOL_VERSION = 2;
    // No message is longer (the transport drops longer ones too).
    static constexpr std::size_t MAX_BYTES = std::size_t{60} * 1024;
    // Inputs one device sends at once, and frames the host sends at once.
    static constexpr std::size_t MAX_INPUTS = 256;
    static constexpr long long MAX_FRAMES = 4096;
    static constexpr std::size_t MAX_NAME = 24;
    static constexpr std::size_t TOKEN_LENGTH = 16;
    // Frames between an input and the frame it is applied at.
    static constexpr int MAX_DELAY = 120;
    // A join code: this many digits.
    static constexpr std::size_t CODE_LENGTH = 4;
    // Maps a lobby may name.
    static constexpr int MAX_MAPS = 64;

    enum class Kind {
        Hello,
        Welcome,
        Refuse,
        Start,
        Input,
        Frames,
        Hash,
        Desync,
        Pings,
        Wait,
        Bye,
        Lobby,
        Pick
    };
    Kind kind = Kind::Bye;

    // Hello.
    std::string gameVersion;
    std::string contentHash;
    // Hello (empty: none yet), Welcome.
    std::string token;
    // Hello: the join code (empty: none).
    std::string code;
    // Pick: the character asked for.
    int character = -1;
    std::string name;
    // Welcome, Desync, Wait.
    int seat = -1;
    // Refuse.
    std::string reason;
    // Start: the input delay in frames.
    int delay = 0;
    // Start: the header; Input: inputs in `record.inputs`; Frames: steps and inputs; Lobby:
    // `record.mapIndex` and `record.seats` (name, character; a computer seat has `bot` and
    // character -1).
    MatchRecord record;
    // Hello: the frames it has; Input: the horizon; Frames: the first frame; Hash, Desync: the
    // frame.
    long long frame = 0;
    // Hash.
    std::uint64_t hash = 0;
    // Pings.
    std::array<int, MAX_PLAYER> pings{-1, -1, -1, -1};
    // Wait: 1 dropped, 2 back, 3 played by the computer.
    int state = 0;
};

// The message as bytes.
std::string FormatNetMessage(const NetMessage& message);
// Reads one message; nullopt with `error` set to one line on anything it will not take.
std::optional<NetMessage> ParseNetMessage(std::string_view bytes, std::string& error);

// A name as the other devices are shown it: printable, at most MAX_NAME bytes; empty when the
// name has nothing a person could read.
std::string CleanNetName(std::string_view name);

}  // namespace mt
