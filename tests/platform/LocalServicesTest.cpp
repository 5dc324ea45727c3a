/*
 * Checks achievements against a real SQLite profile in a temporary folder, then the phone actions.
 * Each achievement test opens a store and builds the services after it, so the services go first
 * when the scope ends. What was persisted is judged by closing that pair and opening a new one on
 * the same path. The URL, vibration and quit tests hand the phone a launcher of their own, so no
 * browser starts; only the spawn test runs a real program.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalGameServices.h"
#include "platform/LocalPhone.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/TempDir.h"

namespace mt::platform {
namespace {

namespace fs = std::filesystem;

// A private folder per test, removed afterwards.
class TempDir : public mt::test::TempDir {
public:
    TempDir() : mt::test::TempDir("mt-services") {}
};

// Pasted into a statement as text, the quote and bracket would close the value and the rest would
// run as SQL. It must come back as an ordinary id instead.
const std::string kHostileId = "win'); DROP TABLE achievements; --";

// The same rules hold whether the services keep a table in the profile or only memory.
TEST(LocalGameServices, UnlocksOnceAndAccumulatesProgressInEitherMode) {
    for (bool inProfile : {false, true}) {
        SCOPED_TRACE(inProfile ? "profile" : "memory");
        TempDir dir;
        SqlitePreferenceStore store(dir.file("profile.db"));
        // The store is opened in both rounds, but in the memory round the services are not given
        // it, so they must report that they are not persistent.
        LocalGameServices services = inProfile ? LocalGameServices(store) : LocalGameServices();
        EXPECT_EQ(services.persistent(), inProfile) << services.lastError();
        int firstUnlocks = 0;
        services.onUnlocked = [&](std::string_view) { ++firstUnlocks; };

        EXPECT_TRUE(services.signIn());
        EXPECT_TRUE(services.signedIn());

        services.incrementAchievement("steps", 2);
        services.incrementAchievement("steps", 3);
        services.incrementAchievement("steps", -4);  // progress never runs backwards
        services.unlockAchievement("steps");
        services.unlockAchievement("steps");
        EXPECT_TRUE(services.isUnlocked("steps"));
        // 2 + 3 gives 5. Subtracting the -4 would leave 1, and the two unlocks must not touch the
        // count either.
        EXPECT_EQ(services.progress("steps"), 5);
        EXPECT_EQ(firstUnlocks, 1);
        EXPECT_FALSE(services.isUnlocked("other"));
        EXPECT_EQ(services.progress("other"), 0);

        EXPECT_FALSE(services.overlayRequested());
        services.showAchievements();
        EXPECT_TRUE(services.overlayRequested());
        // Taking a request also clears it, so one showAchievements() yields a single true and the
        // next take yields false.
        EXPECT_TRUE(services.takeOverlayRequest());
        EXPECT_FALSE(services.overlayRequested());
        EXPECT_FALSE(services.takeOverlayRequest());
    }
}

// Returns the first column of the first row, or -1 when there is no row, which cannot be mistaken
// for a count. The caller keeps ownership of the connection.
int countRows(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
}

TEST(LocalGameServices, WritesAtOnceAndSurvivesReopeningTheProfile) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    {
        SqlitePreferenceStore store(path);
        LocalGameServices services(store);
        ASSERT_TRUE(services.persistent()) << services.lastError();
        services.unlockAchievement("first_win");
        services.unlockAchievement("first_win");
        services.unlockAchievement(kHostileId);
        services.incrementAchievement("laps", 4);
        services.incrementAchievement("laps", 6);
        store.setInt("coins", 10);  // never saved: the services' writes must not commit it
        // Two unlocks of first_win share a row, as do the two laps steps, so with the hostile id
        // there are three. The count runs on the store's own connection before any save(), which
        // shows that the services do not wait for one.
        EXPECT_EQ(countRows(store.handle(), "SELECT count(*) FROM achievements"), 3);
    }
    {
        SqlitePreferenceStore store(path);
        EXPECT_EQ(store.recoveryMessage(), "");
        EXPECT_FALSE(store.hasKey("coins"));
        LocalGameServices services(store);
        EXPECT_TRUE(services.isUnlocked("first_win"));
        EXPECT_TRUE(services.isUnlocked(kHostileId));
        EXPECT_FALSE(services.isUnlocked("laps"));
        EXPECT_EQ(services.progress("laps"), 10);
        // Adds to the 10 read from the file. The third pair below must see 11, so progress loaded
        // at opening is a base to build on and not a value to start over from.
        services.incrementAchievement("laps", 1);
        int firstUnlocks = 0;
        // An unlock loaded from the profile counts as already announced, so unlocking it again in
        // a later run must stay silent.
        services.onUnlocked = [&](std::string_view) { ++firstUnlocks; };
        services.unlockAchievement("first_win");
        EXPECT_EQ(firstUnlocks, 0);
    }
    SqlitePreferenceStore store(path);
    LocalGameServices services(store);
    EXPECT_EQ(services.progress("laps"), 11);
}

// Whatever a file holds, progress reads as 0 to INT_MAX, so "target minus progress" and "progress
// plus steps" stay inside an int.
TEST(LocalGameServices, StoredExtremesAreBroughtIntoRange) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    {
        SqlitePreferenceStore store(path);
        LocalGameServices services(store);
        // Leaves an achievements table in the file, which the raw INSERT below needs.
        services.incrementAchievement("made", 1);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Written past the services, because they ignore negative steps and take only int amounts.
        // The two extremes are the limits of SQLite's 64-bit integers; plain narrowing to int
        // would turn them into unrelated numbers.
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO achievements VALUES "
                               "('low', 0, -9223372036854775808), "
                               "('high', 1, 9223372036854775807), "
                               "('negative', 0, -5), ('fine', 0, 12)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    SqlitePreferenceStore store(path);
    LocalGameServices services(store);
    EXPECT_EQ(services.progress("low"), 0);
    EXPECT_EQ(services.progress("high"), INT_MAX);
    EXPECT_TRUE(services.isUnlocked("high"));
    EXPECT_EQ(services.progress("negative"), 0);
    EXPECT_EQ(services.progress("fine"), 12);
    // The sum of two INT_MAX does not fit in an int, so adding has to stop at the top instead of
    // overflowing.
    services.incrementAchievement("high", INT_MAX);
    EXPECT_EQ(services.progress("high"), INT_MAX);
}

// On a profile that is only read the services show what it holds and write nothing back.
TEST(LocalGameServices, AReadOnlyProfileIsShownButNotWritten) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    {
        SqlitePreferenceStore store(path);
        LocalGameServices services(store);
        services.unlockAchievement("first_win");
    }
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    {
        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.readOnly());
        LocalGameServices services(store);
        EXPECT_FALSE(services.persistent());
        EXPECT_TRUE(services.isUnlocked("first_win"));
        services.unlockAchievement("second_win");
        EXPECT_TRUE(services.isUnlocked("second_win"));
    }
    // With write access back, the last opening is a normal one. That second_win is missing then
    // shows it never reached the file, though the read-only run reported it as unlocked.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    SqlitePreferenceStore store(path);
    LocalGameServices services(store);
    EXPECT_FALSE(services.isUnlocked("second_win"));
}

struct UrlCase {
    const char* url;
    bool opens;
};

TEST(LocalPhone, OpensOnlyPlainWebAddressesAsOneArgument) {
    const UrlCase cases[] = {
        {"https://example.org/x?y=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"https://x;$(reboot)`id`|&>/tmp/p'\"", true},  // no shell, so nothing here runs
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://a b", false},
        {"https://x;rm -rf /", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"", false},
        {"ftp://example.org", false},
        {" https://example.org", false},
        {"-https://example.org", false},
        {"https://example.org\n", false},
        {"https://ex\tample.org", false},
        {"https://\xc3\xa9t\xc3\xa9.org", false},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::vector<std::string>> launched;
        // Records each command in place of running it. The launcher's result becomes the result of
        // openUrl, as the failing launcher further down shows.
        LocalPhone phone([&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        EXPECT_EQ(phone.openUrl(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    LocalPhone failing([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(failing.openUrl("https://example.org"));
}

// Waits for the child, which also reaps it, so a pid can be passed here only once. A child ended
// by a signal gives -1, outside the 0 to 255 of real exit codes.
int exitStatusOf(pid_t pid) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LocalPhone, SpawnPassesArgumentsWithoutAShell) {
    // Through a shell, "a b" would split and test(1) would fail.
    auto pid = LocalPhone::spawn({"test", "a b", "=", "a b"});
    ASSERT_TRUE(pid.has_value());
    EXPECT_EQ(exitStatusOf(*pid), 0);
    // A program that cannot be started is reported by spawn itself, not by a pid whose exit code
    // the caller would have to interpret. An empty list names no program and fails the same way.
    EXPECT_FALSE(LocalPhone::spawn({"marbletrail-no-such-program"}).has_value());
    EXPECT_FALSE(LocalPhone::spawn({}).has_value());
}

TEST(LocalPhone, CountsVibrationsAndRemembersQuit) {
    LocalPhone phone([](const std::vector<std::string>&) { return true; });
    int buzzes = 0;
    phone.onVibrate = [&] { ++buzzes; };
    phone.vibrate();
    phone.vibrate();
    EXPECT_EQ(phone.vibrations(), 2);
    EXPECT_EQ(buzzes, 2);
    EXPECT_FALSE(phone.quitRequested());
    // Only raises a flag for the owner of the phone to look at; the process goes on running.
    phone.quit();
    EXPECT_TRUE(phone.quitRequested());
}

}  // namespace
}  // namespace mt::platform
