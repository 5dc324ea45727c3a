/*
 * Turns a network message into text and back. The first line holds a protocol word, a version, a
 * kind and that kind's fields; the lines after it carry a record's header, its body lines or a
 * lobby's names. FormatNetMessage writes without checking ranges, while ParseNetMessage has a
 * Reader check the first line, then the fields, then the payload, stopping at the first problem.
 * The payload checks use the kind, frame and seats read before them, so that order matters. Both
 * directions share the kind table and CleanNetName.
 */
#include "core/NetMessage.h"

#include <charconv>
#include <system_error>

namespace mt {

namespace {

constexpr std::string_view kProtocol = "mtnet";
// Applied when writing and when reading: a longer reason is cut, not refused.
constexpr std::size_t kMaxReason = 200;

struct KindName {
    NetMessage::Kind kind;
    std::string_view name;
};
// Read in both directions, by NameOf to write and by Reader::run to parse. A kind left out here
// would go out as "bye" and could not be read under its own name.
constexpr KindName kKinds[] = {
    {NetMessage::Kind::Hello, "hello"},   {NetMessage::Kind::Welcome, "welcome"},
    {NetMessage::Kind::Refuse, "refuse"}, {NetMessage::Kind::Start, "start"},
    {NetMessage::Kind::Input, "input"},   {NetMessage::Kind::Frames, "frames"},
    {NetMessage::Kind::Hash, "hash"},     {NetMessage::Kind::Desync, "desync"},
    {NetMessage::Kind::Pings, "pings"},   {NetMessage::Kind::Wait, "wait"},
    {NetMessage::Kind::Bye, "bye"},       {NetMessage::Kind::Lobby, "lobby"},
    {NetMessage::Kind::Pick, "pick"},
};

std::string_view NameOf(NetMessage::Kind kind) {
    for (const KindName& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "bye";
}

// Space to tilde. The newline is outside this range, so callers that accept several lines test for
// it separately.
bool Printable(char c) {
    return c >= 0x20 && c < 0x7f;
}

// Plain words of the first line, and what is left of it.
class Line {
public:
    // Keeps only a view, so the words it hands out point into the caller's bytes and last no
    // longer than they do.
    explicit Line(std::string_view line) : rest_(line) {}
    // Runs of spaces count as one gap. The space after the word stays in rest_ and is skipped by
    // the next call.
    bool word(std::string_view& out) {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        if (rest_.empty()) return false;
        const std::size_t end = std::min(rest_.find(' '), rest_.size());
        out = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return true;
    }
    // The whole word must be the number: "12x" fails on the leftover x, and a value too large for
    // T fails through ec. The word is used up even when this returns false.
    template <class T>
    bool number(T& out) {
        std::string_view w;
        if (!word(w)) return false;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        return ec == std::errc() && end == w.data() + w.size();
    }
    // Skips leading spaces only; trailing ones stay, which is how a name ending in a space gets
    // noticed.
    std::string_view rest() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        return rest_;
    }
    bool atEnd() { return rest().empty(); }

private:
    std::string_view rest_;
};

// A version, a content hash or a token: one plain printable word.
bool PlainWord(std::string_view w, std::size_t most) {
    if (w.empty() || w.size() > most) return false;
    for (char c : w) {
        if (!Printable(c) || c == ' ' || c == '"' || c == '\\') return false;
    }
    return true;
}

bool JoinCode(std::string_view w) {
    if (w.size() != NetMessage::CODE_LENGTH) return false;
    for (char c : w) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Upper-case digits are refused, so a token has one spelling only.
bool HexToken(std::string_view w) {
    if (w.size() != NetMessage::TOKEN_LENGTH) return false;
    for (char c : w) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Puts the separating space before the number, so calls can follow one another. The buffer is
// ample for a 64-bit integer, which needs at most 20 characters.
template <class T>
void Append(std::string& out, T value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out += ' ';
    out.append(buf, ec == std::errc() ? end : buf);
}

// Good for one run over one message. It holds the caller's error string by reference and writes to
// it only on failure.
class Reader {
public:
    Reader(std::string_view bytes, std::string& error) : bytes_(bytes), error_(error) {}

    std::optional<NetMessage> run() {
        // The size is checked first, so the scan below never runs over more than MAX_BYTES.
        if (bytes_.size() > NetMessage::MAX_BYTES) return fail("longer than any message");
        for (char c : bytes_) {
            if (c != '\n' && !Printable(c)) return fail("not text");
        }
        // Without a newline find gives npos, which min turns into the full size: the whole message
        // is then the first line and the body is empty. "bye" with or without a final newline
        // therefore reads the same.
        const std::size_t eol = std::min(bytes_.find('\n'), bytes_.size());
        const std::string_view first = bytes_.substr(0, eol);
        const std::string_view body = eol < bytes_.size() ? bytes_.substr(eol + 1) : "";
        Line line(first);
        std::string_view protocol, kind;
        int version = 0;
        if (!line.word(protocol) || protocol != kProtocol || !line.number(version))
            return fail("not a message of this game");
        // Compared before the kind is looked up, so a peer with another protocol is told about the
        // version and not about an unknown kind.
        if (version != NetMessage::PROTOCOL_VERSION)
            return fail("a message of protocol " + std::to_string(version) + "; this game speaks " +
                        std::to_string(NetMessage::PROTOCOL_VERSION));
        if (!line.word(kind)) return fail("the message has no kind");
        NetMessage m;
        bool known = false;
        for (const KindName& k : kKinds) {
            if (k.name == kind) {
                m.kind = k.kind;
                known = true;
            }
        }
        if (!known) return fail("unknown kind '" + std::string(kind.substr(0, 16)) + "'");
        if (!fields(line, m)) return std::nullopt;
        // rest() does not use up what it returns, so atEnd() would still see the name or reason
        // and refuse a good message.
        if (m.kind == NetMessage::Kind::Hello || m.kind == NetMessage::Kind::Refuse) {
            // Their last field is the rest of the line.
        } else if (!line.atEnd()) {
            return fail("more on the first line than its kind holds");
        }
        if (!payload(body, m)) return std::nullopt;
        return m;
    }

private:
    std::nullopt_t fail(const std::string& what) {
        error_ = what;
        return std::nullopt;
    }
    // The bool twin of fail(), for the steps that run() calls; run() then returns nullopt with the
    // error already set.
    bool bad(const std::string& what) {
        error_ = what;
        return false;
    }

    // Each number is read before its range is tested, and the || chain stops at the first failure.
    // On false m may be half filled; run() drops it.
    bool fields(Line& line, NetMessage& m) {
        using K = NetMessage::Kind;
        std::string_view w;
        switch (m.kind) {
            case K::Hello: {
                std::string_view game, content, token, code;
                if (!line.word(game) || !PlainWord(game, 32) || !line.word(content) ||
                    !PlainWord(content, 64) || !line.word(token) || !line.number(m.frame) ||
                    m.frame < 0 || m.frame > MatchRecord::MAX_FRAMES || !line.word(code))
                    return bad(
                        "a hello is the game's version, the content's hash, a token, the frames "
                        "it has, a join code and a name");
                // A lone "-" stands for no token or no code and is stored as an empty string.
                if (token != "-" && !HexToken(token)) return bad("the token is not a token");
                if (code != "-" && !JoinCode(code)) return bad("the join code is not a code");
                m.code = code == "-" ? std::string() : std::string(code);
                m.gameVersion = game;
                m.contentHash = content;
                m.token = token == "-" ? std::string() : std::string(token);
                // The name must come through cleaning unchanged. "Ann!" cleans to "Ann", which
                // differs, so it is refused instead of being quietly altered.
                const std::string_view name = line.rest();
                m.name = CleanNetName(name);
                if (name.size() > NetMessage::MAX_NAME || m.name != name || m.name.empty())
                    return bad("the name is empty, too long or has characters a name has not");
                return true;
            }
            case K::Welcome:
                if (!line.number(m.seat) || m.seat < 0 || m.seat >= MAX_PLAYER || !line.word(w) ||
                    !HexToken(w))
                    return bad("a welcome is a seat and a token");
                m.token = w;
                return true;
            case K::Refuse:
                m.reason = line.rest().substr(0, kMaxReason);
                return true;
            case K::Start:
                if (!line.number(m.delay) || m.delay < 1 || m.delay > NetMessage::MAX_DELAY)
                    return bad("the start's delay is out of range");
                return true;
            case K::Input:
            case K::Frames:
                // One more than a record's most frames, so a message can still name the frame
                // after a full record.
                if (!line.number(m.frame) || m.frame < 0 || m.frame > MatchRecord::MAX_FRAMES + 1)
                    return bad("the frame is out of range");
                return true;
            case K::Hash:
                if (!line.number(m.frame) || m.frame < 0 || m.frame > MatchRecord::MAX_FRAMES ||
                    !line.number(m.hash))
                    return bad("a hash is a frame and a number");
                return true;
            case K::Desync:
                // Unlike a welcome or a wait, this also takes seat -1.
                if (!line.number(m.frame) || m.frame < 0 || m.frame > MatchRecord::MAX_FRAMES ||
                    !line.number(m.seat) || m.seat < -1 || m.seat >= MAX_PLAYER)
                    return bad("a desync is a frame and a seat");
                return true;
            case K::Pings:
                for (int& p : m.pings) {
                    if (!line.number(p) || p < -1 || p > 600000)
                        return bad("the pings are four round trips");
                }
                return true;
            case K::Wait:
                if (!line.number(m.seat) || m.seat < 0 || m.seat >= MAX_PLAYER ||
                    !line.number(m.state) || m.state < 1 || m.state > 3)
                    return bad("a wait is a seat and a state");
                return true;
            case K::Bye:
                return true;
            case K::Lobby:
                if (!line.number(m.record.mapIndex) || m.record.mapIndex < 0 ||
                    m.record.mapIndex >= NetMessage::MAX_MAPS)
                    return bad("a lobby is a map and four characters");
                for (RecordedSeat& seat : m.record.seats) {
                    if (!line.number(seat.characterType) || seat.characterType < -1 ||
                        seat.characterType >= AVAILABLE_CHARACTER)
                        return bad("a lobby is a map and four characters");
                    // Derived from the character, as no flag is sent: -1 makes the seat a bot. The
                    // payload step relies on this when it reads the names.
                    seat.bot = seat.characterType < 0;
                }
                return true;
            case K::Pick:
                if (!line.number(m.character) || m.character < 0 ||
                    m.character >= AVAILABLE_CHARACTER)
                    return bad("a pick is a character");
                return true;
        }
        return bad("unknown kind");
    }

    // Must run after fields(), whose kind, frame and seats it tests the lines against.
    bool payload(std::string_view body, NetMessage& m) {
        using K = NetMessage::Kind;
        if (m.kind == K::Lobby) {
            // One name a line, a seat each.
            for (RecordedSeat& seat : m.record.seats) {
                const std::size_t eol = std::min(body.find('\n'), body.size());
                const std::string_view name = body.substr(0, eol);
                // The first three names must each end in a newline; only the last may end with the
                // message. An empty body fails at the first seat.
                if (eol == body.size() && &seat != &m.record.seats.back())
                    return bad("a lobby names four seats");
                body.remove_prefix(std::min(body.size(), eol + 1));
                // "-" means no name only for a seat without a character. For a person it goes on
                // to the checks below and passes as a name, since a dash is allowed in one.
                if (name == "-" && seat.bot) continue;
                seat.name = CleanNetName(name);
                if (seat.bot || name.size() > NetMessage::MAX_NAME || seat.name != name ||
                    seat.name.empty())
                    return bad("a lobby's seat names a person by a name a name cannot be");
            }
            if (!body.empty()) return bad("a lobby names four seats");
            return true;
        }
        const bool carries = m.kind == K::Start || m.kind == K::Input || m.kind == K::Frames;
        if (!carries) {
            if (!body.empty()) return bad("lines after a message that has none");
            return true;
        }
        std::string why;
        if (m.kind == K::Start) {
            auto header = ParseRecord(body, why);
            if (!header) return bad("the match's set-up: " + why);
            // ParseRecord accepts a whole record, but a start may carry only the set-up, so a body
            // with frames, inputs or a finish is refused here.
            if (header->frames() > 0 || !header->inputs.empty() || header->finishedFrame > 0)
                return bad("the match's set-up holds frames");
            m.record = std::move(*header);
            return true;
        }
        if (!ParseRecordBody(body, m.record, why)) return bad("the record's lines: " + why);
        // Holds for both kinds that reach this point, input and frames.
        if (m.record.inputs.size() > NetMessage::MAX_INPUTS) return bad("too many inputs at once");
        if (m.kind == K::Input) {
            if (m.record.frames() > 0 || m.record.finishedFrame > 0)
                return bad("a device sends inputs, not frames");
            for (const RecordedInput& in : m.record.inputs) {
                // The message's frame is the last one its inputs may belong to; an input for
                // exactly that frame is accepted.
                if (in.frame > m.frame) return bad("an input past the horizon it names");
            }
            return true;
        }
        // fields() lets frame 0 through because an input message may name it, but frames count
        // from 1.
        if (m.frame < 1 || m.record.frames() > NetMessage::MAX_FRAMES)
            return bad("frames out of range");
        // The first step belongs to m.frame itself: from frame 100, five steps end at 104. Inputs
        // may then be for 100 to 105, the last being those fed before the next frame. With no
        // steps, last is 99 and only inputs for 100 pass.
        const long long last = m.frame + m.record.frames() - 1;
        for (const RecordedInput& in : m.record.inputs) {
            if (in.frame < m.frame || in.frame > last + 1)
                return bad("an input outside the frames it comes with");
        }
        return true;
    }

    std::string_view bytes_;
    std::string& error_;
};

}  // namespace

// Cuts to MAX_NAME bytes first, then drops other characters, then trims spaces at both ends.
// Cleaning a cleaned name changes nothing, which the Reader's comparison depends on. The result
// can be empty, and the Reader refuses an empty name.
std::string CleanNetName(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, NetMessage::MAX_NAME)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_' || c == '.';
        if (ok) out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

// Fields go out in the order Reader::fields takes them, so the two must change together. Values
// are not checked, so the caller has to keep them in the ranges the Reader accepts.
std::string FormatNetMessage(const NetMessage& m) {
    using K = NetMessage::Kind;
    std::string out(kProtocol);
    Append(out, NetMessage::PROTOCOL_VERSION);
    out += ' ';
    out += NameOf(m.kind);
    switch (m.kind) {
        case K::Hello:
            // An empty token would leave only spaces, which Line skips, and every later field
            // would be read one place early; the "-" holds its place.
            out += ' ' + m.gameVersion + ' ' + m.contentHash + ' ' +
                   (m.token.empty() ? std::string("-") : m.token);
            Append(out, m.frame);
            out += ' ' + (m.code.empty() ? std::string("-") : m.code);
            out += ' ' + CleanNetName(m.name);
            break;
        case K::Welcome:
            Append(out, m.seat);
            out += ' ' + m.token;
            break;
        case K::Refuse:
            out += ' ';
            // A newline in the reason would start a second line, which the Reader refuses for this
            // kind, so unprintable characters become spaces.
            for (char c : m.reason.substr(0, kMaxReason)) out += Printable(c) ? c : ' ';
            break;
        case K::Start:
            Append(out, m.delay);
            out += '\n';
            // Header only: frames or inputs held in the record are not sent with a start.
            out += FormatRecordHeader(m.record);
            return out;
        case K::Input:
            Append(out, m.frame);
            out += '\n';
            out += FormatRecordBody(m.record);
            return out;
        case K::Frames: {
            // The inputs go before the frame they are fed in, as in a record.
            Append(out, m.frame);
            out += '\n';
            RecordBodyWriter w;
            std::size_t next = 0;
            const auto& inputs = m.record.inputs;
            // Step k is for frame m.frame + k, not k + 1 as in a full record. With m.frame 100,
            // inputs for frame 100 are written before step 0 and those for 101 before step 1.
            // Inputs left after the last step follow it.
            for (long long k = 0; k < m.record.frames(); ++k) {
                while (next < inputs.size() && inputs[next].frame <= m.frame + k)
                    w.input(inputs[next++]);
                w.frame(m.record.frameTicks[std::size_t(k)]);
            }
            while (next < inputs.size()) w.input(inputs[next++]);
            if (m.record.finishedFrame > 0) w.finished(m.record.finishedFrame);
            out += w.take();
            return out;
        }
        case K::Hash:
            Append(out, m.frame);
            Append(out, m.hash);
            break;
        case K::Desync:
            Append(out, m.frame);
            Append(out, m.seat);
            break;
        case K::Pings:
            for (int p : m.pings) Append(out, p);
            break;
        case K::Wait:
            Append(out, m.seat);
            Append(out, m.state);
            break;
        case K::Bye:
            break;
        case K::Lobby:
            Append(out, m.record.mapIndex);
            // A bot goes out as -1 whatever type it holds, because the reader tells bots by that
            // value alone.
            for (const RecordedSeat& seat : m.record.seats)
                Append(out, seat.bot ? -1 : seat.characterType);
            // The newline goes before each name, so the last one ends the message without a
            // newline.
            for (const RecordedSeat& seat : m.record.seats)
                out += '\n' + (seat.bot ? std::string("-") : CleanNetName(seat.name));
            break;
        case K::Pick:
            Append(out, m.character);
            break;
    }
    return out;
}

// On success error keeps whatever it held before, so judge by the returned value and not by the
// text.
std::optional<NetMessage> ParseNetMessage(std::string_view bytes, std::string& error) {
    return Reader(bytes, error).run();
}

}  // namespace mt
