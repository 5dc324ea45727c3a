#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace mt::platform {

namespace {

constexpr int kSchemaVersion = 1;
// "MTrl" in the file header marks the file as a Marble Trail profile.
constexpr int kApplicationId = 0x4D54726C;
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSetAsideMessage =
    "Your saved data could not be read. It has been set aside, and the game starts fresh.";
constexpr const char* kCannotSetAsideMessage =
    "Your saved data could not be read. The game starts fresh, but cannot save this time.";

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Unwinds a failed open or save inside this file; never leaves the class.
struct SqlError {
    int code;
    std::string message;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

[[noreturn]] void fail(sqlite3* db, int rc) {
    throw SqlError{rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

void exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc);
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    Statement owned(s);
    if (rc != SQLITE_OK) fail(db, rc);
    return owned;
}

// True while a row is ready; false when the statement is done.
bool step(sqlite3* db, const Statement& s) {
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db, rc);
}

void bindText(sqlite3* db, const Statement& s, int index, std::string_view text) {
    int rc = sqlite3_bind_text64(s.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(db, rc);
}

std::string columnText(const Statement& s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), column));
    int bytes = sqlite3_column_bytes(s.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

int pragmaInt(sqlite3* db, const char* sql) {
    Statement s = prepare(db, sql);
    return step(db, s) ? sqlite3_column_int(s.get(), 0) : 0;
}

// Busy or out of memory says nothing about the file; anything else means we cannot read it.
bool isTransient(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

bool tableHasColumns(sqlite3* db, std::string_view table,
                     std::initializer_list<std::string_view> columns, std::string_view primaryKey) {
    Statement s = prepare(db, "SELECT name, pk FROM pragma_table_info(?1)");
    bindText(db, s, 1, table);
    std::set<std::string, std::less<>> names;
    std::vector<std::string> keys;
    while (step(db, s)) {
        names.insert(columnText(s, 0));
        if (sqlite3_column_int(s.get(), 1) != 0) keys.push_back(columnText(s, 0));
    }
    for (std::string_view c : columns) {
        if (names.find(c) == names.end()) return false;
    }
    return keys.size() == 1 && keys.front() == primaryKey;
}

// Creates the missing folders of `path` for this user only.
bool makeParentDirs(const std::string& path, std::string& error) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return true;
    std::string parent = path.substr(0, slash);
    for (std::size_t at = 1; at <= parent.size(); ++at) {
        if (at != parent.size() && parent[at] != '/') continue;
        std::string prefix = parent.substr(0, at);
        if (prefix.back() == '/') continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            ::chmod(prefix.c_str(), 0700);  // whatever the umask says
        } else if (errno != EEXIST) {
            error = "cannot create " + prefix + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = parent + " is not a folder";
        return false;
    }
    return true;
}

// Renames without ever replacing an existing file; errno is EEXIST when the name is taken.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// 0 when something is at `path`, else the errno that says why not.
int lookAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? 0 : errno;
}

bool fileExists(const std::string& path) {
    return lookAt(path) == 0;
}

std::optional<MemoryPreferenceStore::Value> rowValue(const Statement& s) {
    std::string type = columnText(s, 1);
    int storage = sqlite3_column_type(s.get(), 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s.get(), 2);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (type == kTypeFloat && storage == SQLITE_FLOAT) {
        return static_cast<float>(sqlite3_column_double(s.get(), 2));
    }
    // SQLite keeps a NaN as NULL.
    if (type == kTypeFloat && storage == SQLITE_NULL) return std::nanf("");
    if (type == kTypeString && storage == SQLITE_TEXT) return columnText(s, 2);
    return std::nullopt;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {
    try {
        open();
    } catch (...) {
        closeDb();
        lastError_ = "cannot open " + path_;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    closeDb();
}

void SqlitePreferenceStore::closeDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqlitePreferenceStore::defaultPath() {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        base = std::string(home) + "/.local/share";
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        base = std::string(pw->pw_dir) + "/.local/share";
    } else {
        base = ".";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") base.clear();
    return base + "/marbletrail/profile.db";
}

void SqlitePreferenceStore::open() {
    if (!makeParentDirs(path_, lastError_)) return;
    if (int err = lookAt(path_); err == 0) {
        OpenResult result = openExisting();
        if (result != OpenResult::Damaged) return;
        if (!setAside()) {
            recoveryMessage_ = kCannotSetAsideMessage;
            return;
        }
        recoveryMessage_ = kSetAsideMessage;
    } else if (err != ENOENT) {
        lastError_ = "cannot look at " + path_ + ": " + std::strerror(err);
        return;
    }
    // Made here rather than by SQLite, so it is private to the player from the first byte.
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        lastError_ = "cannot create " + path_ + ": " + std::strerror(errno);
        return;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    if (openExisting() != OpenResult::Ok) closeDb();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::openExisting() {
    // Tell "not ours to read" apart from a passing shortage (too many open files and the like).
    int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        lastError_ = "cannot open " + path_ + ": " + std::strerror(err);
        bool unreadable = err == EACCES || err == EPERM || err == EISDIR || err == ELOOP ||
                          err == ENXIO || err == EROFS;
        return unreadable ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    ::close(fd);

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = path_ + ": " + sqlite3_errstr(rc);
        closeDb();
        return isTransient(rc) || (rc & 0xff) == SQLITE_CANTOPEN ? OpenResult::Unavailable
                                                                 : OpenResult::Damaged;
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // The file may come from anywhere: let nothing in it run code of its own.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // A rollback journal synced at every commit: the file on disk is always a whole save.
        exec(db_, "PRAGMA journal_mode=DELETE");
        exec(db_, "PRAGMA synchronous=FULL");
        exec(db_, "PRAGMA cell_size_check=ON");
        if (checkAndLoad()) return OpenResult::Ok;
        lastError_ = path_ + " is not a Marble Trail profile or is damaged";
        closeDb();
        return OpenResult::Damaged;
    } catch (const SqlError& e) {
        lastError_ = path_ + ": " + e.message;
        closeDb();
        return isTransient(e.code) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
}

bool SqlitePreferenceStore::checkAndLoad() {
    {
        Statement check = prepare(db_, "PRAGMA integrity_check");
        if (!step(db_, check) || columnText(check, 0) != "ok" || step(db_, check)) return false;
    }
    int applicationId = pragmaInt(db_, "PRAGMA application_id");
    int version = pragmaInt(db_, "PRAGMA user_version");
    std::set<std::string, std::less<>> tables;
    {
        Statement objects = prepare(db_, "SELECT type, name FROM sqlite_master");
        while (step(db_, objects)) {
            std::string type = columnText(objects, 0);
            // We never make views or triggers; one in the file would run on our writes.
            if (type == "view" || type == "trigger") return false;
            if (type == "table") tables.insert(columnText(objects, 1));
        }
    }
    bool empty = tables.empty();
    if (applicationId != kApplicationId && !(applicationId == 0 && empty)) return false;
    if (version > kSchemaVersion) return false;
    if (tables.count("preferences") &&
        !tableHasColumns(db_, "preferences", {"key", "type", "value"}, "key")) {
        return false;
    }
    if (tables.count("achievements") &&
        !tableHasColumns(db_, "achievements", {"id", "unlocked", "progress"}, "id")) {
        return false;
    }
    if (empty || version != kSchemaVersion || !tables.count("preferences")) {
        exec(db_, "BEGIN IMMEDIATE");
        try {
            exec(db_,
                 "CREATE TABLE IF NOT EXISTS preferences ("
                 "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
            // Our own constants; nothing from outside goes into these two.
            exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
            exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
            exec(db_, "COMMIT");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    MemoryPreferenceStore::Values loaded;
    Statement rows = prepare(db_, "SELECT key, type, value FROM preferences");
    while (step(db_, rows)) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) continue;
        // A row we cannot make sense of reads as missing, as a mistyped one does.
        if (auto value = rowValue(rows)) loaded.emplace(columnText(rows, 0), std::move(*value));
    }
    values_ = MemoryPreferenceStore(std::move(loaded));
    return true;
}

bool SqlitePreferenceStore::setAside() {
    std::string base = path_ + ".damaged-" + timestamp();
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (renameNoReplace(path_, candidate)) {
            setAsidePath_ = candidate;
            // A journal left beside the damaged file belongs to it, not to the fresh one.
            for (const char* side : {"-journal", "-wal", "-shm"}) {
                if (fileExists(path_ + side)) renameNoReplace(path_ + side, candidate + side);
            }
            return true;
        }
        if (errno != EEXIST) break;
    }
    lastError_ = "cannot set " + path_ + " aside: " + std::strerror(errno);
    return false;
}

int SqlitePreferenceStore::getInt(std::string_view key, int fallback) const {
    return values_.getInt(key, fallback);
}

float SqlitePreferenceStore::getFloat(std::string_view key, float fallback) const {
    return values_.getFloat(key, fallback);
}

std::string SqlitePreferenceStore::getString(std::string_view key,
                                             std::string_view fallback) const {
    return values_.getString(key, fallback);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
    return values_.hasKey(key);
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
}

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
}

bool SqlitePreferenceStore::save() {
    if (!db_) return false;
    using Values = MemoryPreferenceStore::Values;
    const Values& now = values_.values();
    const Values& before = values_.committed();
    std::vector<const Values::value_type*> changed;
    std::vector<const std::string*> removed;
    for (const auto& entry : now) {
        auto old = before.find(entry.first);
        if (old == before.end() || !MemoryPreferenceStore::sameValue(old->second, entry.second)) {
            changed.push_back(&entry);
        }
    }
    for (const auto& entry : before) {
        if (now.find(entry.first) == now.end()) removed.push_back(&entry.first);
    }
    if (changed.empty() && removed.empty()) return true;
    try {
        exec(db_, "BEGIN IMMEDIATE");
        Statement upsert = prepare(db_,
                                   "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                   "value = excluded.value");
        for (const auto* entry : changed) {
            sqlite3_reset(upsert.get());
            bindText(db_, upsert, 1, entry->first);
            const auto& value = entry->second;
            if (const int* i = std::get_if<int>(&value)) {
                bindText(db_, upsert, 2, kTypeInt);
                sqlite3_bind_int64(upsert.get(), 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                bindText(db_, upsert, 2, kTypeFloat);
                sqlite3_bind_double(upsert.get(), 3, static_cast<double>(*f));
            } else {
                bindText(db_, upsert, 2, kTypeString);
                bindText(db_, upsert, 3, std::get<std::string>(value));
            }
            step(db_, upsert);
        }
        Statement erase = prepare(db_, "DELETE FROM preferences WHERE key = ?1");
        for (const std::string* key : removed) {
            sqlite3_reset(erase.get());
            bindText(db_, erase, 1, *key);
            step(db_, erase);
        }
        upsert.reset();
        erase.reset();
        exec(db_, "COMMIT");
    } catch (const SqlError& e) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastError_ = "saving " + path_ + ": " + e.message;
        return false;
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastError_ = "saving " + path_ + " failed";
        return false;
    }
    values_.save();
    lastError_.clear();
    return true;
}

}  // namespace mt::platform
