/*
 * Picks the game's content folder from the first source that is given, the command line, then the
 * environment, then a search around the executable, and asks the system for that executable's
 * folder.
 */
#include "app/DataFolder.h"

#include <system_error>
#include <vector>

#include "content/ContentVersion.h"

namespace mt::app {

namespace fs = std::filesystem;

std::optional<fs::path> FindDataFolder(const DataSearch& search, std::string& error) {
    if (!search.commandLine.empty()) return fs::path(search.commandLine);
    if (!search.environment.empty()) return fs::path(search.environment);
    std::vector<fs::path> places;
    if (!search.executableDir.empty()) {
        places.push_back(search.executableDir / "data");
        if (!search.installedFromExecutable.empty()) {
            places.push_back(
                (search.executableDir / search.installedFromExecutable).lexically_normal());
        }
    }
    for (const fs::path& place : places) {
        // With an error code, a place that is missing or cannot be read does not throw; it counts
        // as not found and the next one is tried.
        std::error_code ec;
        if (fs::is_regular_file(place / content::CONTENT_FILE, ec)) return place;
    }
    error = "marbletrail: cannot find the game's content folder";
    if (places.empty()) {
        error += " (the executable's own folder is unknown)";
    } else {
        error += " (looked in";
        for (std::size_t i = 0; i < places.size(); ++i) {
            error += (i ? ", " : " ") + places[i].string();
        }
        error += ")";
    }
    error += "; name it with --data DIR or " + std::string(kDataEnvironmentVariable);
    return std::nullopt;
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path passed on as executableDir makes FindDataFolder report that folder as unknown.
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

}  // namespace mt::app
