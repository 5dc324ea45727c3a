// Where the game finds its content: the player's choice first, then beside the executable, then
// the installed copy; never a folder that is not the game's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "tests/TempDir.h"

namespace {

namespace fs = std::filesystem;
using mt::app::DataSearch;
using mt::app::FindDataFolder;

// A scratch tree laid out as a build (bin/data) and an install (share/marbletrail/data) would be.
struct Tree {
    mt::test::TempDir dir{"mt-data-folder"};
    fs::path bin = dir.path() / "bin";
    fs::path beside = bin / "data";
    fs::path installed = dir.path() / "share" / "marbletrail" / "data";
    Tree() { fs::create_directories(bin); }
    static void content(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "content.json") << "{\"version\": 1}";
    }
    DataSearch search() const {
        DataSearch s;
        s.executableDir = bin;
        s.installedFromExecutable = "../share/marbletrail/data";
        return s;
    }
};

TEST(DataFolder, ThePlayersChoiceComesFirstThenBesideTheExecutableThenTheInstall) {
    Tree t;
    Tree::content(t.beside);
    Tree::content(t.installed);
    std::string error;

    DataSearch s = t.search();
    s.commandLine = "/from/the/command/line";
    s.environment = "/from/the/environment";
    // Named folders are taken as given, even missing: the loader then says what is missing.
    EXPECT_EQ(FindDataFolder(s, error), fs::path("/from/the/command/line"));
    s.commandLine.clear();
    EXPECT_EQ(FindDataFolder(s, error), fs::path("/from/the/environment"));
    s.environment.clear();
    EXPECT_EQ(FindDataFolder(s, error), t.beside);

    fs::remove_all(t.beside);
    EXPECT_EQ(FindDataFolder(s, error), t.installed);
    // A `data` folder beside the executable that is not the game's content is passed over.
    fs::create_directories(t.beside);
    std::ofstream(t.beside / "notes.txt") << "not content";
    EXPECT_EQ(FindDataFolder(s, error), t.installed);
}

TEST(DataFolder, NothingFoundNamesWhereItLookedAndHowToNameAFolder) {
    Tree t;
    std::string error;
    EXPECT_FALSE(FindDataFolder(t.search(), error).has_value());
    for (const std::string& part : {t.beside.string(), t.installed.string(), std::string("--data"),
                                    std::string("MARBLETRAIL_DATA")}) {
        EXPECT_NE(error.find(part), std::string::npos) << part << " not in: " << error;
    }
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;

    DataSearch unknown;
    EXPECT_FALSE(FindDataFolder(unknown, error).has_value());
    EXPECT_NE(error.find("--data"), std::string::npos) << error;
}

TEST(DataFolder, TheRunningExecutablesFolderIsTheTestsOwn) {
    EXPECT_EQ(mt::app::ExecutableDir(), fs::canonical(fs::path(MT_GAME_EXE).parent_path()));
}

}  // namespace
