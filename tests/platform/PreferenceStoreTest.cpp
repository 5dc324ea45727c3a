#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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
    explicit MemoryBackend(const TempDir&) {}
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<MemoryPreferenceStore>(disk_);
    }
    void close(std::unique_ptr<PreferenceStore> store) {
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
        EXPECT_TRUE(store->persistent()) << store->lastError();
        EXPECT_EQ(store->recoveryMessage(), "");
        return store;
    }
    void close(std::unique_ptr<PreferenceStore> store) { store.reset(); }

private:
    std::string path_;
};

template <class Backend>
class PreferenceStoreContract : public ::testing::Test {
protected:
    TempDir dir_;
    Backend backend_{dir_};
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreContract, Backends);

const std::string kInjectedKey = "x'); DROP TABLE preferences; --";

void writeSample(PreferenceStore& s) {
    s.setInt("lives", 3);
    s.setInt("lives", 5);
    s.setInt("min", INT_MIN);
    s.setInt("max", INT_MAX);
    s.setFloat("musicVol", -12.5f);
    s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.setFloat("negzero", -0.0f);
    s.setFloat("inf", std::numeric_limits<float>::infinity());
    s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.setString("name", "Zo\xc3\xab");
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
    const int intFallback = 777;
    const float floatFallback = 0.25f;
    const std::string stringFallback = "fallback";
    for (const auto& [key, stored] : table) {
        SCOPED_TRACE(std::string(when) + ", key '" + key + "'");
        EXPECT_EQ(s.hasKey(key), stored.has_value());
        const int* i = stored ? std::get_if<int>(&*stored) : nullptr;
        const float* f = stored ? std::get_if<float>(&*stored) : nullptr;
        const std::string* t = stored ? std::get_if<std::string>(&*stored) : nullptr;
        EXPECT_EQ(s.getInt(key, intFallback), i ? *i : intFallback);
        float gotFloat = s.getFloat(key, floatFallback);
        float wantFloat = f ? *f : floatFallback;
        if (std::isnan(wantFloat)) {
            EXPECT_TRUE(std::isnan(gotFloat)) << gotFloat;
        } else {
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
    store->setInt("coins", 99);
    store->setInt("unsaved", 1);
    store->deleteKey("kept");
    this->backend_.close(std::move(store));

    store = this->backend_.open();
    EXPECT_EQ(store->getInt("coins", -1), 10);
    EXPECT_FALSE(store->hasKey("unsaved"));
    EXPECT_EQ(store->getString("kept", ""), "yes");
    store->deleteKey("kept");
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
    return "group." + std::to_string(k) + "." + std::string(200, 'k');
}

// The child saves a group of keys, all set to one counter, over and over until it is killed.
[[noreturn]] void saveGroupForever(const std::string& path, int readyFd, int groupSize) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    SqlitePreferenceStore store(path);
    if (!store.persistent() || !store.recoveryMessage().empty()) ::_exit(2);
    int counter = store.getInt(groupKey(0), 0);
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
        char byte = 0;
        bool started = ::read(ready[0], &byte, 1) == 1;  // its first save is done
        ::close(ready[0]);
        if (started) ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "child exited with " << WEXITSTATUS(status);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.persistent()) << store.lastError();
        ASSERT_EQ(store.recoveryMessage(), "");
        int value = store.getInt(groupKey(0), -1);
        for (int k = 1; k < groupSize; ++k) {
            ASSERT_EQ(store.getInt(groupKey(k), -1), value) << "key " << k;
        }
        ASSERT_GT(value, last) << "a finished save was lost";
        last = value;
    }
}

struct DamageCase {
    const char* name;
    // Leaves something unreadable at `path`.
    std::function<void(const std::string& path)> damage;
};

std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// A real profile big enough to span many pages.
void writeProfile(const std::string& path) {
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
             fs::resize_file(p, 3 * 4096 + 100);
         }},
        {"page overwritten",
         [](const std::string& p) {
             writeProfile(p);
             std::string bytes = readBytes(p);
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
        const std::string damaged = readBytes(path);
        ASSERT_FALSE(damaged.empty());
        {
            SqlitePreferenceStore store(path);
            EXPECT_NE(store.recoveryMessage(), "");
            EXPECT_EQ(store.setAsidePath().rfind(path + ".damaged-", 0), 0u)
                << store.setAsidePath();
            EXPECT_TRUE(readBytes(store.setAsidePath()) == damaged) << "bytes differ";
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
    for (unsigned seed : {1u, 2u, 3u}) {
        writeBytes(path, randomBytes(1000, seed));
        SqlitePreferenceStore store(path);
        asides.push_back(store.setAsidePath());
    }
    for (unsigned i = 0; i < asides.size(); ++i) {
        EXPECT_TRUE(readBytes(asides[i]) == randomBytes(1000, i + 1)) << asides[i];
    }
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
}

TEST(SqlitePreferenceStore, CreatesFileAndFoldersForTheUserOnly) {
    TempDir dir;
    const std::string path = dir.file("a/b/profile.db");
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

// Sets (or, with nullptr, removes) an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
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
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SqlitePreferenceStore, DefaultPathFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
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
