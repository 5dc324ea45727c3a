#pragma once
// The record of one match: what it was started with (the game and content it ran on, the seed,
// the set-up, the clock and input state at its start) and everything that reached it after
// (each frame's time step and every input with its frame). The game is deterministic from
// these, so a record replays its match exactly; it is also the saved match that is resumed.
//
// Text, one item a line, so a record grows by appended lines and a person can read it:
//
//   marbletrail-record 1        the format
//   game 0.1.0                  the game's version
//   content 9f2c...             the hash of the content folder
//   seed 3
//   map 0 "Hutan"               campaign index and name
//   campaign 0 / owner 0 / ai 1 / speed 2
//   cpu 1 2 1 1                 each seat's computer strength, when one is not Normal
//   seat 0 "Player 1" person 2 1    name, person or bot, character type, level
//   clock ...                   the engine clock at the start (exact decimal doubles)
//   pointer 0 0 0 0 640 330     held, pressed, released, back, position
//   keys 0 0 0 0 0              the focus keys up, down, left, right, submit this frame
//   touch X Y / queued ...      touches and waiting events, when there are any
//   command ...                 commands delivered in the frame the record starts after
//   body
//   f 1000000 523               523 frames of 1,000,000 ticks (platform/FrameTicks.h)
//   i 524 down 640 330          an input fed before frame 524 (frames count from 1 after the
//                               match scene loaded)
//   i 600 cmd 1 2 0 1 3         a command (five numbers, the game's to read)
//   finished 9120               the frame the match was won on
//
// Numbers are written so they read back to the same bits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AILevel.h"
#include "core/GameConstants.h"
#include "platform/Engine.h"
#include "platform/FrameTicks.h"
#include "platform/Input.h"

namespace mt {

struct RecordedSeat {
    std::string name;
    bool bot = true;
    // The character's type (its index in the content): 0 to AVAILABLE_CHARACTER - 1 in a record
    // read back, -1 only in one not yet filled in.
    int characterType = -1;
    // 0 to MAX_CHARACTER_LEVEL - 1.
    int level = 0;
    friend bool operator==(const RecordedSeat&, const RecordedSeat&) = default;
};

struct RecordedInput {
    // The frame it was fed before, counted from 1 after the match scene loaded.
    long long frame = 0;
    platform::InputEvent event;
    friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

struct MatchRecord {
    static constexpr int FORMAT_VERSION = 1;
    // What a record may hold; a file asking for more is refused before anything is built.
    // The most frames: a day of play at 60 frames a second.
    static constexpr long long MAX_FRAMES = 60LL * 60 * 60 * 24;
    // The longest frame step, in ticks: far above the tenth of a second the window allows.
    static constexpr std::int64_t MAX_FRAME_TICKS = 10 * platform::kFrameTicksPerSecond;
    // The engine clock at a match's start: a century of frames and seconds.
    static constexpr long long MAX_CLOCK_FRAMES = 60LL * 60 * 60 * 24 * 366 * 100;
    static constexpr double MAX_CLOCK_SECONDS = 60.0 * 60 * 24 * 366 * 100;
    // Names, versions and hashes, in bytes.
    static constexpr std::size_t MAX_TEXT_BYTES = 200;
    // Pointer and touch positions, in logical pixels either way from the screen's corner.
    static constexpr float MAX_COORDINATE = 1.0e6f;
    // More touches than any screen reports.
    static constexpr std::size_t MAX_TOUCHES = 32;
    // Events waiting for the next frame when the match started.
    static constexpr std::size_t MAX_QUEUED = 1000;

    std::string gameVersion;
    std::string contentHash;
    std::uint64_t seed = 1;
    int mapIndex = 0;
    std::string mapName;
    bool isCampaign = false;
    int playerIdTurn = -1;
    int aiDifficulty = 1;
    int initialGameSpeed = 1;
    // Each seat's computer strength (AILevel); all Normal unless the record says otherwise.
    std::array<int, MAX_PLAYER> aiLevels{1, 1, 1, 1};
    // The duel difficulty the match was set up with (records before it have none: 0).
    int duelDifficulty = 0;
    // How the rush and the dice meter took a person's input (records before them have neither:
    // held rush, the meter at the chosen speed).
    bool rushByTap = false;
    bool meterAtNormalSpeed = false;
    // Whether the hand-off card shows between people (records before it have none: off).
    bool handOffCard = false;
    std::array<RecordedSeat, MAX_PLAYER> seats{};
    platform::EngineClock clock;
    platform::Input::State input;

    // The time step of frame k (from 1) at index k - 1, in ticks.
    std::vector<std::int64_t> frameTicks;
    // In the order fed; frames never decrease.
    std::vector<RecordedInput> inputs;
    // The frame the match was won on; 0 while it was not.
    long long finishedFrame = 0;

    long long frames() const { return static_cast<long long>(frameTicks.size()); }
    // Drops every frame after `frames` and the inputs for them.
    void truncate(long long frames);
    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

// The header lines, through "body".
std::string FormatRecordHeader(const MatchRecord& record);
// The body lines of all its frames and inputs.
std::string FormatRecordBody(const MatchRecord& record);
inline std::string FormatRecord(const MatchRecord& record) {
    return FormatRecordHeader(record) + FormatRecordBody(record);
}
// Reads a whole record (header and body), every value checked against what the game itself can
// set up and play: each header item once, every seat with a character and a level, the speed,
// the computer's difficulty, the clock, positions and events in range. On anything it cannot
// take, nullopt with `error` set to one printable line naming the line and the problem.
std::optional<MatchRecord> ParseRecord(std::string_view text, std::string& error);
// Reads body lines onto the end of `record` (a record that arrives in pieces). False, with
// `error` naming the line and the problem, on anything a record's body could not hold; the
// lines before it have been taken.
bool ParseRecordBody(std::string_view lines, MatchRecord& record, std::string& error);

// Body lines, written as a match goes: frame steps are gathered into runs of equal steps.
class RecordBodyWriter {
public:
    void frame(std::int64_t ticks);
    void input(const RecordedInput& input);
    // Writes this input in place of the last one, when that is the last line not yet taken;
    // false (and nothing written) otherwise.
    bool replaceLastInput(const RecordedInput& input);
    void finished(long long frame);
    // The lines written since the last take (a run still growing is cut here, and goes on in
    // the next take as a run of its own).
    std::string take();
    bool empty() const { return pending_.empty() && runCount_ == 0; }

private:
    void closeRun();

    std::string pending_;
    // Where the last line begins when it is an input; npos otherwise.
    std::size_t lastInputAt_ = std::string::npos;
    std::int64_t runTicks_ = 0;
    long long runCount_ = 0;
};

// Why this game cannot play the record ("" when it can): another game version or content.
std::string RecordRefusal(const MatchRecord& record, std::string_view gameVersion,
                          std::string_view contentHash);

}  // namespace mt
