#include "core/MatchRecord.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/FrameTicks.h"

namespace mt {

namespace {

constexpr std::string_view kMagic = "marbletrail-record";
// More touches than any screen reports: a line asking for more is not a record's.
constexpr std::size_t kMaxTouches = 32;
// The largest number a command may carry either side of zero.
constexpr std::int32_t kMaxCommandArg = 1000000;
// A frame step longer than this is not one the game steps.
constexpr std::int64_t kMaxFrameTicks = 10 * platform::kFrameTicksPerSecond;

template <class T>
void AppendNumber(std::string& out, T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc() ? end : buf);
}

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
            AppendNumber(out, static_cast<int>(e.symbol));
            break;
        case platform::InputEvent::Kind::Touches:
            out += ' ';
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
    Words(std::string_view line) : line_(line) {}

    bool next(std::string& word) {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
        if (pos_ >= line_.size()) return false;
        word.clear();
        quoted_ = line_[pos_] == '"';
        if (!quoted_) {
            while (pos_ < line_.size() && line_[pos_] != ' ') word += line_[pos_++];
            return true;
        }
        ++pos_;
        while (pos_ < line_.size() && line_[pos_] != '"') {
            char c = line_[pos_++];
            if (c == '\\' && pos_ < line_.size()) {
                char e = line_[pos_++];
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
    bool atEnd() {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
        return pos_ >= line_.size();
    }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool quoted_ = false;
};

class Parser {
public:
    Parser(std::string_view text, std::string& error) : text_(text), error_(error) {}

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
            bool ok = inBody ? bodyLine(key, w, r) : headerLine(key, w, r, inBody);
            if (!ok) return std::nullopt;
            if (!w.atEnd()) return fail("more on the line than its item holds");
        }
        if (!inBody) return fail("the record ends before its body");
        return r;
    }

private:
    bool nextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        ++lineNumber_;
        return true;
    }

    std::nullopt_t fail(const std::string& what) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + what;
        return std::nullopt;
    }
    bool bad(const std::string& what) {
        fail(what);
        return false;
    }

    template <class T>
    bool number(Words& w, T& out) {
        std::string word;
        if (!w.next(word)) return false;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        return ec == std::errc() && end == word.data() + word.size();
    }
    bool flag(Words& w, bool& out) {
        int v = 0;
        if (!number(w, v) || (v != 0 && v != 1)) return false;
        out = v == 1;
        return true;
    }
    bool point(Words& w, platform::Vec2& p) { return number(w, p.x) && number(w, p.y); }

    bool header(std::string_view line) {
        Words w(line);
        std::string magic;
        int format = 0;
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
        if (out == "-" && !w.quoted()) out.clear();
        return true;
    }

    // A command's numbers: small whole numbers; what they mean the game checks where it reads
    // them.
    bool command(Words& w, platform::CommandArgs& args) {
        for (std::int32_t& a : args) {
            if (!number(w, a) || a < -kMaxCommandArg || a > kMaxCommandArg) return false;
        }
        return true;
    }

    bool event(Words& w, platform::InputEvent& e) {
        std::string kind;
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
                if (!number(w, key) || key < 0 || key >= platform::kNavKeyCount) return false;
                e.key = static_cast<platform::NavKey>(key);
                return true;
            }
            case platform::InputEvent::Kind::Shortcut: {
                int symbol = -1;
                if (!number(w, symbol) || symbol < 0 || symbol > 127 ||
                    !platform::IsShortcutSymbol(static_cast<char>(symbol)))
                    return false;
                e.symbol = static_cast<char>(symbol);
                return true;
            }
            case platform::InputEvent::Kind::Command:
                return command(w, e.args);
            case platform::InputEvent::Kind::Touches: {
                std::size_t n = 0;
                if (!number(w, n) || n > kMaxTouches) return false;
                e.points.resize(n);
                for (platform::Vec2& p : e.points) {
                    if (!point(w, p)) return false;
                }
                return true;
            }
        }
        return false;
    }

    bool headerLine(const std::string& key, Words& w, MatchRecord& r, bool& inBody) {
        if (key == "game") {
            if (!word(w, r.gameVersion)) return bad("the game's version is missing");
        } else if (key == "content") {
            if (!word(w, r.contentHash)) return bad("the content's hash is missing");
        } else if (key == "seed") {
            if (!number(w, r.seed)) return bad("the seed is not a whole number");
        } else if (key == "map") {
            if (!number(w, r.mapIndex) || r.mapIndex < 0 || !w.next(r.mapName)) {
                return bad("the map is not an index and a name");
            }
        } else if (key == "campaign") {
            if (!flag(w, r.isCampaign)) return bad("campaign is not 0 or 1");
        } else if (key == "owner") {
            if (!number(w, r.playerIdTurn) || r.playerIdTurn < -1 || r.playerIdTurn >= MAX_PLAYER)
                return bad("the owner's seat is out of range");
        } else if (key == "ai") {
            if (!number(w, r.aiDifficulty)) return bad("the computer's difficulty is not a number");
        } else if (key == "speed") {
            if (!number(w, r.initialGameSpeed)) return bad("the game speed is not a number");
        } else if (key == "cpu") {
            for (int& level : r.aiLevels) {
                if (!number(w, level) || level < 0 || level >= AI_LEVEL_COUNT)
                    return bad("the computer seats' strengths are four numbers from 0 to 2");
            }
        } else if (key == "seat") {
            int seat = -1;
            std::string who;
            if (!number(w, seat) || seat < 0 || seat >= MAX_PLAYER) {
                return bad("the seat is out of range");
            }
            RecordedSeat& s = r.seats[std::size_t(seat)];
            if (!w.next(s.name) || !w.next(who) || (who != "bot" && who != "person") ||
                !number(w, s.characterType) || s.characterType < -1 || !number(w, s.level)) {
                return bad("a seat is a name, person or bot, a character type and a level");
            }
            s.bot = who == "bot";
        } else if (key == "clock") {
            platform::Time& t = r.clock.time;
            if (!number(w, t.frameCount) || !number(w, t.time) || !number(w, t.realTime) ||
                !number(w, t.timeScale) || !number(w, t.deltaTime) ||
                !number(w, t.unscaledDeltaTime) || !number(w, r.clock.fixedAccumulator)) {
                return bad("the clock is not seven numbers");
            }
        } else if (key == "pointer") {
            platform::Input::State& in = r.input;
            if (!flag(w, in.held) || !flag(w, in.pressed) || !flag(w, in.released) ||
                !flag(w, in.back) || !point(w, in.position)) {
                return bad("the pointer is four flags and a position");
            }
        } else if (key == "keys") {
            for (bool& k : r.input.nav) {
                if (!flag(w, k)) return bad("the keys are five flags");
            }
        } else if (key == "touch") {
            platform::Vec2 p;
            if (r.input.touches.size() >= kMaxTouches || !point(w, p)) {
                return bad("a touch is a position");
            }
            r.input.touches.push_back(p);
        } else if (key == "command") {
            platform::CommandArgs args{};
            if (r.input.commands.size() >= 1000 || !command(w, args)) return bad("not a command");
            r.input.commands.push_back(args);
        } else if (key == "queued") {
            platform::InputEvent e;
            if (r.input.queued.size() >= 1000 || !event(w, e)) return bad("not an input event");
            r.input.queued.push_back(std::move(e));
        } else if (key == "body") {
            inBody = true;
        } else {
            return bad("unknown item '" + key + "'");
        }
        return true;
    }

    bool bodyLine(const std::string& key, Words& w, MatchRecord& r) {
        if (key == "f") {
            std::int64_t ticks = 0;
            long long count = 0;
            if (!number(w, ticks) || ticks < 0 || ticks > kMaxFrameTicks || !number(w, count) ||
                count < 1) {
                return bad("frames are a step in ticks and a count");
            }
            if (count > MatchRecord::MAX_FRAMES - r.frames()) return bad("too many frames");
            r.frameTicks.insert(r.frameTicks.end(), std::size_t(count), ticks);
        } else if (key == "i") {
            RecordedInput in;
            if (!number(w, in.frame) || in.frame < 1 || !event(w, in.event)) {
                return bad("an input is a frame and an event");
            }
            if (!r.inputs.empty() && in.frame < r.inputs.back().frame) {
                return bad("inputs go back in time");
            }
            if (in.frame > MatchRecord::MAX_FRAMES + 1) return bad("an input past the last frame");
            // A pointer that moved every frame of a day, and pressed as often: no more.
            if (r.inputs.size() >= std::size_t(2 * MatchRecord::MAX_FRAMES))
                return bad("too many inputs");
            r.inputs.push_back(std::move(in));
        } else if (key == "finished") {
            if (!number(w, r.finishedFrame) || r.finishedFrame < 0) {
                return bad("finished takes a frame");
            }
        } else {
            return bad("unknown item '" + key + "'");
        }
        return true;
    }

    std::string_view text_;
    std::string& error_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

}  // namespace

void MatchRecord::truncate(long long keep) {
    if (keep < 0) keep = 0;
    if (keep < frames()) frameTicks.resize(std::size_t(keep));
    std::erase_if(inputs, [&](const RecordedInput& in) { return in.frame > keep; });
    if (finishedFrame > keep) finishedFrame = 0;
}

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
    const platform::Time& t = r.clock.time;
    out += "clock ";
    AppendNumber(out, t.frameCount);
    for (double d : {t.time, t.realTime}) {
        out += ' ';
        AppendNumber(out, d);
    }
    out += ' ';
    AppendNumber(out, t.timeScale);
    for (double d : {t.deltaTime, t.unscaledDeltaTime, r.clock.fixedAccumulator}) {
        out += ' ';
        AppendNumber(out, d);
    }
    const platform::Input::State& in = r.input;
    out += "\npointer ";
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

std::string FormatRecordBody(const MatchRecord& r) {
    RecordBodyWriter w;
    std::size_t next = 0;
    for (long long f = 1; f <= r.frames(); ++f) {
        while (next < r.inputs.size() && r.inputs[next].frame <= f) w.input(r.inputs[next++]);
        w.frame(r.frameTicks[std::size_t(f - 1)]);
    }
    while (next < r.inputs.size()) w.input(r.inputs[next++]);
    if (r.finishedFrame > 0) w.finished(r.finishedFrame);
    return w.take();
}

std::optional<MatchRecord> ParseRecord(std::string_view text, std::string& error) {
    return Parser(text, error).run();
}

void RecordBodyWriter::closeRun() {
    if (runCount_ == 0) return;
    lastInputAt_ = std::string::npos;
    pending_ += "f ";
    AppendNumber(pending_, runTicks_);
    pending_ += ' ';
    AppendNumber(pending_, runCount_);
    pending_ += '\n';
    runCount_ = 0;
}

void RecordBodyWriter::frame(std::int64_t ticks) {
    if (runCount_ > 0 && ticks != runTicks_) closeRun();
    runTicks_ = ticks;
    ++runCount_;
}

void RecordBodyWriter::input(const RecordedInput& in) {
    closeRun();
    lastInputAt_ = pending_.size();
    pending_ += "i ";
    AppendNumber(pending_, in.frame);
    pending_ += ' ';
    AppendEvent(pending_, in.event);
    pending_ += '\n';
}

bool RecordBodyWriter::replaceLastInput(const RecordedInput& in) {
    if (runCount_ > 0 || lastInputAt_ == std::string::npos) return false;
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

std::string RecordBodyWriter::take() {
    closeRun();
    lastInputAt_ = std::string::npos;
    return std::exchange(pending_, {});
}

std::string RecordRefusal(const MatchRecord& record, std::string_view gameVersion,
                          std::string_view contentHash) {
    if (record.gameVersion != gameVersion) {
        return "This match was played with Marble Trail " + record.gameVersion +
               " and cannot be played with this version (" + std::string(gameVersion) + ").";
    }
    if (record.contentHash != contentHash) {
        return "This match was played with other game content and cannot be played with this "
               "content.";
    }
    return {};
}

}  // namespace mt
