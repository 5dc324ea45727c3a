// mt_manpage: writes the manual page marbletrail.6 from a page template and the game's own
// --help, so the options are described once, where the game parses them. Run by the build.
//
//   mt_manpage GAME TEMPLATE OUT [KEY=VALUE...]
//
// The template's line "@OPTIONS@" becomes one entry per option of --help ("  --flag VALUE  text"
// with its continuation lines); each @KEY@ becomes its VALUE.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Text for roff: backslashes and minus signs escaped, a leading dot or quote made harmless.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The output of `command`, or nothing when it fails.
std::string Run(const std::string& command, bool& ok) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ok = false;
        return out;
    }
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    ok = pclose(pipe) == 0;
    return out;
}

// "--flag VALUE|OTHER" as roff: the flag in bold, the value words in italics.
std::string FlagLine(const std::string& flag) {
    std::istringstream words(flag);
    std::string line = ".TP\n";
    bool first = true;
    for (std::string w; words >> w;) {
        const bool value = w[0] != '-';
        line += std::string(first ? "" : " ") + (value ? "\\fI" : "\\fB") + Roff(w) + "\\fR";
        first = false;
    }
    return line + "\n";
}

// The options of --help: lines "  -x, --flag VALUE   text", continued by deeper-indented lines.
std::string Options(const std::string& help, std::size_t& count) {
    std::istringstream lines(help);
    std::string out;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) out += Roff(text) + "\n";
        text.clear();
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) == 0) {
            flush();
            // The flag ends where two spaces start the text (or at the end of the line).
            const std::size_t gap = line.find("  ", 2);
            out += FlagLine(line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2));
            if (gap != std::string::npos) text = Trim(line.substr(gap));
            ++count;
        } else if (line.rfind("      ", 0) == 0 && count > 0) {
            const std::string more = Trim(line);
            text += (text.empty() ? "" : " ") + more;
        }
    }
    flush();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: mt_manpage GAME TEMPLATE OUT [KEY=VALUE...]\n";
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> values;
    for (int i = 4; i < argc; ++i) {
        const std::string pair = argv[i];
        const auto eq = pair.find('=');
        if (eq == std::string::npos) {
            std::cerr << "mt_manpage: a value is KEY=VALUE, not '" << pair << "'\n";
            return 2;
        }
        values.emplace_back("@" + pair.substr(0, eq) + "@", pair.substr(eq + 1));
    }
    const std::string game = argv[1];
    bool ok = true;
    const std::string help = Run("'" + game + "' --help", ok);
    std::size_t count = 0;
    const std::string options = Options(help, count);
    if (!ok || count == 0) {
        std::cerr << "mt_manpage: no options in the --help of " << game << "\n";
        return 1;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "mt_manpage: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == "@OPTIONS@") {
            page << options;
            continue;
        }
        for (const auto& [key, value] : values) {
            for (auto at = line.find(key); at != std::string::npos; at = line.find(key))
                line.replace(at, key.size(), value);
        }
        page << line << "\n";
    }
    const std::filesystem::path target = argv[3];
    std::error_code made;
    std::filesystem::create_directories(target.parent_path(), made);
    std::ofstream out(target);
    out << page.str();
    if (!out) {
        std::cerr << "mt_manpage: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
