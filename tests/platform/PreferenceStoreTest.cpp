/*
 * Runs one contract against the memory store and the SQLite store, then puts the SQLite store
 * through kills, damaged files, refused access, a second copy and failing saves. Setters change
 * the running store, save() commits, and a new store on the same path shows what reached the file.
 * Many tests prepare a file, keep a copy of its bytes, open a store in an inner scope and compare
 * afterwards. Damaged files must be renamed with a ".damaged-" suffix, while files that are merely
 * unusable stay in place. Killing, changing user and mounting happen in forked children, so the
 * test process keeps its own state.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/TempDir.h"

namespace mt::platform {
namespace {

namespace fs = std::filesystem;
using Value = MemoryPreferenceStore::Value;

// A private folder per test, removed afterwards.
class TempDir : public mt::test::TempDir {
public:
    TempDir() : mt::test::TempDir("mt-prefs") {}
};

// A file that cannot be opened reads as an empty string, so comparing two results proves something
// only if one of them is known not to be empty.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// are in place for whoever opens the file next.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Works on a connection of its own, past the store's checks. A failed ASSERT leaves only this
// helper: the failure is recorded, but the calling test goes on.
void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// "Reopening" a backend: the memory one keeps only what was committed, as a file would.
class MemoryBackend {
public:
    // The folder is not used; the parameter is there so that the fixture can build both backends
    // the same way.
    explicit MemoryBackend(const TempDir&) {}
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<MemoryPreferenceStore>(disk_);
    }
    void close(std::unique_ptr<PreferenceStore> store) {
        // The cast holds because open() makes no other kind of store. Taking committed() and not
        // the live values is what drops unsaved changes, as closing a file would.
        disk_ = static_cast<MemoryPreferenceStore&>(*store).committed();
    }

private:
    MemoryPreferenceStore::Values disk_;
};

class SqliteBackend {
public:
    explicit SqliteBackend(const TempDir& dir) : path_(dir.file("profile.db")) {}
    std::unique_ptr<PreferenceStore> open() {
        auto store = std::make_unique<SqlitePreferenceStore>(path_);
        // A SQLite store that cannot use its file still works in memory. Without this check the
        // contract could pass on such a store without testing the file at all.
        EXPECT_TRUE(store->persistent()) << store->lastError();
        EXPECT_EQ(store->recoveryMessage(), "");
        return store;
    }
    // Destroying the store gives up its lock on the profile. If it were still alive at the next
    // open(), the new store would be refused as a second copy and would not be persistent.
    void close(std::unique_ptr<PreferenceStore> store) { store.reset(); }

private:
    std::string path_;
};

template <class Backend>
class PreferenceStoreContract : public ::testing::Test {
protected:
    // Must stay above backend_: members are built in order, and the backend takes its path from
    // the folder. In reverse order, the folder is then removed last.
    TempDir dir_;
    Backend backend_{dir_};
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreContract, Backends);

const std::string kInjectedKey = "x'); DROP TABLE preferences; --";

// The order of calls is part of the sample: "lives" is overwritten, "retyped" changes from int to
// string, "gone" is set and deleted, and "never" is deleted without having existed. expectSample
// holds the outcome, so the two must be changed together.
void writeSample(PreferenceStore& s) {
    s.setInt("lives", 3);
    s.setInt("lives", 5);
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setFloat("musicVol", -12.5f);
    s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.setFloat("negzero", -0.0f);
    s.setFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a floating-point number into NULL, so a store has to take care
    // of this value for it to come back as NaN.
    s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.setString("name", "Zo\xc3\xab");
    // The length is given because a string built from the bare literal would end at the zero byte.
    // All three bytes must survive storing and reading.
    s.setString("nul", std::string("a\0b", 3));
    s.setString("blank", "");
    s.setInt("retyped", 1);
    s.setString("retyped", "now text");
    s.setInt("gone", 9);
    s.deleteKey("gone");
    s.deleteKey("never");
    s.setString(kInjectedKey, "kept");
    s.setInt("", 42);
}

// Every key read with all three getters: the stored type gives the value, the others and
// missing keys give the fallback.
void expectSample(const PreferenceStore& s, const char* when) {
    const std::vector<std::pair<std::string, std::optional<Value>>> table = {
        {"lives", 5},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"musicVol", -12.5f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"negzero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"name", std::string("Zo\xc3\xab")},
        {"nul", std::string("a\0b", 3)},
        {"blank", std::string()},
        {"retyped", std::string("now text")},
        {"gone", std::nullopt},
        {"never", std::nullopt},
        {kInjectedKey, std::string("kept")},
        {"", 42},
    };
    // None of the fallbacks occurs as a value in the table, so a getter that returns one has
    // really fallen back.
    const int intFallback = 777;
    const float floatFallback = 0.25f;
    const std::string stringFallback = "fallback";
    for (const auto& [key, stored] : table) {
        SCOPED_TRACE(std::string(when) + ", key '" + key + "'");
        EXPECT_EQ(s.hasKey(key), stored.has_value());
        // At most one of the three pointers is set. For "lives", holding the int 5, getInt must
        // give 5 while getFloat gives 0.25 and getString gives "fallback"; for a missing key all
        // three are null.
        const int* i = stored ? std::get_if<int>(&*stored) : nullptr;
        const float* f = stored ? std::get_if<float>(&*stored) : nullptr;
        const std::string* t = stored ? std::get_if<std::string>(&*stored) : nullptr;
        EXPECT_EQ(s.getInt(key, intFallback), i ? *i : intFallback);
        float gotFloat = s.getFloat(key, floatFallback);
        float wantFloat = f ? *f : floatFallback;
        // NaN is unequal even to itself, so it needs a check of its own.
        if (std::isnan(wantFloat)) {
            EXPECT_TRUE(std::isnan(gotFloat)) << gotFloat;
        } else {
            // Compares bit patterns because -0.0f == 0.0f is true: a store that lost the sign of
            // "negzero" would pass an ordinary comparison.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(gotFloat),
                      std::bit_cast<std::uint32_t>(wantFloat))
                << gotFloat << " vs " << wantFloat;
        }
        EXPECT_EQ(s.getString(key, stringFallback), t ? *t : stringFallback);
    }
}

TYPED_TEST(PreferenceStoreContract, TypedValuesReadBackOnlyAsTheirOwnType) {
    auto store = this->backend_.open();
    writeSample(*store);
    expectSample(*store, "before saving");
    ASSERT_TRUE(store->save());
    expectSample(*store, "after saving");
    this->backend_.close(std::move(store));
    store = this->backend_.open();
    expectSample(*store, "after reopening");
}

TYPED_TEST(PreferenceStoreContract, OnlySavedChangesSurviveReopening) {
    auto store = this->backend_.open();
    store->setInt("coins", 10);
    store->setString("kept", "yes");
    ASSERT_TRUE(store->save());
    // An overwrite, a new key and a deletion, none of them saved. All three must be gone after
    // reopening: 10 and not 99, no "unsaved", and "kept" still there.
    store->setInt("coins", 99);
    store->setInt("unsaved", 1);
    store->deleteKey("kept");
    this->backend_.close(std::move(store));

    store = this->backend_.open();
    EXPECT_EQ(store->getInt("coins", -1), 10);
    EXPECT_FALSE(store->hasKey("unsaved"));
    EXPECT_EQ(store->getString("kept", ""), "yes");
    store->deleteKey("kept");
    // Changes the type of a key already on disk. The new value has to replace the old one, so
    // after reopening getInt finds no int and returns its fallback.
    store->setFloat("coins", 1.5f);
    ASSERT_TRUE(store->save());
    this->backend_.close(std::move(store));

    store = this->backend_.open();
    EXPECT_FALSE(store->hasKey("kept"));
    EXPECT_EQ(store->getInt("coins", -1), -1);
    EXPECT_EQ(store->getFloat("coins", 0.0f), 1.5f);
}

// Long keys spread the group over more than one database page.
std::string groupKey(int k) {
    // Twenty such keys come to 4170 bytes (ten of 208, ten of 209), more than a 4096-byte page
    // before any value is added. A save torn between pages would thus show as differing counters.
    return "group." + std::to_string(k) + "." + std::string(200, 'k');
}

// The child saves a group of keys, all set to one counter, over and over until it is killed.
[[noreturn]] void saveGroupForever(const std::string& path, int readyFd, int groupSize) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    SqlitePreferenceStore store(path);
    // The exit codes 2, 3 and 4 tell the steps apart in the parent's failure message. _exit ends
    // the child without running the exit handlers and stream flushes it inherited from the test.
    if (!store.persistent() || !store.recoveryMessage().empty()) ::_exit(2);
    // Goes on from what the previous round left, so the counter rises through all rounds and the
    // parent can tell a lost save by its value.
    int counter = store.getInt(groupKey(0), 0);
    // The byte is sent once, after the first successful save, so the parent does not kill the
    // child before there is something that must have survived.
    for (bool told = false;; told = true) {
        ++counter;
        for (int k = 0; k < groupSize; ++k) store.setInt(groupKey(k), counter);
        if (!store.save()) ::_exit(3);
        if (!told && ::write(readyFd, "r", 1) != 1) ::_exit(4);
    }
}

TEST(SqlitePreferenceStore, KillDuringSaveLeavesTheGroupWhole) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    const int groupSize = 20;
    // The fixed seed gives the same sequence of delays in every run, though where in a save each
    // kill lands still depends on timing.
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> delayMicros(2000, 50000);
    int last = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            saveGroupForever(path, ready[1], groupSize);
        }
        ::close(ready[1]);
        // The parent has closed its own copy of the write end by now. If the child exits early,
        // the read therefore returns 0 instead of waiting forever.
        char byte = 0;
        bool started = ::read(ready[0], &byte, 1) == 1;  // its first save is done
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be fully gone before the store is opened below, since a living child
        // would still hold the lock on the profile.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "child exited with " << WEXITSTATUS(status);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.persistent()) << store.lastError();
        ASSERT_EQ(store.recoveryMessage(), "");
        int value = store.getInt(groupKey(0), -1);
        // Each save sets all keys to one counter, so any difference means that part of a save
        // became visible.
        for (int k = 1; k < groupSize; ++k) {
            ASSERT_EQ(store.getInt(groupKey(k), -1), value) << "key " << k;
        }
        // The child had finished at least one save before it was killed. If the last round ended
        // at 41, that save wrote 42, so anything below 42 means a completed save has vanished.
        ASSERT_GT(value, last) << "a finished save was lost";
        last = value;
    }
}

struct DamageCase {
    const char* name;
    // Leaves something unreadable at `path`.
    std::function<void(const std::string& path)> damage;
};

// The same count and seed give the same bytes. Tests rely on this to work out again what they
// wrote instead of keeping a copy.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// A real profile big enough to span many pages.
void writeProfile(const std::string& path) {
    // The strings alone take 100 * 200 = 20000 bytes, more than four pages of 4096, so the damage
    // done to the third and fourth page falls inside the file.
    SqlitePreferenceStore store(path);
    for (int k = 0; k < 100; ++k)
        store.setString("key." + std::to_string(k), std::string(200, 'v'));
    store.setInt("volume", 3);
    ASSERT_TRUE(store.save());
}

TEST(SqlitePreferenceStore, UnreadableFileIsSetAsideAndTheGameStartsFresh) {
    const std::vector<DamageCase> cases = {
        {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(8192, 7)); }},
        {"truncated database",
         [](const std::string& p) {
             writeProfile(p);
             // Leaves 12388 bytes: three whole pages and 100 bytes of the fourth. The header in
             // the first page stays intact, so the start of the file alone does not give the
             // damage away.
             fs::resize_file(p, 3 * 4096 + 100);
         }},
        {"page overwritten",
         [](const std::string& p) {
             writeProfile(p);
             std::string bytes = readBytes(p);
             // Replaces the third page, bytes 8192 to 12287, and keeps the length. The header and
             // the file size still look right, and only the content is wrong.
             bytes.replace(std::size_t(2 * 4096), 4096, randomBytes(4096, 11));
             writeBytes(p, bytes);
         }},
        {"another program's database",
         [](const std::string& p) {
             sql(p, "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('x')");
         }},
        {"preferences table of another shape",
         [](const std::string& p) {
             writeProfile(p);
             sql(p, "DROP TABLE preferences; CREATE TABLE preferences (name TEXT, val)");
         }},
        {"trigger planted in the profile",
         [](const std::string& p) {
             writeProfile(p);
             // The tables and values are all in order here, but with this trigger in place each
             // insert would empty the table. A profile must therefore be refused for what it
             // contains besides its own tables.
             sql(p,
                 "CREATE TRIGGER wipe AFTER INSERT ON preferences BEGIN DELETE FROM preferences; "
                 "END");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("profile.db");
        c.damage(path);
        // Taken before the store sees the file, to show below that setting it aside keeps every
        // byte.
        const std::string damaged = readBytes(path);
        ASSERT_FALSE(damaged.empty());
        {
            SqlitePreferenceStore store(path);
            EXPECT_NE(store.recoveryMessage(), "");
            // rfind with position 0 looks only at the start of the string, so this asks whether
            // the path begins with the expected prefix.
            EXPECT_EQ(store.setAsidePath().rfind(path + ".damaged-", 0), 0u)
                << store.setAsidePath();
            EXPECT_TRUE(readBytes(store.setAsidePath()) == damaged) << "bytes differ";
            // Several of the damaged files were made with volume 3. Neither that value nor the key
            // may appear, so nothing is carried over from a file that was set aside.
            EXPECT_FALSE(store.hasKey("volume"));
            EXPECT_EQ(store.getInt("volume", 8), 8);
            ASSERT_TRUE(store.persistent()) << store.lastError();
            store.setInt("volume", 5);
            ASSERT_TRUE(store.save());
        }
        SqlitePreferenceStore reopened(path);
        EXPECT_EQ(reopened.recoveryMessage(), "");
        EXPECT_EQ(reopened.getInt("volume", 8), 5);
    }
}

TEST(SqlitePreferenceStore, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    std::vector<std::string> asides;
    // The store ends with each turn, so the next writeBytes replaces whatever stands at the path
    // and the next opening meets new damage.
    for (unsigned seed : {1u, 2u, 3u}) {
        writeBytes(path, randomBytes(1000, seed));
        SqlitePreferenceStore store(path);
        asides.push_back(store.setAsidePath());
    }
    for (unsigned i = 0; i < asides.size(); ++i) {
        EXPECT_TRUE(readBytes(asides[i]) == randomBytes(1000, i + 1)) << asides[i];
    }
    // Comparing neighbours is enough: the byte check above already fails if the first and third
    // names were the same, as their contents differ.
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
}

TEST(SqlitePreferenceStore, CreatesFileAndFoldersForTheUserOnly) {
    TempDir dir;
    const std::string path = dir.file("a/b/profile.db");
    // With no bits masked, the modes checked below can only come from the store. The umask belongs
    // to the whole process, which is why it is put back afterwards.
    mode_t old = ::umask(0);  // what SQLite would make of a lax umask
    {
        SqlitePreferenceStore store(path);
        store.setInt("x", 1);
        EXPECT_TRUE(store.save());
    }
    ::umask(old);
    auto mode = [](const std::string& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(mode(dir.file("a/b")), 0700u);
    EXPECT_EQ(mode(dir.file("a")), 0700u);
}

bool anythingSetAside(const TempDir& dir) {
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    }
    return false;
}

// Something that is not a profile file stands where the profile should be: the store says why
// it cannot save, keeps its values in memory, and moves or changes nothing.
TEST(SqlitePreferenceStore, WhatIsNoProfileFileIsReportedAndLeftAlone) {
    struct Case {
        const char* name;
        const char* path;  // inside the test folder
        // make builds the obstacle in a fresh folder, and problem is a fragment that saveProblem()
        // must contain.
        std::function<void(const TempDir&)> make;
        const char* problem;
        // Still there afterwards, exactly as made.
        std::function<bool(const TempDir&)> untouched;
    };
    const std::vector<Case> cases = {
        {"a folder", "profile.db",
         [](const TempDir& d) {
             fs::create_directory(d.file("profile.db"));
             writeBytes(d.file("profile.db/notes.txt"), "mine");
         },
         "is a folder, not a profile file",
         [](const TempDir& d) { return readBytes(d.file("profile.db/notes.txt")) == "mine"; }},
        {"a pipe", "profile.db",
         [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("profile.db").c_str(), 0600), 0); },
         "is not a regular file",
         [](const TempDir& d) { return fs::is_fifo(d.file("profile.db")); }},
        {"a device", "profile.db",
         [](const TempDir& d) { fs::create_symlink("/dev/null", d.file("profile.db")); },
         "is not a regular file",
         [](const TempDir& d) { return fs::is_character_file(d.file("profile.db")); }},
        {"a dangling link", "profile.db",
         [](const TempDir& d) { fs::create_symlink(d.file("gone.db"), d.file("profile.db")); },
         "is a link to a file that does not exist",
         [](const TempDir& d) {
             // The target must still be missing too: creating a file through a dangling link would
             // make gone.db while the link itself looked unchanged.
             return fs::is_symlink(d.file("profile.db")) && !fs::exists(d.file("gone.db"));
         }},
        {"a file where its folder should be", "parent/profile.db",
         [](const TempDir& d) { writeBytes(d.file("parent"), "a file"); }, "parent is not a folder",
         [](const TempDir& d) { return readBytes(d.file("parent")) == "a file"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        {
            // For the pipe this line also shows that opening does not block. A plain read-only
            // open of a pipe without a writer would wait here for good.
            SqlitePreferenceStore store(dir.file(c.path));
            EXPECT_FALSE(store.persistent());
            // readOnly() is reserved for a profile whose contents could be read. Here there was
            // nothing to read, so both flags are false.
            EXPECT_FALSE(store.readOnly());
            EXPECT_EQ(store.recoveryMessage(), "");
            EXPECT_NE(store.saveProblem().find(c.problem), std::string::npos)
                << store.saveProblem();
            store.setInt("coins", 5);
            EXPECT_FALSE(store.save());
            EXPECT_EQ(store.getInt("coins", 0), 5) << "the run keeps its values";
        }
        EXPECT_TRUE(c.untouched(dir));
        EXPECT_FALSE(anythingSetAside(dir));
    }
}

int fileMode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return int(st.st_mode & 07777);
}

// A profile the player made read-only keeps their progress for the run and is never written.
TEST(SqlitePreferenceStore, ReadOnlyProfileIsReadButNeverWritten) {
    for (int mode : {0400, 0444, 0500}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const std::string path = dir.file("profile.db");
        {
            SqlitePreferenceStore store(path);
            store.setInt("coins", 40);
            ASSERT_TRUE(store.save());
        }
        ASSERT_EQ(::chmod(path.c_str(), mode_t(mode)), 0);
        // Read after the chmod, so the comparison below covers just what the store does with the
        // file.
        const std::string before = readBytes(path);
        {
            SqlitePreferenceStore store(path);
            EXPECT_TRUE(store.readOnly());
            EXPECT_FALSE(store.persistent());
            EXPECT_EQ(store.getInt("coins", 0), 40);
            EXPECT_NE(store.saveProblem().find("is read-only"), std::string::npos)
                << store.saveProblem();
            store.setInt("coins", 41);
            EXPECT_FALSE(store.save());
        }
        EXPECT_TRUE(readBytes(path) == before);
        // Keeps at most the owner's read and write bits: 0444 becomes 0400, and 0500 becomes 0400
        // because the execute bit goes as well. The missing write bit is not added, so the
        // player's choice stands.
        EXPECT_EQ(fileMode(path), mode & 0600) << "only what others could do is taken away";
        EXPECT_FALSE(anythingSetAside(dir));
    }
}

TEST(SqlitePreferenceStore, ProfileOfANewerVersionIsLeftUntouched) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    {
        SqlitePreferenceStore store(path);
        store.setInt("coins", 40);
        ASSERT_TRUE(store.save());
    }
    // The file stays a sound database with a higher version number and one unknown table, so it
    // must not be mistaken for damage and renamed.
    sql(path, "PRAGMA user_version=2; CREATE TABLE things_to_come (x)");
    const std::string before = readBytes(path);
    {
        SqlitePreferenceStore store(path);
        EXPECT_FALSE(store.persistent());
        EXPECT_FALSE(store.hasKey("coins")) << "a layout it does not know is not read";
        // recoveryMessage() is filled although nothing was moved, so a message alone does not mean
        // that a file was set aside.
        EXPECT_NE(store.recoveryMessage().find("newer version"), std::string::npos);
        EXPECT_NE(store.saveProblem().find("newer version"), std::string::npos);
        store.setInt("coins", 1);
        EXPECT_FALSE(store.save());
    }
    EXPECT_TRUE(readBytes(path) == before);
    EXPECT_FALSE(anythingSetAside(dir));
}

TEST(SqlitePreferenceStore, WiderPermissionsAreTightenedOnOpening) {
    for (int mode : {0644, 0666, 0640, 0606, 0777, 0600}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const std::string path = dir.file("profile.db");
        { SqlitePreferenceStore created(path); }
        ASSERT_EQ(::chmod(path.c_str(), mode_t(mode)), 0);
        SqlitePreferenceStore store(path);
        EXPECT_TRUE(store.persistent()) << store.lastError();
        // Each mode ends as exactly 0600, whether it was wider, as 0777 was, or already right.
        EXPECT_EQ(fileMode(path), 0600);
    }
}

// A second copy of the game on the same profile runs on what the first one has saved, and saves
// nothing of its own, so neither copy's counts are lost to the other's.
TEST(SqlitePreferenceStore, ASecondCopyOnOneProfileRunsInMemory) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    // Stays open to the end of the test, so every other store opened here meets a profile in use.
    SqlitePreferenceStore first(path);
    ASSERT_TRUE(first.persistent()) << first.lastError();
    first.setInt("plays", 1);
    ASSERT_TRUE(first.save());
    {
        SqlitePreferenceStore second(path);
        EXPECT_FALSE(second.persistent());
        EXPECT_TRUE(second.readOnly());
        EXPECT_NE(second.saveProblem().find("another copy of Marble Trail"), std::string::npos)
            << second.saveProblem();
        EXPECT_EQ(second.getInt("plays", 0), 1);
        for (int i = 0; i < 3; ++i) {
            first.setInt("plays", first.getInt("plays", 0) + 1);
            EXPECT_TRUE(first.save());
            // The second copy counts on in memory from the 1 it read at opening. Its save must
            // fail each time while the first copy's saves keep working beside it.
            second.setInt("plays", second.getInt("plays", 0) + 1);
            EXPECT_FALSE(second.save());
        }
    }
    EXPECT_EQ(first.getInt("plays", 0), 4);
    {
        // Opened while the first copy still runs, so it reads the file as last saved: 1 plus three
        // rounds makes 4.
        SqlitePreferenceStore reader(path);
        EXPECT_EQ(reader.getInt("plays", 0), 4);
    }
}

TEST(SqlitePreferenceStore, TheLockEndsWithTheStore) {
    TempDir dir;
    const std::string path = dir.file("profile.db");
    { SqlitePreferenceStore first(path); }
    // The first store is gone by now. Had its destructor left the lock behind, this one would be
    // taken for a second copy and would not be persistent.
    SqlitePreferenceStore next(path);
    EXPECT_TRUE(next.persistent()) << next.saveProblem();
}

TEST(SqlitePreferenceStore, OpenErrorsAreTakenForWhatTheyMean) {
    using F = SqlitePreferenceStore::OpenFailure;
    // ReadOnly covers refusals to write, where reading may still work; Unreadable covers paths
    // that are no usable file; Passing covers shortages and interruptions that a later attempt may
    // not meet.
    const std::pair<int, F> cases[] = {
        {EACCES, F::ReadOnly},  {EPERM, F::ReadOnly},     {EROFS, F::ReadOnly},
        {ETXTBSY, F::ReadOnly}, {EISDIR, F::Unreadable},  {ENXIO, F::Unreadable},
        {ELOOP, F::Unreadable}, {ENOTDIR, F::Unreadable}, {EMFILE, F::Passing},
        {ENFILE, F::Passing},   {ENOMEM, F::Passing},     {EINTR, F::Passing},
    };
    for (auto [error, expected] : cases) {
        EXPECT_EQ(SqlitePreferenceStore::classifyOpenError(error), expected)
            << std::strerror(error);
    }
}

// Runs `look` in a child process (so it may change user or mount without touching the test)
// and brings back what it filled in; null when it could not look (it returned false).
template <typename Seen>
std::optional<Seen> seenInChild(const std::function<bool(Seen&)>& look) {
    // The result crosses the pipe as raw bytes, so Seen must be a plain structure without pointers
    // or std::string members, whose addresses would mean nothing in the parent.
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        Seen seen;
        // The child has to leave through _exit. Returning would carry it on into a second run of
        // the test, which would remove the temporary folder under the parent.
        if (!look(seen)) ::_exit(2);
        ::_exit(::write(out[1], &seen, sizeof seen) == sizeof seen ? 0 : 3);
    }
    ::close(out[1]);
    Seen seen;
    // A single read is enough because the structures used are far smaller than what a pipe passes
    // in one piece. If the child wrote nothing, the read gives 0 and the result is null.
    const bool got = ::read(out[0], &seen, sizeof seen) == sizeof seen;
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seen;
}

struct AsOtherUser {
    bool persistent = false;
    bool readOnly = false;
    int coins = -1;
    // A fixed array, so that the text itself travels through the pipe; snprintf cuts a longer
    // message to 399 characters and ends it with a zero.
    char problem[400] = {};
};

// What the store makes of `path` for a user who owns nothing here, seen from a child process
// that has given up root. Null when the test cannot change user.
std::optional<AsOtherUser> openAsOtherUser(const std::string& path) {
    if (::geteuid() != 0) return std::nullopt;
    return seenInChild<AsOtherUser>([&path](AsOtherUser& seen) {
        // The group has to change first: once setuid has given up root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return false;
        SqlitePreferenceStore store(path);
        seen.persistent = store.persistent();
        seen.readOnly = store.readOnly();
        seen.coins = store.getInt("coins", -1);
        std::snprintf(seen.problem, sizeof seen.problem, "%s", store.saveProblem().c_str());
        return true;
    });
}

// The system's own refusals, as another user meets them: nothing is renamed, the player is told.
TEST(SqlitePreferenceStore, PermissionRefusalsAreReportedNotSetAside) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
    struct Case {
        const char* name;
        int fileMode;  // 0: no file
        int folderMode;
        bool readOnly;
        int coins;
        const char* problem;
    };
    // In the second case the folder is open to everyone, so the system would allow a rename there.
    // That the file keeps its name is then the store's own decision.
    const Case cases[] = {
        {"unreadable file", 0600, 0755, false, -1, "cannot read"},
        {"readable, not writable file", 0644, 0777, true, 40, "may not be written"},
        {"folder not writable", 0, 0755, false, -1, "cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("profile.db");
        if (c.fileMode != 0) {
            {
                SqlitePreferenceStore store(path);
                store.setInt("coins", 40);
                ASSERT_TRUE(store.save());
            }
            ASSERT_EQ(::chmod(path.c_str(), mode_t(c.fileMode)), 0);
        }
        // Both folder modes let others enter, so the refusals come from the file or from creating
        // one, and not from failing to reach the folder.
        ASSERT_EQ(::chmod(dir.path().c_str(), mode_t(c.folderMode)), 0);
        const std::string before = c.fileMode ? readBytes(path) : "";
        std::optional<AsOtherUser> seen = openAsOtherUser(path);
        ASSERT_TRUE(seen.has_value());
        EXPECT_FALSE(seen->persistent);
        EXPECT_EQ(seen->readOnly, c.readOnly);
        EXPECT_EQ(seen->coins, c.coins);
        EXPECT_NE(std::string(seen->problem).find(c.problem), std::string::npos) << seen->problem;
        EXPECT_FALSE(anythingSetAside(dir));
        if (c.fileMode) {
            EXPECT_TRUE(readBytes(path) == before);
        } else {
            EXPECT_FALSE(fs::exists(path));
        }
    }
}

struct OnReadOnlyDisk {
    bool persistent = true;
    bool readOnly = false;
    int coins = -1;
    bool unchanged = false;
    bool exists = false;
    bool setAside = false;
    int mode = 0;
    char problem[400] = {};
};

// What the store makes of `name` in `folder` once a fresh file system there (holding a profile
// made with `fileMode`, or none when 0) is mounted read-only. A child process with a mount
// namespace of its own does it, so nothing is mounted for anyone else. Null when the system
// does not let the test mount.
std::optional<OnReadOnlyDisk> openOnReadOnlyDisk(const std::string& folder, int fileMode) {
    if (::geteuid() != 0) return std::nullopt;
    return seenInChild<OnReadOnlyDisk>([&folder, fileMode](OnReadOnlyDisk& seen) {
        // A new namespace begins as a copy whose mounts may still pass changes on to the original.
        // Making everything private first keeps the tmpfs below out of sight of other processes.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", folder.c_str(), "tmpfs", 0, "size=4m") != 0)
            return false;
        // The mount hides the folder's former contents, so the profile has to be made now, on the
        // new file system. Saving and chmod must both come before the remount, which forbids them.
        const std::string path = folder + "/profile.db";
        if (fileMode != 0) {
            SqlitePreferenceStore store(path);
            store.setInt("coins", 40);
            if (!store.save()) return false;
        }
        if (fileMode != 0 && ::chmod(path.c_str(), mode_t(fileMode)) != 0) return false;
        const std::string before = readBytes(path);
        if (::mount("none", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return false;
        {
            SqlitePreferenceStore store(path);
            seen.persistent = store.persistent();
            seen.readOnly = store.readOnly();
            seen.coins = store.getInt("coins", -1);
            store.setInt("coins", 41);
            // True if the store claims to be persistent or if a save succeeds after all, so the
            // one false expected by the test rules out both.
            seen.persistent = seen.persistent || store.save();
            std::snprintf(seen.problem, sizeof seen.problem, "%s", store.saveProblem().c_str());
        }
        struct stat st {};
        // The file system disappears with the child's namespace. Everything about the file must be
        // looked up here, because the parent would find only its own empty folder.
        seen.exists = ::stat(path.c_str(), &st) == 0;
        seen.mode = int(st.st_mode & 07777);
        seen.unchanged = readBytes(path) == before;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                seen.setAside = true;
        }
        return true;
    });
}

// On a disk mounted read-only (EROFS) the profile is read and never written; with no profile
// there the run keeps to memory. Nothing is renamed, and the player is told why.
TEST(SqlitePreferenceStore, AProfileOnAReadOnlyDiskIsReadButNeverWritten) {
    struct Case {
        const char* name;
        int fileMode;  // 0: no profile yet
        bool readOnly;
        int coins;
        const char* problem;
    };
    // Without a profile readOnly is false, since there is nothing to show. Coins then reads as the
    // fallback -1.
    const Case cases[] = {
        {"the player's profile", 0600, true, 40, "is on a read-only file system"},
        // Its permissions cannot be tightened there either, which is no reason to refuse it.
        {"a profile others may read", 0644, true, 40, "is on a read-only file system"},
        {"no profile yet", 0, false, -1, "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::optional<OnReadOnlyDisk> seen = openOnReadOnlyDisk(dir.path().string(), c.fileMode);
        // The skip leaves the whole test, not only this case. Null also stands for a failed
        // preparation in the child, such as a refused mount.
        if (!seen) GTEST_SKIP() << "needs to mount a file system of its own (root, namespaces)";
        EXPECT_FALSE(seen->persistent);
        EXPECT_EQ(seen->readOnly, c.readOnly);
        EXPECT_EQ(seen->coins, c.coins);
        EXPECT_NE(std::string(seen->problem).find(c.problem), std::string::npos) << seen->problem;
        EXPECT_FALSE(seen->setAside);
        EXPECT_EQ(seen->exists, c.fileMode != 0);
        if (c.fileMode != 0) {
            EXPECT_TRUE(seen->unchanged);
            // The mode has to stay even at 0644: the tightening done on an ordinary disk is
            // impossible here and must not count as a failure to open.
            EXPECT_EQ(seen->mode, c.fileMode);
        }
    }
}

// A save that fails leaves the file as it was, says why, and keeps the changes for a later try.
TEST(SqlitePreferenceStore, AFailedSaveIsReportedAndTriedAgainLater) {
    // A participant writes its own data within the store's save, and one that fails makes the
    // whole save fail. pending is cleared only in committed(), so after a failed try it still
    // reports changes and is asked again.
    struct Failing : SqlitePreferenceStore::Participant {
        bool fail = true;
        bool pending = true;
        bool hasChanges() const override { return pending; }
        bool write(sqlite3* db, std::string& error) override {
            if (fail) {
                error = "the disk is full";
                return false;
            }
            return sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS extra (x)", nullptr, nullptr,
                                nullptr) == SQLITE_OK;
        }
        void committed() override { pending = false; }
    };
    TempDir dir;
    const std::string path = dir.file("profile.db");
    // Declared before the store because attach() is given the object itself. It has to outlive its
    // time as a participant, which detach() ends.
    Failing extra;
    {
        SqlitePreferenceStore store(path);
        store.attach(extra);
        store.setInt("coins", 7);
        EXPECT_FALSE(store.save());
        EXPECT_NE(store.saveProblem().find("the disk is full"), std::string::npos)
            << store.saveProblem();
        EXPECT_EQ(store.getInt("coins", 0), 7);
        extra.fail = false;
        // No setter is called in between, so the 7 found after reopening is the change kept from
        // the failed try.
        EXPECT_TRUE(store.save());
        EXPECT_EQ(store.saveProblem(), "");
        store.detach(extra);
    }
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.getInt("coins", 0), 7);
}

// Held saves become one commit, however many were asked for meanwhile.
TEST(SqlitePreferenceStore, HeldSavesCommitOnceAtTheEnd) {
    TempDir dir;
    SqlitePreferenceStore store(dir.file("profile.db"));
    int commits = 0;
    // Installed after the store has opened, so commits made while setting up the file are not
    // counted. The hook must return 0, as any other value makes SQLite roll the commit back.
    sqlite3_commit_hook(
        store.handle(),
        [](void* count) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &commits);
    store.holdSaves();
    store.holdSaves();
    for (int i = 0; i < 3; ++i) {
        store.setInt("k" + std::to_string(i), i);
        // While saves are held, true means only that the request was taken; the commit count shows
        // that nothing has been written yet.
        EXPECT_TRUE(store.save());
    }
    EXPECT_TRUE(store.releaseSaves());
    EXPECT_EQ(commits, 0) << "the inner release commits nothing";
    EXPECT_TRUE(store.releaseSaves());
    EXPECT_EQ(commits, 1);
    // Must not drive the count of holds below zero. The save() that follows commits at once, so
    // the store is back in its ordinary state.
    EXPECT_TRUE(store.releaseSaves()) << "an unmatched release is harmless";
    EXPECT_EQ(commits, 1);
    store.setInt("k0", 9);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(commits, 2);
}

// Sets (or, with nullptr, removes) an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied, since changing the variable may invalidate the pointer from getenv. An empty
        // optional means the variable was not set, which the destructor restores differently from
        // an empty value.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SqlitePreferenceStore, DefaultPathFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path: unset, empty and relative values all
    // lead to .local/share under HOME. A trailing slash must not end up doubled in the result.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/marbletrail/profile.db"},
        {"/data/xdg/", "/home/p", "/data/xdg/marbletrail/profile.db"},
        {nullptr, "/home/p", "/home/p/.local/share/marbletrail/profile.db"},
        {"", "/home/p", "/home/p/.local/share/marbletrail/profile.db"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/marbletrail/profile.db"},
    };
    for (const Case& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(SqlitePreferenceStore::defaultPath(), c.expected)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace mt::platform
