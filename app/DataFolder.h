#pragma once
// Where the game's content folder is. Named with --data or MARBLETRAIL_DATA, it is taken as
// given; otherwise it is found from the executable's own folder: `data/` beside it (a build
// tree) or the installed copy (`../share/marbletrail/data` from `bin/`). Nothing of the
// machine the game was built on is remembered, so a build or an install may move anywhere.

#include <filesystem>
#include <optional>
#include <string>

namespace mt::app {

inline constexpr const char* kDataEnvironmentVariable = "MARBLETRAIL_DATA";

struct DataSearch {
    std::string commandLine;  // --data; empty: not given
    std::string environment;  // $MARBLETRAIL_DATA; empty: not set
    // The running executable's folder; empty: unknown.
    std::filesystem::path executableDir;
    // The installed content folder relative to the executable's folder.
    std::filesystem::path installedFromExecutable;
};

// The content folder to load, or nullopt with `error` set to one line naming where it looked.
// A folder found by looking holds content.json; one named by the player is used as it is, so a
// wrong name is reported by the loader rather than silently replaced by another folder.
std::optional<std::filesystem::path> FindDataFolder(const DataSearch& search, std::string& error);

// The folder of the running executable (from /proc/self/exe), empty when it cannot be told.
std::filesystem::path ExecutableDir();

}  // namespace mt::app
