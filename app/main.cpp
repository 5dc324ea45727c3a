// marbletrail: parses the command line and runs the game headless or in a window.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = mt::app::ParseCommandLine(args, error);
    if (!options) {
        std::cerr << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << mt::app::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "marbletrail " << MT_VERSION << "\n";
        return 0;
    }
    return mt::app::Run(*options);
}
