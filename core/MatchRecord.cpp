/*
 * Writes a match to text and reads it back: a header with the starting state, then a body of frame
 * steps and inputs. The Append helpers and RecordBodyWriter produce the text, while Words and
 * Parser take it apart, so a change to an item's layout has to be made on both sides. Reading is
 * strict: the parser checks ranges, repeats and leftover words, and stops at the first error with
 * the line it is on. Body text can also be written and read piece by piece, since RecordBodyWriter
 * hands out what it has so far and ParseRecordBody adds lines to an existing record.
 */
#include "core/MatchRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/PrintableText.h"
#include "platform/FloatText.h"
#include "platform/FrameTicks.h"

namespace mt {

namespace {

constexpr std::string_view kMagic = "marbletrail-record";
// The largest number a command may carry either side of zero.
constexpr std::int32_t kMaxCommandArg = 1000000;

template <class T>
void AppendNumber(std::string& out, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        platform::AppendShortest(out, value);
    } else {
        // 64 characters hold any 64-bit integer with its sign. If the conversion did fail, nothing
        // would be appended.
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        out.append(buf, ec == std::errc() ? end : buf);
    }
}

// Line breaks must be escaped because the parser cuts the text into lines before it looks at
// quotes. A raw one in a name would split the item in two.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    out += '"';
}

// A word that reads back as itself: bare when it is a plain token, quoted otherwise ("-" is an
// empty word).
void AppendWord(std::string& out, std::string_view text) {
    if (text.empty()) {
        out += '-';
        return;
    }
    // A text that is itself "-" gets quotes, as a bare dash reads back as empty. Spaces, quotes,
    // backslashes and control breaks would also upset the split into words.
    const bool plain = text != "-" && text.find_first_of(" \"\\\n\r\t") == std::string_view::npos;
    if (plain) {
        out += text;
    } else {
        AppendQuoted(out, text);
    }
}

void AppendPoint(std::string& out, platform::Vec2 p) {
    out += ' ';
    AppendNumber(out, p.x);
    out += ' ';
    AppendNumber(out, p.y);
}

// A command's numbers, each after a space.
void AppendCommand(std::string& out, const platform::CommandArgs& args) {
    for (std::int32_t a : args) {
        out += ' ';
        AppendNumber(out, a);
    }
}

// An event after its frame (or after "queued"): its kind's name and what it carries.
void AppendEvent(std::string& out, const platform::InputEvent& e) {
    out += platform::InputEventName(e.kind);
    switch (e.kind) {
        case platform::InputEvent::Kind::PointerDown:
        case platform::InputEvent::Kind::PointerUp:
        case platform::InputEvent::Kind::PointerMove:
            AppendPoint(out, e.at);
            break;
        case platform::InputEvent::Kind::Back:
            break;
        case platform::InputEvent::Kind::Navigate:
            out += ' ';
            AppendNumber(out, static_cast<int>(e.key));
            break;
        case platform::InputEvent::Kind::Shortcut:
            out += ' ';
            // Written as its character code, so '?' becomes 63 and no symbol can be mistaken for a
            // space or a quote.
            AppendNumber(out, static_cast<int>(e.symbol));
            break;
        case platform::InputEvent::Kind::Touches:
            out += ' ';
            // The count comes first so that the reader knows how many points follow.
            AppendNumber(out, e.points.size());
            for (platform::Vec2 p : e.points) AppendPoint(out, p);
            break;
        case platform::InputEvent::Kind::Command:
            AppendCommand(out, e.args);
            break;
    }
}

// One line split into words; a quoted word may hold spaces and escapes.
class Words {
public:
    // Keeps only a view, so the line must outlive this object.
    Words(std::string_view line) : line_(line) {}

    // Returns false at the end of the line and also for a quoted word that is never closed. An
    // empty quoted word is still a word and returns true.
    bool next(std::string& word) {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
        if (pos_ >= line_.size()) return false;
        word.clear();
        quoted_ = line_[pos_] == '"';
        if (!quoted_) {
            // find gives npos for the last word on the line, which min turns into the line's end.
            const std::size_t end = std::min(line_.find(' ', pos_), line_.size());
            word.assign(line_.substr(pos_, end - pos_));
            pos_ = end;
            return true;
        }
        ++pos_;
        while (pos_ < line_.size() && line_[pos_] != '"') {
            char c = line_[pos_++];
            // A backslash that is the very last character stays as it is; the word then has no
            // closing quote and is refused below.
            if (c == '\\' && pos_ < line_.size()) {
                char e = line_[pos_++];
                // Undoes AppendQuoted: n and r become line breaks, and any other character stands
                // for itself, which covers the escaped quote and backslash.
                c = e == 'n' ? '\n' : e == 'r' ? '\r' : e;
            }
            word += c;
        }
        if (pos_ >= line_.size()) return false;  // no closing quote
        ++pos_;
        return true;
    }
    // The last word was written in quotes.
    bool quoted() const { return quoted_; }
    // Spaces at the end of a line do not count as content.
    bool atEnd() {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
        return pos_ >= line_.size();
    }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool quoted_ = false;
};

// The header items every record holds once, in the order they are written.
constexpr std::array<std::string_view, 11> kHeaderItems = {"game",     "content", "seed", "map",
                                                           "campaign", "owner",   "ai",   "speed",
                                                           "clock",    "pointer", "keys"};

// Reads one text from front to back. The position and the seen flags are not reset, so each Parser
// serves a single call of run or runBody.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : text_(text), error_(error) {}

    // The first line must be the format line. After it, lines go to headerLine until the "body"
    // item switches inBody on, and to bodyLine from then on.
    std::optional<MatchRecord> run() {
        MatchRecord r;
        std::string_view line;
        if (!nextLine(line)) return fail("not a match record");
        if (!header(line)) return std::nullopt;
        bool inBody = false;
        while (nextLine(line)) {
            if (line.empty()) continue;
            Words w(line);
            std::string key;
            w.next(key);
            // headerLine gets inBody by reference because the "body" line is itself a header item
            // and makes the switch.
            bool ok = inBody ? bodyLine(key, w, r) : headerLine(key, w, r, inBody);
            if (!ok) return std::nullopt;
            // The item readers take only the words they need, so leftovers are caught here for all
            // of them: "seed 5 6" is refused.
            if (!w.atEnd()) return fail("more on the line than its item holds");
        }
        if (!inBody) return fail("the record ends before its body");
        // Checked only at the end because "finished" may stand before some of the frame lines.
        if (r.finishedFrame > r.frames()) return fail("the match is won at a frame it never ran");
        return r;
    }

    // Body lines only, each taken onto the end of `r` with the same checks as in a record.
    bool runBody(MatchRecord& r) {
        std::string_view line;
        while (nextLine(line)) {
            if (line.empty()) continue;
            Words w(line);
            std::string key;
            w.next(key);
            // Lines taken before the bad one stay in `r`, so after false the caller holds a partly
            // extended record.
            if (!bodyLine(key, w, r)) return false;
            if (!w.atEnd()) return bad("more on the line than its item holds");
        }
        return true;
    }

private:
    bool nextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        // A last line without a line break still counts. pos_ then ends one past the text's size,
        // which is why the check above uses >=.
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        // Accepts text saved with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        // Blank lines are counted too, so the number in an error matches the text as an editor
        // shows it.
        ++lineNumber_;
        return true;
    }

    // Returns nullopt so that run can report and leave in one statement; bad does the same for the
    // methods that return bool.
    std::nullopt_t fail(const std::string& what) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + what;
        return std::nullopt;
    }
    bool bad(const std::string& what) {
        fail(what);
        return false;
    }

    // A whole word that is a number of T; a floating one must be finite.
    template <class T>
    bool number(Words& w, T& out) {
        std::string word;
        if (!w.next(word)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            return platform::ParseFloating(word, out) && std::isfinite(out);
        } else {
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
            // from_chars stops at the first character that does not fit, so "12x" would pass as 12
            // without the check that the whole word was used.
            return ec == std::errc() && end == word.data() + word.size();
        }
    }
    template <class T>
    bool numberIn(Words& w, T& out, T least, T most) {
        // Both bounds are allowed values. `out` may already hold the number when the range check
        // fails, so callers must not use it after false.
        return number(w, out) && out >= least && out <= most;
    }
    bool flag(Words& w, bool& out) {
        int v = 0;
        // Only 0 and 1 are flags; for anything else `out` keeps its value.
        if (!number(w, v) || (v != 0 && v != 1)) return false;
        out = v == 1;
        return true;
    }
    bool point(Words& w, platform::Vec2& p) {
        constexpr float m = MatchRecord::MAX_COORDINATE;
        return numberIn(w, p.x, -m, m) && numberIn(w, p.y, -m, m);
    }

    bool header(std::string_view line) {
        Words w(line);
        std::string magic;
        int format = 0;
        // A line of another shape is no record at all. One of the right shape with another format
        // number gets its own message below, which names both formats.
        if (!w.next(magic) || magic != kMagic || !number(w, format) || !w.atEnd()) {
            return bad("not a match record");
        }
        if (format != MatchRecord::FORMAT_VERSION) {
            return bad("a record of format " + std::to_string(format) +
                       "; this game reads format " + std::to_string(MatchRecord::FORMAT_VERSION));
        }
        return true;
    }
    // A word written as "-" when it was empty.
    bool word(Words& w, std::string& out) {
        if (!w.next(out)) return false;
        // Only a bare dash means empty; a quoted one is the text "-" itself, as AppendWord writes
        // it.
        if (out == "-" && !w.quoted()) out.clear();
        return true;
    }
    // A name, a version or a hash: short, printable text.
    bool text(Words& w, std::string& out, bool dashIsEmpty) {
        // The map's name passes false here because it is written in quotes even when empty, so a
        // dash in it is just a dash. The version and the hash go through word.
        if (!(dashIsEmpty ? word(w, out) : w.next(out))) return false;
        return out.size() <= MatchRecord::MAX_TEXT_BYTES && IsPlainText(out);
    }

    // A command's numbers: small whole numbers; what they mean the game checks where it reads
    // them.
    bool command(Words& w, platform::CommandArgs& args) {
        for (std::int32_t& a : args) {
            // Each argument must be present; a shorter list fails when the next number is missing.
            if (!number(w, a) || a < -kMaxCommandArg || a > kMaxCommandArg) return false;
        }
        return true;
    }

    bool event(Words& w, platform::InputEvent& e) {
        std::string kind;
        // Sets e.kind from the name, and the switch then reads just what AppendEvent writes for
        // that kind.
        if (!w.next(kind) || !platform::InputEventKindNamed(kind, e.kind)) return false;
        switch (e.kind) {
            case platform::InputEvent::Kind::PointerDown:
            case platform::InputEvent::Kind::PointerUp:
            case platform::InputEvent::Kind::PointerMove:
                return point(w, e.at);
            case platform::InputEvent::Kind::Back:
                return true;
            case platform::InputEvent::Kind::Navigate: {
                int key = -1;
                if (!numberIn(w, key, 0, platform::kNavKeyCount - 1)) return false;
                e.key = static_cast<platform::NavKey>(key);
                return true;
            }
            case platform::InputEvent::Kind::Shortcut: {
                int symbol = -1;
                // The range is checked before the cast to char, so a number such as 300 cannot
                // wrap round to a valid symbol.
                if (!numberIn(w, symbol, 0, 127) ||
                    !platform::IsShortcutSymbol(static_cast<char>(symbol)))
                    return false;
                e.symbol = static_cast<char>(symbol);
                return true;
            }
            case platform::InputEvent::Kind::Command:
                return command(w, e.args);
            case platform::InputEvent::Kind::Touches: {
                std::size_t n = 0;
                // The count is limited before resize, so a huge number in the text cannot ask for
                // a huge block of memory.
                if (!numberIn(w, n, std::size_t(0), MatchRecord::MAX_TOUCHES)) return false;
                e.points.resize(n);
                for (platform::Vec2& p : e.points) {
                    if (!point(w, p)) return false;
                }
                return true;
            }
        }
        // Reached only if the kind matches none of the cases above.
        return false;
    }

    // The engine's clock as a run can leave it when a match scene starts.
    bool clock(Words& w, platform::EngineClock& c) {
        // The longest step a frame may take, turned from ticks into seconds.
        constexpr double longest =
            double(MatchRecord::MAX_FRAME_TICKS) / double(platform::kFrameTicksPerSecond);
        // Game time runs at most at the rush speed, 6. That is why deltaTime below may be six
        // times as long as unscaledDeltaTime.
        constexpr double fastest = double(RUSH_GAMESPEED);
        platform::Time& t = c.time;
        // && reads from left to right, so the numbers are taken in the order FormatRecordHeader
        // writes them. Swapping two lines would put values into the wrong fields.
        return numberIn(w, t.frameCount, 0LL, MatchRecord::MAX_CLOCK_FRAMES) &&
               numberIn(w, t.time, 0.0, MatchRecord::MAX_CLOCK_SECONDS) &&
               numberIn(w, t.realTime, 0.0, MatchRecord::MAX_CLOCK_SECONDS) &&
               numberIn(w, t.timeScale, 0.0f, float(fastest)) &&
               numberIn(w, t.deltaTime, 0.0, longest * fastest) &&
               numberIn(w, t.unscaledDeltaTime, 0.0, longest) &&
               // Fixed steps leave at most one step (less a rounding) waiting.
               numberIn(w, c.fixedAccumulator, -1e-6, platform::Time::fixedDeltaTime);
    }

    bool seatLine(Words& w, MatchRecord& r) {
        int seat = -1;
        std::string who;
        if (!numberIn(w, seat, 0, MAX_PLAYER - 1)) return bad("the seat is out of range");
        // Seats may come in any order but only once each; headerComplete later makes sure that
        // none is left out.
        if (seatSeen_[std::size_t(seat)]) return bad("seat " + std::to_string(seat) + " twice");
        seatSeen_[std::size_t(seat)] = true;
        RecordedSeat& s = r.seats[std::size_t(seat)];
        const std::string at = "seat " + std::to_string(seat) + ": ";
        // All four parts are read first, so a missing or misspelt one gets the general message,
        // and the checks below can name the seat.
        if (!w.next(s.name) || !w.next(who) || (who != "bot" && who != "person") ||
            !number(w, s.characterType) || !number(w, s.level)) {
            return bad("a seat is a name, person or bot, a character type and a level");
        }
        if (s.name.size() > MatchRecord::MAX_TEXT_BYTES || !IsPlainText(s.name)) {
            return bad(at + "the name is no short printable text");
        }
        if (s.characterType < 0 || s.characterType >= AVAILABLE_CHARACTER) {
            return bad(at + "the character type is outside 0-" +
                       std::to_string(AVAILABLE_CHARACTER - 1));
        }
        if (s.level < 0 || s.level >= MAX_CHARACTER_LEVEL) {
            return bad(at + "the level is outside 0-" + std::to_string(MAX_CHARACTER_LEVEL - 1));
        }
        s.bot = who == "bot";
        return true;
    }

    // Each item once, all of them before the body.
    bool firstTime(const std::string& key) {
        for (std::size_t i = 0; i < kHeaderItems.size(); ++i) {
            // Keys not in kHeaderItems pass freely. "seat", "touch", "command" and "queued" rely
            // on this to appear more than once.
            if (kHeaderItems[i] != key) continue;
            if (itemSeen_[i]) return bad("'" + key + "' twice");
            itemSeen_[i] = true;
        }
        return true;
    }
    // Only the listed items and the seats are required. "cpu", "duels", "rush", "meter" and
    // "handoff" may be missing, and the record then keeps its default values for them.
    bool headerComplete() {
        for (std::size_t i = 0; i < kHeaderItems.size(); ++i) {
            if (!itemSeen_[i])
                return bad("the header has no '" + std::string(kHeaderItems[i]) + "'");
        }
        for (std::size_t s = 0; s < seatSeen_.size(); ++s) {
            if (!seatSeen_[s]) return bad("the header has no seat " + std::to_string(s));
        }
        return true;
    }

    bool headerLine(const std::string& key, Words& w, MatchRecord& r, bool& inBody) {
        if (!firstTime(key)) return false;
        if (key == "game") {
            if (!text(w, r.gameVersion, true)) return bad("the game's version is missing or odd");
        } else if (key == "content") {
            if (!text(w, r.contentHash, true)) return bad("the content's hash is missing or odd");
        } else if (key == "seed") {
            if (!number(w, r.seed)) return bad("the seed is not a whole number");
        } else if (key == "map") {
            if (!number(w, r.mapIndex) || r.mapIndex < 0 || !text(w, r.mapName, false)) {
                return bad("the map is not an index and a name");
            }
        } else if (key == "campaign") {
            if (!flag(w, r.isCampaign)) return bad("campaign is not 0 or 1");
        } else if (key == "owner") {
            // -1 is allowed besides the seats 0 to 3.
            if (!numberIn(w, r.playerIdTurn, -1, MAX_PLAYER - 1))
                return bad("the owner's seat is out of range");
        } else if (key == "ai") {
            if (!numberIn(w, r.aiDifficulty, MIN_AI_DIFFICULTY, MAX_AI_DIFFICULTY)) {
                return bad("the computer's difficulty is not " + std::to_string(MIN_AI_DIFFICULTY) +
                           "-" + std::to_string(MAX_AI_DIFFICULTY));
            }
        } else if (key == "speed") {
            if (!numberIn(w, r.initialGameSpeed, MIN_GAMESPEED, MAX_GAMESPEED)) {
                return bad("the game speed is not " + std::to_string(MIN_GAMESPEED) + "-" +
                           std::to_string(MAX_GAMESPEED));
            }
        } else if (key == "cpu") {
            // Takes one number for each entry of aiLevels, in seat order as the header writer puts
            // them.
            for (int& level : r.aiLevels) {
                if (!number(w, level) || level < 0 || level >= AI_LEVEL_COUNT)
                    return bad("the computer seats' strengths are four numbers from 0 to 2");
            }
        } else if (key == "duels") {
            if (!numberIn(w, r.duelDifficulty, 0, 1)) return bad("the duels are not 0 or 1");
        } else if (key == "rush") {
            if (!flag(w, r.rushByTap)) return bad("the rush is not 0 or 1");
        } else if (key == "meter") {
            if (!flag(w, r.meterAtNormalSpeed)) return bad("the meter is not 0 or 1");
        } else if (key == "handoff") {
            if (!flag(w, r.handOffCard)) return bad("the hand-off card is not 0 or 1");
        } else if (key == "seat") {
            return seatLine(w, r);
        } else if (key == "clock") {
            if (!clock(w, r.clock)) return bad("the clock is not seven numbers in range");
        } else if (key == "pointer") {
            platform::Input::State& in = r.input;
            if (!flag(w, in.held) || !flag(w, in.pressed) || !flag(w, in.released) ||
                !flag(w, in.back) || !point(w, in.position)) {
                return bad("the pointer is four flags and a position");
            }
        } else if (key == "keys") {
            // Five flags in older records, seven since Tab and Shift+Tab move the focus.
            for (std::size_t i = 0; i < r.input.nav.size(); ++i) {
                // A line may end exactly at this point, and the remaining keys keep their
                // defaults. Six flags are refused, because the seventh is then missing.
                if (int(i) == platform::kFirstNavKeyCount && w.atEnd()) break;
                if (!flag(w, r.input.nav[i])) return bad("the keys are five or seven flags");
            }
        } else if (key == "touch") {
            platform::Vec2 p;
            // The limit is tested before the point is read, so the list cannot grow past
            // MAX_TOUCHES.
            if (r.input.touches.size() >= MatchRecord::MAX_TOUCHES || !point(w, p)) {
                return bad("a touch is a position");
            }
            r.input.touches.push_back(p);
        } else if (key == "command") {
            platform::CommandArgs args{};
            if (r.input.commands.size() >= 1000 || !command(w, args)) return bad("not a command");
            r.input.commands.push_back(args);
        } else if (key == "queued") {
            platform::InputEvent e;
            if (r.input.queued.size() >= MatchRecord::MAX_QUEUED || !event(w, e))
                return bad("not an input event");
            r.input.queued.push_back(std::move(e));
        } else if (key == "body") {
            // The header must be complete before the switch, as no header item is accepted after
            // it.
            if (!headerComplete()) return false;
            inBody = true;
        } else {
            // The key is raw text from the record, so only a printable excerpt goes into the
            // message.
            return bad("unknown item '" + PrintableExcerpt(key) + "'");
        }
        return true;
    }

    // Adds one body item to the end of `r`, and checks it against what `r` already holds. That
    // lets runBody continue a record that has frames and inputs.
    bool bodyLine(const std::string& key, Words& w, MatchRecord& r) {
        if (key == "f") {
            std::int64_t ticks = 0;
            long long count = 0;
            // A run needs at least one frame, while a step of 0 ticks is allowed.
            if (!numberIn(w, ticks, std::int64_t(0), MatchRecord::MAX_FRAME_TICKS) ||
                !number(w, count) || count < 1) {
                return bad("frames are a step in ticks and a count");
            }
            // Compares with the room left instead of adding, since a huge count could overflow the
            // sum.
            if (count > MatchRecord::MAX_FRAMES - r.frames()) return bad("too many frames");
            // Unfolds a run: "f 100 3" adds three steps of 100 ticks.
            r.frameTicks.insert(r.frameTicks.end(), std::size_t(count), ticks);
        } else if (key == "i") {
            RecordedInput in;
            if (!number(w, in.frame) || in.frame < 1 || !event(w, in.event)) {
                return bad("an input is a frame and an event");
            }
            // Inputs of the same frame are fine and keep their order; only an earlier frame is
            // refused.
            if (!r.inputs.empty() && in.frame < r.inputs.back().frame) {
                return bad("inputs go back in time");
            }
            // An input may belong to the frame after the last one that ran, hence the + 1.
            if (in.frame > MatchRecord::MAX_FRAMES + 1) return bad("an input past the last frame");
            // A pointer that moved every frame of a day, and pressed as often: no more.
            if (r.inputs.size() >= std::size_t(2 * MatchRecord::MAX_FRAMES))
                return bad("too many inputs");
            r.inputs.push_back(std::move(in));
        } else if (key == "finished") {
            // 0 means the match was not won, so a value above 0 shows that the item came before.
            if (r.finishedFrame > 0) return bad("'finished' twice");
            if (!numberIn(w, r.finishedFrame, 1LL, MatchRecord::MAX_FRAMES)) {
                return bad("finished takes a frame");
            }
        } else {
            return bad("unknown item '" + PrintableExcerpt(key) + "'");
        }
        return true;
    }

    std::string_view text_;
    // The caller's string, written only when something fails.
    std::string& error_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    std::array<bool, kHeaderItems.size()> itemSeen_{};
    std::array<bool, MAX_PLAYER> seatSeen_{};
};

}  // namespace

// Cuts the record back to its first `keep` frames. With keep = 100, an input at frame 100 stays,
// one at 101 goes, and a win at frame 120 is forgotten. A negative value counts as 0.
void MatchRecord::truncate(long long keep) {
    if (keep < 0) keep = 0;
    if (keep < frames()) frameTicks.resize(std::size_t(keep));
    std::erase_if(inputs, [&](const RecordedInput& in) { return in.frame > keep; });
    if (finishedFrame > keep) finishedFrame = 0;
}

// Writes the items in a fixed order and ends with "body", so body text can be added directly after
// it. The output must stay readable by headerLine.
std::string FormatRecordHeader(const MatchRecord& r) {
    std::string out;
    out += kMagic;
    out += ' ';
    AppendNumber(out, MatchRecord::FORMAT_VERSION);
    out += "\ngame ";
    AppendWord(out, r.gameVersion);
    out += "\ncontent ";
    AppendWord(out, r.contentHash);
    out += "\nseed ";
    AppendNumber(out, r.seed);
    out += "\nmap ";
    AppendNumber(out, r.mapIndex);
    out += ' ';
    // Quoted even when plain, unlike the version and the hash, because the parser reads this name
    // without treating a dash as empty.
    AppendQuoted(out, r.mapName);
    out += "\ncampaign ";
    out += r.isCampaign ? '1' : '0';
    out += "\nowner ";
    AppendNumber(out, r.playerIdTurn);
    out += "\nai ";
    AppendNumber(out, r.aiDifficulty);
    out += "\nspeed ";
    AppendNumber(out, r.initialGameSpeed);
    out += '\n';
    // Only a match with a seat of another strength says so: a record of the game's own rules
    // reads as it always did.
    if (std::any_of(r.aiLevels.begin(), r.aiLevels.end(),
                    [](int level) { return level != int(AILevel::Normal); })) {
        out += "cpu";
        for (int level : r.aiLevels) {
            out += ' ';
            AppendNumber(out, level);
        }
        out += '\n';
    }
    for (std::size_t i = 0; i < r.seats.size(); ++i) {
        const RecordedSeat& s = r.seats[i];
        out += "seat ";
        AppendNumber(out, i);
        out += ' ';
        AppendQuoted(out, s.name);
        out += s.bot ? " bot " : " person ";
        AppendNumber(out, s.characterType);
        out += ' ';
        AppendNumber(out, s.level);
        out += '\n';
    }
    // After the seats, so the lines before it are where older records have them.
    out += "duels ";
    AppendNumber(out, r.duelDifficulty);
    out += '\n';
    // Written only when not the rules' way, so such records read as they always did.
    if (r.rushByTap) out += "rush 1\n";
    if (r.meterAtNormalSpeed) out += "meter 1\n";
    if (r.handOffCard) out += "handoff 1\n";
    const platform::Time& t = r.clock.time;
    out += "clock ";
    AppendNumber(out, t.frameCount);
    for (double d : {t.time, t.realTime}) {
        out += ' ';
        AppendNumber(out, d);
    }
    out += ' ';
    // timeScale is a float and is written as one. Widened to double, its shortest text could need
    // many more digits.
    AppendNumber(out, t.timeScale);
    for (double d : {t.deltaTime, t.unscaledDeltaTime, r.clock.fixedAccumulator}) {
        out += ' ';
        AppendNumber(out, d);
    }
    const platform::Input::State& in = r.input;
    out += "\npointer ";
    // Each flag brings its own space after it, so the position can follow directly.
    for (bool b : {in.held, in.pressed, in.released, in.back}) {
        out += b ? '1' : '0';
        out += ' ';
    }
    AppendNumber(out, in.position.x);
    out += ' ';
    AppendNumber(out, in.position.y);
    out += "\nkeys";
    for (bool k : in.nav) out += k ? " 1" : " 0";
    out += '\n';
    for (platform::Vec2 p : in.touches) {
        out += "touch";
        AppendPoint(out, p);
        out += '\n';
    }
    for (const platform::CommandArgs& c : in.commands) {
        out += "command";
        AppendCommand(out, c);
        out += '\n';
    }
    for (const platform::InputEvent& e : in.queued) {
        out += "queued ";
        AppendEvent(out, e);
        out += '\n';
    }
    out += "body\n";
    return out;
}

// Puts the frames and inputs back into playing order and lets RecordBodyWriter fold equal steps
// into runs.
std::string FormatRecordBody(const MatchRecord& r) {
    RecordBodyWriter w;
    std::size_t next = 0;
    // Frames count from 1 and frameTicks from 0, hence f - 1 below. Inputs go in front of the
    // frame they belong to. Five steps of 100 with an input at frame 3 give "f 100 2", the input,
    // then "f 100 3".
    for (long long f = 1; f <= r.frames(); ++f) {
        while (next < r.inputs.size() && r.inputs[next].frame <= f) w.input(r.inputs[next++]);
        w.frame(r.frameTicks[std::size_t(f - 1)]);
    }
    while (next < r.inputs.size()) w.input(r.inputs[next++]);
    // Comes after any inputs left over beyond the last frame.
    if (r.finishedFrame > 0) w.finished(r.finishedFrame);
    return w.take();
}

std::optional<MatchRecord> ParseRecord(std::string_view text, std::string& error) {
    return Parser(text, error).run();
}

bool ParseRecordBody(std::string_view lines, MatchRecord& record, std::string& error) {
    return Parser(lines, error).runBody(record);
}

// Writes the open run of equal steps, if there is one. The methods that add other text call it
// first, so that frames and inputs keep their order.
void RecordBodyWriter::closeRun() {
    if (runCount_ == 0) return;
    // Frame text now follows the last input, so that input can no longer be replaced.
    lastInputAt_ = std::string::npos;
    pending_ += "f ";
    AppendNumber(pending_, runTicks_);
    pending_ += ' ';
    AppendNumber(pending_, runCount_);
    pending_ += '\n';
    runCount_ = 0;
}

void RecordBodyWriter::frame(std::int64_t ticks) {
    // Steps of 5, 5 and 7 ticks write "f 5 2" here on the third call and open a new run for 7.
    if (runCount_ > 0 && ticks != runTicks_) closeRun();
    runTicks_ = ticks;
    ++runCount_;
}

void RecordBodyWriter::input(const RecordedInput& in) {
    closeRun();
    // Must come after closeRun, which may add text and clears the offset. It marks where this
    // input's line starts.
    lastInputAt_ = pending_.size();
    pending_ += "i ";
    AppendNumber(pending_, in.frame);
    pending_ += ' ';
    AppendEvent(pending_, in.event);
    pending_ += '\n';
}

// Swaps the input written last for another one. It returns false and changes nothing if frames
// have followed it, if something else was written or if the text was taken; the caller can then
// add the input as a new one.
bool RecordBodyWriter::replaceLastInput(const RecordedInput& in) {
    if (runCount_ > 0 || lastInputAt_ == std::string::npos) return false;
    // Cuts the old line off the end. This works only because nothing stands behind it; input then
    // sets the offset again.
    pending_.resize(lastInputAt_);
    input(in);
    return true;
}

void RecordBodyWriter::finished(long long frame) {
    closeRun();
    lastInputAt_ = std::string::npos;
    pending_ += "finished ";
    AppendNumber(pending_, frame);
    pending_ += '\n';
}

// Closes the open run so that the text handed out ends on a whole line. A run split this way reads
// back the same: "f 5 2" and "f 5 3" give five steps of 5.
std::string RecordBodyWriter::take() {
    closeRun();
    // The text the offset pointed into is about to leave, so it must not be used again.
    lastInputAt_ = std::string::npos;
    // Leaves pending_ empty, ready for the next piece.
    return std::exchange(pending_, {});
}

// Returns the reason as a sentence for the player, or an empty string when version and content
// both match exactly. The version is compared first, so its message wins if both differ.
std::string RecordRefusal(const MatchRecord& record, std::string_view gameVersion,
                          std::string_view contentHash) {
    if (record.gameVersion != gameVersion) {
        return "This match was played with Marble Trail " + PrintableExcerpt(record.gameVersion) +
               " and cannot be played with this version (" + std::string(gameVersion) + ").";
    }
    if (record.contentHash != contentHash) {
        return "This match was played with other game content and cannot be played with this "
               "content.";
    }
    return {};
}

}  // namespace mt
