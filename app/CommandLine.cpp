#include "app/CommandLine.h"

#include <charconv>

namespace mt::app {

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
// Four strengths separated by commas, as in "hard,normal,normal,easy".
bool ParseLevels(const std::string& text, std::array<AILevel, 4>& out) {
    std::size_t start = 0;
    for (std::size_t seat = 0; seat < out.size(); ++seat) {
        const std::size_t comma = text.find(',', start);
        const bool last = seat + 1 == out.size();
        if (last != (comma == std::string::npos)) return false;
        const std::string_view word =
            std::string_view(text).substr(start, last ? std::string::npos : comma - start);
        if (!AILevelNamed(word, out[seat])) return false;
        start = comma + 1;
    }
    return true;
}

}  // namespace

std::string UsageText() {
    return "usage: marbletrail [options]\n"
           "  --help                 show this text\n"
           "  --version              show the version and the content's version and folder\n"
           "  --headless             run without a window\n"
           "  --seed N               seed the random source\n"
           "  --profile PATH         the profile file (default under $XDG_DATA_HOME/marbletrail)\n"
           "  --data DIR             the content folder (also $MARBLETRAIL_DATA; default: found\n"
           "                         beside the executable or in its installed share folder)\n"
           "  --frames N             run N frames, then exit\n"
           "  --trace                print the match log (headless)\n"
           "  --simulate N           play N matches of four computer seats and summarise\n"
           "  --mix-characters       with --simulate: every character, turn about in every seat\n"
           "  --levels A,B,C,D       headless matches: each seat's strength, seat 0 first: easy,\n"
           "                         normal (the default) or hard; --simulate's summary gives\n"
           "                         the wins of each\n"
           "  --map NAME|INDEX       the map for --simulate and the first match\n"
           "  --scene NAME           start at the scene of that name (menuscreen, choosemap, ...)\n"
           "  --autopilot            play through the on-screen controls: from the splash by the\n"
           "                         menu's free play (two people) to a match and back\n"
           "  --campaign             headless: play the profile's campaign to its end, the\n"
           "                         person's seat by the computer, one line per match;\n"
           "                         with --autopilot (window) the autopilot takes the campaign\n"
           "  --stages N             with --autopilot --campaign: quit when the stage after the\n"
           "                         Nth result screen starts loading\n"
           "  --record FILE          write the record of the match being played to FILE (with\n"
           "                         --simulate: of each match, FILE-SEED for more than one)\n"
           "  --replay FILE          play a match record again (in the window: Space or a click\n"
           "                         pauses, Right/Left or the wheel change the speed, N or a\n"
           "                         right click plays to the next phase)\n"
           "  --continue             continue the profile's unfinished match\n"
           "  --script FILE          play a record's inputs as the person's hands, on its set-up\n"
           "  --real-time            step the time that passed between frames even with --frames\n"
           "                         or --autopilot\n"
           "  --frame-stats          print first-frame time, frame times and peak memory at exit\n"
           "  --screenshot FILE      write a PNG of the last frame\n"
           "  --screenshot-every K DIR  write a PNG every K frames into DIR\n"
           "  --draw-shots-only      draw only the frames a screenshot is written of (tests)\n"
           "  --redraw-all           draw every frame whole, not only where it changed\n"
           "  --rush-person          with --autopilot: the person's turns at the fastest speed\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "marbletrail: " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path or name would otherwise fall back to a default without a word.
        auto nonEmpty = [&](std::string& out, const char* what) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = "marbletrail: " + a + " needs " + what + ", not an empty value";
            return false;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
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
        } else if (a == "--mix-characters") {
            o.mixCharacters = true;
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
            if (!parseNumber(v, n)) {
                error = "marbletrail: --seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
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
        } else if (a == "--continue") {
            o.continueMatch = true;
        } else if (a == "--real-time") {
            o.realTime = true;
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
            if (!nonEmpty(o.screenshotDir, "a folder")) return std::nullopt;
        } else {
            error = "marbletrail: unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!o.replay.empty() && (o.continueMatch || !o.script.empty() || o.simulate)) {
        error =
            "marbletrail: --replay plays a record on its own, without --continue, --script or "
            "--simulate";
        return std::nullopt;
    }
    if (o.campaign && (o.continueMatch || !o.replay.empty() || !o.script.empty())) {
        error =
            "marbletrail: --campaign plays the profile's campaign from its start, without "
            "--continue, --replay or --script";
        return std::nullopt;
    }
    if (o.continueMatch && o.simulate) {
        error = "marbletrail: --continue and --simulate do not go together";
        return std::nullopt;
    }
    return o;
}

}  // namespace mt::app
