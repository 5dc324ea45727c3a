/*
 * Turns the program's arguments into an Options value or one error message, and builds the text
 * that --help prints. ParseCommandLine walks the arguments once, and its two small lambdas fetch
 * an option's value either from the "=value" part or from the next argument. The number, strength
 * and planted-input readers above it check the text of a value and answer true or false, while the
 * option's own branch words the error. Conflicts between options are looked for only after the
 * walk, since options may come in any order. The help table is separate from the parser, so a new
 * option needs an entry in the table and a branch in the parser.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

namespace mt::app {

namespace {
// Reads the whole text as one decimal number of the type of `out`, and that type sets the limits:
// "-1" is read for an int but refused for an unsigned type, and a number too large for the type is
// refused, not wrapped. A leading space or plus sign is refused too. Callers check their own
// narrower ranges afterwards.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: std::from_chars stops without an error at the first character it
    // can't use, so "12x" gives 12 and only the end pointer shows the rest. In that case `out` has
    // already been written although the answer is false, so callers must go by the answer and not
    // by `out`.
    return ec == std::errc() && ptr == text.data() + text.size();
}
// Four strengths separated by commas, as in "hard,normal,normal,easy".
bool ParseLevels(const std::string& text, std::array<AILevel, 4>& out) {
    std::size_t start = 0;
    // Seats are filled in order straight into `out`, so after a false answer the earlier seats may
    // already hold new strengths; the caller drops its options then.
    for (std::size_t seat = 0; seat < out.size(); ++seat) {
        const std::size_t comma = text.find(',', start);
        const bool last = seat + 1 == out.size();
        // A comma must follow each of the first three words and none may follow the fourth.
        // "hard,normal" fails at seat 1, which has no comma after it, and a fifth word fails at
        // seat 3, which has one.
        if (last != (comma == std::string::npos)) return false;
        const std::string_view word =
            std::string_view(text).substr(start, last ? std::string::npos : comma - start);
        if (!AILevelNamed(word, out[seat])) return false;
        // After the last seat `comma` is npos and this wraps round to 0, which does no harm
        // because the loop ends there.
        start = comma + 1;
    }
    return true;
}

// "120:back,300:tab,400:tap@640@360": inputs of the hands at frames, in any order.
bool ParsePlantedInputs(const std::string& text, std::vector<Options::PlantedInput>& out) {
    using Kind = Options::PlantedInput::Kind;
    static constexpr std::pair<std::string_view, Kind> kWords[] = {
        {"back", Kind::Back},   {"tab", Kind::Tab},    {"shift-tab", Kind::ShiftTab},
        {"enter", Kind::Enter}, {"up", Kind::Up},      {"down", Kind::Down},
        {"left", Kind::Left},   {"right", Kind::Right}};
    std::size_t start = 0;
    // The bound is <= and not <, so that an empty item is still looked at and refused: empty text,
    // or the nothing after the comma in "120:back,", has no colon and gives false. After a proper
    // last item `start` is one past the size and the loop ends.
    while (start <= text.size()) {
        // With no comma left, find gives npos and the minimum turns it into the end of the text,
        // so the last item needs no case of its own.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        Options::PlantedInput in;
        // The colon is tested first because the substr before it relies on it. Frames count from 1
        // here, so "0:back" is refused.
        if (colon == std::string::npos || !parseNumber(item.substr(0, colon), in.frame) ||
            in.frame < 1)
            return false;
        const std::string what = item.substr(colon + 1);
        bool known = false;
        for (const auto& [word, kind] : kWords) {
            if (what == word) {
                in.kind = kind;
                known = true;
            }
        }
        if (!known) {
            // Looks for the second '@', from just past "tap@". In "tap@640@360" it is at 7, so x
            // is the 3 characters from 4 and y is what follows 7. Text shorter than four
            // characters gives npos here.
            const std::size_t at = what.find('@', 4);
            int x = 0, y = 0;
            // The order of these tests matters: once a second '@' is known to be at 4 or later,
            // the substr calls below can't start past the end of the text and throw. The right and
            // bottom edges, 1280 and 720, are themselves accepted.
            if (what.rfind("tap@", 0) != 0 || at == std::string::npos ||
                !parseNumber(what.substr(4, at - 4), x) || !parseNumber(what.substr(at + 1), y) ||
                x < 0 || y < 0 || x > 1280 || y > 720)
                return false;
            in.kind = Kind::Tap;
            in.x = float(x);
            in.y = float(y);
        }
        // Items are added to what `out` already holds, so a second --plant-input on the same
        // command line adds to the first, where most repeated options replace their value.
        out.push_back(in);
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

namespace {
// One entry of the help: the flag with its value's placeholder, printed as it stands, and its text
// as one unbroken string that Wrap splits into lines. The parser doesn't read these entries.
struct OptionHelp {
    const char* flag;
    const char* text;
};

// Every option, as --help lists it; the manual page is made from --help's output.
constexpr OptionHelp kOptions[] = {
    {"-h, --help", "show this text"},
    {"--version", "show the version and the content's version and folder"},
    {"--headless",
     "run without a window; alone, play one match of four computer seats to its winner and "
     "print how it ended in one line"},
    {"--seed N", "seed the random source"},
    {"--lang en|id",
     "the language on this run: English or Bahasa Indonesia (default: the one chosen in the "
     "settings, else the system's: Indonesian for an id locale; headless: English)"},
    {"--profile PATH", "the profile file (default under $XDG_DATA_HOME/marbletrail)"},
    {"--data DIR",
     "the content folder (also $MARBLETRAIL_DATA; default: found beside the executable or in "
     "its installed share folder)"},
    {"--frames N", "run N frames, then exit"},
    {"--trace", "print the match log (headless), instead of the one-line result"},
    {"--simulate N", "play N matches of four computer seats and summarise"},
    {"--mix-characters", "with --simulate: every character, turn about in every seat"},
    {"--levels E,E,E,E",
     "headless matches: each seat's strength, seat 0 first: easy, normal (the default) or "
     "hard; --simulate's summary gives the wins of each"},
    {"--look-ahead N",
     "a Hard seat's play-outs for each of its best card choices (default 128 headless, 32 in the "
     "window; fewer is faster and weaker)"},
    {"--map NAME|INDEX", "the map for --simulate and the first match"},
    {"--scene NAME", "start at the scene of that name (menuscreen, choosemap, ...)"},
    {"--autopilot",
     "play through the on-screen controls: from the splash by the menu's free play (two "
     "people) to a match and back"},
    {"--campaign",
     "headless: play the profile's campaign to its end, the person's seat by the computer, one "
     "line per match; with --autopilot (window) the autopilot takes the campaign"
     " (the same --seed plays the same campaign)"},
    {"--stages N",
     "with --autopilot --campaign: quit when the stage after the Nth result screen starts "
     "loading"},
    {"--record FILE",
     "write the record of the match being played to FILE (with --simulate: of each match, "
     "FILE-SEED for more than one)"},
    {"--replay FILE",
     "play a match record again (in the window: Space or a click pauses, Right/Left or the "
     "wheel change the speed, N or a right click plays to the next phase)"},
    {"--continue", "continue the profile's unfinished match"},
    {"--script FILE", "play a record's inputs as the person's hands, on its set-up"},
    {"--real-time", "step the time that passed between frames even with --frames or --autopilot"},
    {"--frame-stats",
     "print first-frame time, frame times, peak memory, scene builds, each scene's frames and the "
     "slow frames at exit"},
    {"--screenshot FILE", "write a PNG of the last frame"},
    {"--screenshot-every K DIR", "write a PNG every K frames into DIR"},
    {"--draw-shots-only", "draw only the frames a screenshot is written of (tests)"},
    {"--redraw-all", "draw every frame whole, not only where it changed"},
    {"--rush-person", "with --autopilot: the person's turns at the fastest speed"},
    {"--take-tutorial",
     "with --autopilot --campaign: take the tutorial when the storyline offers it"},
    {"--pad",
     "with --autopilot (window): play by game pads alone (pads of the program's own, one per "
     "person, through SDL's pad events)"},
    {"--keys",
     "with --autopilot (window): play by the keyboard alone (key presses of the program's own, "
     "through SDL's key events)"},
    {"--host [PORT]",
     "host an online match (default port 7377; 0: any free one, which the host names); the "
     "window opens its lobby"},
    {"--players N", "with --headless --host: start when N devices have joined (1 to 4)"},
    {"--join HOST:PORT",
     "join an online match: the window opens the join screen with the address filled in; "
     "with --headless its seat is played by the computer"},
    {"--code CODE", "online: the join code (four digits) a host asks for or a joiner gives"},
    {"--name NAME", "the name this device's seat is shown by online"},
    {"--token TOKEN", "with --join: take back the seat this token was given for"},
    {"--input-delay N", "with --host: frames from a hand to its input (default 6)"},
    {"--drop-wait N", "online: seconds a dropped device is waited for (default 60)"},
    {"--plant-desync N", "tests: this device's match goes its own way at frame N"},
    {"--plant-drop N", "tests: the program vanishes at frame N without a word, as if killed"},
    {"--plant-input F:WHAT,...",
     "tests: at frame F the hands give WHAT: back, tab, shift-tab, enter, up, down, left, right "
     "or tap@X@Y (X and Y in the window's 1280x720 layout)"},
    {"--plant-cut N", "tests: with --join, the link to the host is cut at frame N"},
};

constexpr std::size_t kHelpWidth = 80;
// The column where the help texts start. With a width of 80 it leaves 54 characters for each line
// of text.
constexpr std::size_t kTextColumn = 26;

// `text` broken at spaces into lines of at most `width` characters.
std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
    // A greedy fill: words are added to `line` until the next one won't fit. A word longer than
    // `width` isn't cut but stands on a line of its own, and empty text gives no lines.
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // The 1 is the space that would join the word to the line: at width 54, a line of 49 takes
        // a word of 4 and comes to 54, while a line of 50 would come to 55 and is closed first.
        // The empty-line test keeps an overlong first word from pushing out a blank line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still held
    // here.
    if (!line.empty()) lines.push_back(line);
    return lines;
}
}  // namespace

// Lays the table out in two columns, flag and text, with a line break after every line, the last
// one included.
std::string UsageText() {
    std::string out =
        "usage: marbletrail [options]\n"
        "Opens the game's window. --name=value is the same as --name value.\n"
        "\n";
    for (const OptionHelp& o : kOptions) {
        std::string head = std::string("  ") + o.flag;
        const std::vector<std::string> lines = Wrap(o.text, kHelpWidth - kTextColumn);
        // A flag too long for its column has its text on the lines below it.
        if (head.size() + 2 > kTextColumn) {
            // At least two spaces must separate flag and text, which leaves 22 characters for a
            // flag after its indent of two. "--screenshot-every K DIR" has 24, so it takes a line
            // of its own, and the cleared head then pads to a blank column.
            out += head + "\n";
            head.clear();
        }
        for (const std::string& line : lines) {
            // Pads the flag to the text column on the first line. On the lines after it the head
            // is empty, so the same call gives 26 spaces and the text stays aligned.
            head.resize(kTextColumn, ' ');
            out += head + line + "\n";
            head.clear();
        }
    }
    return out;
}

// Gives the options, or nullopt with the reason in `error`, which is left alone on success. `args`
// must start after the program's name, as that would be refused as an unknown option. The first
// mistake ends the parsing. Values may be written into `o` before they are checked, because `o` is
// local and is dropped on each failing return.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // The index also moves inside the body: a value taken from the next argument advances it, so
    // that the value isn't then read as an option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        // `--name=value` is `--name value`; a flag that takes no value refuses one.
        std::string a = args[i];
        std::optional<std::string> attached;
        // Splits at the first '=', so a value may hold more of them: "--name=a=b" gives the value
        // "a=b". Arguments without the two dashes stay whole, and "-h=1" ends as an unknown
        // option. The value is copied out before `a` is cut down to the flag that the comparisons
        // below expect.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.resize(eq);
        }
        auto value = [&](std::string& out) {
            // An attached value comes before the next argument, and the reset marks it as used.
            // The check at the end of the loop body relies on that: whatever is still attached
            // there belonged to a flag that takes no value.
            if (attached) {
                out = *attached;
                attached.reset();
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "marbletrail: " + a + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even if it starts with a dash. That is how
            // "--frames -1" reaches the range check of --frames and gets the message that belongs
            // to it.
            out = args[++i];
            return true;
        };
        // An empty path or name would otherwise fall back to a default without a word.
        auto nonEmpty = [&](std::string& out, const char* what) {
            // A missing value already has its message from `value`, so only a value that is
            // present but empty, as in "--map=", gets the one below.
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = "marbletrail: " + a + " needs " + what + ", not an empty value";
            return false;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only noted here, and parsing goes on: "--help --seed x" still fails on the seed
            // instead of giving options with help set.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--campaign") {
            o.campaign = true;
        } else if (a == "--stages") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1) {
                error =
                    "marbletrail: --stages takes a number of stages of 1 or more, not '" + v + "'";
                return std::nullopt;
            }
            o.stages = n;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--draw-shots-only") {
            o.drawShotsOnly = true;
        } else if (a == "--redraw-all") {
            o.redrawAll = true;
        } else if (a == "--rush-person") {
            o.rushPerson = true;
        } else if (a == "--take-tutorial") {
            o.takeTutorial = true;
        } else if (a == "--pad") {
            o.pad = true;
        } else if (a == "--keys") {
            o.keys = true;
        } else if (a == "--mix-characters") {
            o.mixCharacters = true;
        } else if (a == "--look-ahead") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1 || n > 1000) {
                error = "marbletrail: --look-ahead takes a number of play-outs from 1 to 1000";
                return std::nullopt;
            }
            o.lookAhead = n;
        } else if (a == "--levels") {
            if (!value(v)) return std::nullopt;
            if (!ParseLevels(v, o.levels)) {
                error =
                    "marbletrail: --levels takes four strengths (easy, normal or hard) "
                    "separated by commas, not '" +
                    v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v)) return std::nullopt;
            // The number is unsigned, so a minus sign already fails in parseNumber and no range
            // check is needed.
            if (!parseNumber(v, n)) {
                error = "marbletrail: --seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // 0 is allowed here, unlike in --simulate and --stages, which start at 1.
            if (!parseNumber(v, n) || n < 0) {
                error = "marbletrail: --frames takes a whole number of 0 or more, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--simulate") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 1) {
                error = "marbletrail: --simulate takes a number of matches of 1 or more, not '" +
                        v + "'";
                return std::nullopt;
            }
            o.simulate = n;
        } else if (a == "--profile") {
            if (!nonEmpty(o.profile, "a file path")) return std::nullopt;
        } else if (a == "--data") {
            if (!nonEmpty(o.dataDir, "a folder")) return std::nullopt;
        } else if (a == "--record") {
            if (!nonEmpty(o.record, "a file path")) return std::nullopt;
        } else if (a == "--replay") {
            if (!nonEmpty(o.replay, "a file path")) return std::nullopt;
        } else if (a == "--script") {
            if (!nonEmpty(o.script, "a file path")) return std::nullopt;
        } else if (a == "--host") {
            // The port is optional, so `value` can't be used: it would fail at the end of the line
            // or swallow the next option. Without a port this default stays.
            int port = 7377;
            if (attached) {
                // "--host=abc" and "--host=" are turned into -1, so the range check below refuses
                // them. Otherwise the default would be kept without a word.
                if (!parseNumber(*attached, port)) port = -1;
                attached.reset();
            } else if (i + 1 < args.size() && parseNumber(args[i + 1], port)) {
                ++i;
            }
            if (port < 0 || port > 65535) {
                error = "marbletrail: --host takes a port from 0 to 65535";
                return std::nullopt;
            }
            o.hostPort = port;
        } else if (a == "--join") {
            if (!value(v)) return std::nullopt;
            // Splits at the last colon, so the host part may hold colons of its own: "a:b:7000"
            // gives "a:b" and 7000.
            const std::size_t colon = v.rfind(':');
            int port = 0;
            // A colon at 0 would mean an empty host, and the check of --host against --join after
            // the loop takes an empty joinHost as not joining. Port 0 is refused here although
            // --host accepts it, since a joiner needs the actual port.
            if (colon == std::string::npos || colon == 0 ||
                !parseNumber(v.substr(colon + 1), port) || port < 1 || port > 65535) {
                error = "marbletrail: --join takes HOST:PORT, not '" + v + "'";
                return std::nullopt;
            }
            o.joinHost = v.substr(0, colon);
            o.joinPort = port;
        } else if (a == "--players") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.players) || o.players < 1 || o.players > 4) {
                error =
                    "marbletrail: --players takes a number of devices from 1 to 4, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--name") {
            if (!nonEmpty(o.name, "a name")) return std::nullopt;
        } else if (a == "--token") {
            if (!nonEmpty(o.token, "a token")) return std::nullopt;
        } else if (a == "--code") {
            if (!value(v)) return std::nullopt;
            // The code is checked and kept as text, not read as a number, so that leading zeros
            // survive: "0042" stays four characters long.
            if (v.size() != 4 || v.find_first_not_of("0123456789") != std::string::npos) {
                error = "marbletrail: --code takes four digits, not '" + v + "'";
                return std::nullopt;
            }
            o.code = v;
        } else if (a == "--input-delay") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.inputDelay) || o.inputDelay < 1 || o.inputDelay > 120) {
                error = "marbletrail: --input-delay takes a number of frames from 1 to 120";
                return std::nullopt;
            }
        } else if (a == "--drop-wait") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.dropWait) || o.dropWait < 0 || o.dropWait > 3600) {
                error = "marbletrail: --drop-wait takes seconds from 0 to 3600";
                return std::nullopt;
            }
        } else if (a == "--plant-desync") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.plantDesync) || o.plantDesync < 1) {
                error = "marbletrail: --plant-desync takes a frame of 1 or more";
                return std::nullopt;
            }
        } else if (a == "--plant-cut") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.plantCut) || o.plantCut < 1) {
                error = "marbletrail: --plant-cut takes a frame of 1 or more";
                return std::nullopt;
            }
        } else if (a == "--plant-drop") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.plantDrop) || o.plantDrop < 1) {
                error = "marbletrail: --plant-drop takes a frame of 1 or more";
                return std::nullopt;
            }
        } else if (a == "--plant-input") {
            if (!value(v)) return std::nullopt;
            if (!ParsePlantedInputs(v, o.plantInput)) {
                error =
                    "marbletrail: --plant-input takes FRAME:WHAT,... (back, tab, shift-tab, "
                    "enter, up, down, left, right or tap@X@Y)";
                return std::nullopt;
            }
        } else if (a == "--continue") {
            o.continueMatch = true;
        } else if (a == "--real-time") {
            o.realTime = true;
        } else if (a == "--lang") {
            // Needs no nonEmpty, as an empty value is neither of the two languages and is refused
            // below.
            if (!value(o.lang)) return std::nullopt;
            if (o.lang != "en" && o.lang != "id") {
                error = "marbletrail: --lang takes en or id, not '" + o.lang + "'";
                return std::nullopt;
            }
        } else if (a == "--map") {
            if (!nonEmpty(o.map, "a map name or index")) return std::nullopt;
        } else if (a == "--scene") {
            if (!nonEmpty(o.scene, "a scene name")) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!nonEmpty(o.screenshot, "a file path")) return std::nullopt;
        } else if (a == "--screenshot-every") {
            int k = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, k) || k < 1) {
                error =
                    "marbletrail: --screenshot-every takes a number of frames of 1 or more, not '" +
                    v + "'";
                return std::nullopt;
            }
            o.screenshotEvery = k;
            // This option takes two values, so the second fetch follows the first. In
            // "--screenshot-every=5 shots" the first fetch uses up the attached 5, and this one
            // then finds nothing attached and takes "shots" from the next argument.
            if (!nonEmpty(o.screenshotDir, "a folder")) return std::nullopt;
        } else {
            error = "marbletrail: unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
        // Reached after each recognised option. A value still attached was not asked for, as in
        // "--trace=1", and even the empty one in "--trace=" counts, because the optional is set.
        if (attached) {
            error = "marbletrail: " + a + " takes no value, not '" + *attached + "'";
            return std::nullopt;
        }
    }
    // From here on pairs of options that exclude each other are refused. The checks must stay
    // after the loop: inside it, the answer would depend on which of the two came first. If
    // several apply, the first one in this order gives the message.
    if (!o.replay.empty() && (o.continueMatch || !o.script.empty() || o.simulate)) {
        error =
            "marbletrail: --replay plays a record on its own, without --continue, --script or "
            "--simulate";
        return std::nullopt;
    }
    // --replay with --continue or --script has already been refused above, so here each of the
    // three is tested against --campaign alone.
    if (o.campaign && (o.continueMatch || !o.replay.empty() || !o.script.empty())) {
        error =
            "marbletrail: --campaign plays the profile's campaign from its start, without "
            "--continue, --replay or --script";
        return std::nullopt;
    }
    if (o.hostPort && !o.joinHost.empty()) {
        error = "marbletrail: a device either hosts (--host) or joins (--join), not both";
        return std::nullopt;
    }
    if (o.continueMatch && o.simulate) {
        error = "marbletrail: --continue and --simulate do not go together";
        return std::nullopt;
    }
    return o;
}

}  // namespace mt::app
