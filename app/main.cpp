// marbletrail: parses the command line, finds the content and runs the game headless or in a
// window.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/LastResort.h"
#include "app/Runner.h"
#include "content/ContentError.h"
#include "content/ContentVersion.h"
#include "platform/Object.h"

// The allocator's settings, read by jemalloc as it starts (a build without it has no reader):
// one arena for every thread. Given one each, the window's threads (the driver's rasterisers,
// the picture painters) held several MB more at the peak, and the game gains no speed by them.
extern "C" const char* const malloc_conf = "narenas:1";

namespace {

// --version: the game's version and that of the content it would run on, with its folder.
int PrintVersion(const std::optional<std::filesystem::path>& folder, const std::string& notFound) {
    // Printed before the folder check, so the game's version appears even when no content is
    // found.
    std::cout << "marbletrail " << MT_VERSION << "\n";
    if (!folder) {
        std::cerr << notFound << "\n";
        return 1;
    }
    // A ContentError while reading the version ends in exit code 1, as a missing folder does.
    try {
        const int version = mt::content::ReadContentVersion(folder->string());
        std::cout << "content " << version << " from " << folder->string() << "\n";
    } catch (const mt::content::ContentError& e) {
        std::cerr << "marbletrail: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The run, inside the last resort's guard.
int Main(int argc, char** argv) {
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
    mt::app::DataSearch search;
    search.commandLine = options->dataDir;
    if (const char* named = std::getenv(mt::app::kDataEnvironmentVariable)) {
        search.environment = named;
    }
    search.executableDir = mt::app::ExecutableDir();
    search.installedFromExecutable = MT_INSTALLED_DATA_FROM_EXE;
    const auto folder = mt::app::FindDataFolder(search, error);
    if (options->version) return PrintVersion(folder, error);
    if (!folder) {
        std::cerr << error << "\n";
        return 1;
    }
    options->dataDir = folder->string();
    try {
        return mt::app::Run(*options);
    } catch (const mt::platform::SceneDataError& e) {
        // A scene that lacks what one of its components needs: the scene and the piece named.
        std::cerr << "marbletrail: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return mt::app::RunGuarded([argc, argv] { return Main(argc, argv); });
}
