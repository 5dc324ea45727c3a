/*
 * Keeps preferences in a SQLite file, with reads and sets working on an in-memory copy. Opening
 * looks at the file, takes an exclusive lock, has the contents checked and loads the rows into
 * values_. It ends as a writable store, as values that can be read but not saved, or as a fresh
 * start. A commit compares the copy with what was last saved and writes the difference, together
 * with the participants' changes, in one transaction. db_ must be closed before lockFd_ is.
 * Failures are told through lastError_, saveProblem_ and recoveryMessage_, not by exceptions.
 */
#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/SavedFiles.h"
#include "platform/TimeStamp.h"

namespace mt::platform {

namespace {

// Kept in the file's user_version. A higher number there makes the file Newer and leaves it alone;
// a lower one sends it through the set-up step in checkAndLoad.
constexpr int kSchemaVersion = 1;
// "MTrl" in the file header marks the file as a Marble Trail profile.
constexpr int kApplicationId = 0x4D54726C;
// How long SQLite waits for another connection's lock before it reports busy, which counts as
// Unavailable and not as damage.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSetAsideMessage =
    "Your saved data could not be read. It has been set aside, and the game starts fresh.";
constexpr const char* kCannotSetAsideMessage =
    "Your saved data could not be read. The game starts fresh, but cannot save this time.";
constexpr const char* kNewerMessage =
    "Your saved data comes from a newer version of Marble Trail and cannot be opened by this "
    "one. This game starts fresh and leaves it untouched.";

// These words are stored in the type column and compared by rowValue, so changing one would make
// the rows already saved read as missing.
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

// With a connection the text is that of its latest error, so this has to be called before anything
// else is done on it.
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
    // Owned before the result is looked at, so no path out of here leaks the statement.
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

// The length is passed along, so the view needs no closing zero, and SQLITE_TRANSIENT makes SQLite
// copy the bytes, so the view may end before the statement runs. Indexes count from 1.
void bindText(sqlite3* db, const Statement& s, int index, std::string_view text) {
    int rc = sqlite3_bind_text64(s.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(db, rc);
}

std::string columnText(const Statement& s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), column));
    // Asked after the text, because fetching the text may convert the value and change its length.
    // Using the length keeps zero bytes inside a string; NULL reads as empty.
    int bytes = sqlite3_column_bytes(s.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

int pragmaInt(sqlite3* db, const char* sql) {
    Statement s = prepare(db, sql);
    return step(db, s) ? sqlite3_column_int(s.get(), 0) : 0;
}

// Only these say the file itself is bad; busy, out of memory, a hot journal beside a file we
// may only read and the like say nothing about it.
bool isDamage(int rc) {
    // An extended code carries its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Columns beyond those asked for are accepted, but the primary key must be exactly the one column:
// a key over two columns leaves two entries in `keys` and fails. The upsert in write() relies on
// this, as ON CONFLICT (key) needs a unique key.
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
    // Stops at each slash and at the end: for "/a/b/profile.db" the parent is "/a/b", and the
    // folders tried are "/a" and then "/a/b". A doubled slash gives a prefix ending in one, which
    // is skipped.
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
    // mkdir also says EEXIST when a plain file has the name, so the result is looked at once more.
    // stat follows links, so a link to a folder will do.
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
    // Only these two mean that the flag is not supported here, and go on to the check and rename
    // below. Other errors are final, and errno is left for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string errorText(int error) {
    return std::strerror(error);
}

// Expects the columns key, type, value. The type word and SQLite's own storage class must agree:
// "int" beside a text value gives nullopt, and the caller leaves the row out.
std::optional<MemoryPreferenceStore::Value> rowValue(const Statement& s) {
    std::string type = columnText(s, 1);
    int storage = sqlite3_column_type(s.get(), 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s.get(), 2);
        // SQLite integers have 64 bits, so 3000000000 is possible in the column; it is refused
        // rather than cut down to some other int.
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (type == kTypeFloat && storage == SQLITE_FLOAT) {
        // write() widened the float to a double, which is exact, so narrowing it again gives back
        // the same float.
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
        // open() may have thrown at any point, so both handles are let go, in the order they need.
        // The object stays usable, without a file behind it.
        closeDb();
        unlock();
        readOnly_ = false;
        lastError_ = "cannot open " + path_;
        saveProblem_ = lastError_;
    }
    // Some failures only set lastError_. It is copied because write() reports saveProblem_ at
    // every later attempt to save.
    if (!persistent() && saveProblem_.empty()) {
        saveProblem_ = lastError_.empty() ? "cannot open " + path_ : lastError_;
    }
}

// Nothing is saved here: values set since the last commit are lost.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    closeDb();
    unlock();
}

void SqlitePreferenceStore::closeDb() {
    if (db_) sqlite3_close_v2(db_);
    // Nulled so that a second call does nothing; openDatabase closes after a failure and its
    // callers close again.
    db_ = nullptr;
}

// Only after SQLite has let go of the file: closing another descriptor of it while SQLite has
// it open would drop SQLite's own locks.
void SqlitePreferenceStore::unlock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

std::string SqlitePreferenceStore::defaultPath() {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as it would make the profile depend on the current
    // folder.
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
    // Keeps a base of "/" from giving "//marbletrail". Likewise "/data//" has been cut to "/data"
    // and gives "/data/marbletrail/profile.db".
    if (base == "/") base.clear();
    return base + "/marbletrail/profile.db";
}

// ReadOnly gathers the errors that are about writing, where reading may still work.
// openRegularFile treats the other two alike: it reports the error and leaves the file as it is.
SqlitePreferenceStore::OpenFailure SqlitePreferenceStore::classifyOpenError(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return OpenFailure::ReadOnly;
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case EINTR:
        case EAGAIN:
        case ENOSPC:
        case EIO:
            return OpenFailure::Passing;
        default:
            return OpenFailure::Unreadable;
    }
}

void SqlitePreferenceStore::open() {
    if (!makeParentDirs(path_, lastError_)) return;
    struct stat st {};
    // stat follows links, so a link to a real profile is accepted. Only a name with nothing at all
    // behind it leads to a new file.
    if (::stat(path_.c_str(), &st) != 0) {
        const int err = errno;
        struct stat link {};
        // createFresh would refuse such a link as well, but only with a plain "exists" error; this
        // names the cause.
        if (err == ENOENT && ::lstat(path_.c_str(), &link) == 0) {
            lastError_ = path_ + " is a link to a file that does not exist";
        } else if (err == ENOENT) {
            createFresh();
        } else {
            lastError_ = "cannot look at " + path_ + ": " + errorText(err);
        }
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        lastError_ = path_ + " is a folder, not a profile file";
    } else if (!S_ISREG(st.st_mode)) {
        lastError_ = path_ + " is not a regular file";
    } else {
        openRegularFile(unsigned(st.st_mode), unsigned(st.st_uid));
    }
}

void SqlitePreferenceStore::openRegularFile(unsigned mode, unsigned owner) {
    // The owner's own permission bits are honoured even where the system would let us past
    // them (running as root): a profile made read-only stays unwritten.
    const bool ours = owner == unsigned(::geteuid());
    if (ours && (mode & S_IRUSR) == 0) {
        lastError_ = "cannot read " + path_ + ": its owner may not read it";
        return;
    }
    if (ours && (mode & S_IWUSR) == 0) {
        openForReading("the profile " + path_ + " is read-only");
        // Done only once the contents have loaded as a profile. A mode of 0444 becomes 0400, so
        // the file stays read-only.
        if (readOnly_) tightenPermissions(mode);
        return;
    }
    // Non-blocking, in case something swapped a pipe in since the look above.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        switch (classifyOpenError(err)) {
            case OpenFailure::ReadOnly: {
                // Tries reading by itself, so a file that can be neither written nor read is
                // reported with the reading error instead of going to SQLite.
                const int probe = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
                if (probe < 0) {
                    lastError_ = "cannot read " + path_ + ": " + errorText(errno);
                    return;
                }
                ::close(probe);
                openForReading(err == EROFS ? path_ + " is on a read-only file system"
                                            : "the profile " + path_ + " may not be written (" +
                                                  errorText(err) + ")");
                return;
            }
            case OpenFailure::Unreadable:
            case OpenFailure::Passing:
                lastError_ = "cannot open " + path_ + ": " + errorText(err);
                return;
        }
    }
    // The descriptor now belongs to openWritable, which closes it or keeps it as lockFd_.
    openWritable(fd, mode);
}

// Progress is the player's own business: what others could do with the file is taken back, and
// the owner's own read and write bits are kept as they are.
void SqlitePreferenceStore::tightenPermissions(unsigned mode) {
    // 0177 covers the owner's execute bit and all bits of group and others. 0644 becomes 0600,
    // while 0600 and 0400 have none of them set and need no call.
    if ((mode & 0177) != 0) ::chmod(path_.c_str(), mode_t(mode & 0600));
}

// Made here rather than by SQLite, so it is private to the player from the first byte.
void SqlitePreferenceStore::createFresh() {
    // O_EXCL makes this fail if anything, even a link, has taken the name meanwhile, so an
    // existing file is never opened as a new one.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        lastError_ = "cannot create " + path_ + ": " + errorText(errno);
        return;
    }
    ::fchmod(fd, 0600);
    // SQLite takes a file of zero bytes as an empty database; checkAndLoad then gives it its table
    // and its ids.
    openWritable(fd, 0600);
}

void SqlitePreferenceStore::openWritable(int fd, unsigned mode) {
    struct stat st {};
    // The descriptor is checked itself, since the path may lead to something else than it did at
    // the earlier look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        lastError_ = path_ + " is not a regular file";
        return;
    }
    // A second copy of the game on the same profile would overwrite the first one's counts.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // The other copy keeps its lock while it runs, so this one shows the saved values but
        // cannot save.
        if (err == EWOULDBLOCK) {
            openForReading("another copy of Marble Trail is using " + path_);
        } else {
            lastError_ = "cannot lock " + path_ + ": " + errorText(err);
        }
        return;
    }
    lockFd_ = fd;
    switch (openDatabase(false)) {
        case OpenResult::Ok:
            // Left until the contents have proved to be a profile, so the permissions of some
            // other program's file are not touched.
            tightenPermissions(mode);
            return;
        case OpenResult::Newer:
            closeDb();
            unlock();
            recoveryMessage_ = kNewerMessage;
            saveProblem_ = path_ + " was saved by a newer version of Marble Trail";
            return;
        case OpenResult::Unavailable:
            closeDb();
            unlock();
            return;
        case OpenResult::Damaged:
            break;
    }
    // SQLite closes first, the file is renamed while the lock is still held, and only then is the
    // lock given up. The lock belongs to the old file and not to its name, so createFresh has to
    // take a new one.
    closeDb();
    if (!setAside()) {
        unlock();
        recoveryMessage_ = kCannotSetAsideMessage;
        return;
    }
    unlock();
    recoveryMessage_ = kSetAsideMessage;
    createFresh();
}

// The values are read and kept for this run; the file is never written.
void SqlitePreferenceStore::openForReading(const std::string& why) {
    // openDatabase replaces lastError_ when it fails, while saveProblem_ keeps the reason given
    // here unless the file turns out to be newer.
    saveProblem_ = why;
    lastError_ = why;
    switch (openDatabase(true)) {
        case OpenResult::Ok:
            readOnly_ = true;
            return;
        case OpenResult::Newer:
            recoveryMessage_ = kNewerMessage;
            saveProblem_ = path_ + " was saved by a newer version of Marble Trail";
            break;
        case OpenResult::Damaged:
            // Not ours to move: it is left as it is, and this run starts fresh.
            recoveryMessage_ = kCannotSetAsideMessage;
            break;
        case OpenResult::Unavailable:
            break;
    }
    closeDb();
    // Back to an empty store, so the getters give their fallbacks for the run.
    values_ = MemoryPreferenceStore();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::openDatabase(bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = path_ + ": " + sqlite3_errstr(rc);
        // SQLite may hand out a connection even when opening fails, and it has to be closed too.
        // The text above comes from the code alone and does not need it.
        closeDb();
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // The file may come from anywhere: let nothing in it run code of its own.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        if (!readOnly) {
            // A rollback journal synced at every commit: the file on disk is always a whole save.
            exec(db_, "PRAGMA journal_mode=DELETE");
            exec(db_, "PRAGMA synchronous=FULL");
        }
        exec(db_, "PRAGMA cell_size_check=ON");
        OpenResult result = checkAndLoad(readOnly);
        if (result == OpenResult::Damaged) {
            lastError_ = path_ + " is not a Marble Trail profile or is damaged";
            closeDb();
        } else if (result == OpenResult::Newer) {
            lastError_ = path_ + " was saved by a newer version of Marble Trail";
            closeDb();
        }
        return result;
    } catch (const SqlError& e) {
        lastError_ = path_ + ": " + e.message;
        closeDb();
        return isDamage(e.code) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::checkAndLoad(bool readOnly) {
    {
        Statement check = prepare(db_, "PRAGMA integrity_check");
        // A sound file gives exactly one row, "ok"; otherwise the rows are the problems found. The
        // last step makes sure that no second row follows.
        if (!step(db_, check) || columnText(check, 0) != "ok" || step(db_, check)) {
            return OpenResult::Damaged;
        }
    }
    int applicationId = pragmaInt(db_, "PRAGMA application_id");
    int version = pragmaInt(db_, "PRAGMA user_version");
    std::set<std::string, std::less<>> tables;
    {
        Statement objects = prepare(db_, "SELECT type, name FROM sqlite_master");
        while (step(db_, objects)) {
            std::string type = columnText(objects, 0);
            // We never make views or triggers; one in the file would run on our writes.
            if (type == "view" || type == "trigger") return OpenResult::Damaged;
            if (type == "table") tables.insert(columnText(objects, 1));
        }
    }
    bool empty = tables.empty();
    // An id of 0 is accepted only without tables, as in a file just created. An id of 0 with
    // tables is another program's database, and counts as Damaged.
    if (applicationId != kApplicationId && !(applicationId == 0 && empty)) {
        return OpenResult::Damaged;
    }
    // Ours, but from a later version: its layout may mean something this one cannot know.
    if (version > kSchemaVersion) return OpenResult::Newer;
    // A table that is absent is fine, one of the wrong shape is not. The achievements table is
    // checked here but not created.
    if (tables.count("preferences") &&
        !tableHasColumns(db_, "preferences", {"key", "type", "value"}, "key")) {
        return OpenResult::Damaged;
    }
    if (tables.count("achievements") &&
        !tableHasColumns(db_, "achievements", {"id", "unlocked", "progress"}, "id")) {
        return OpenResult::Damaged;
    }
    // A new file has version 0 and no tables and is set up here; one with the current version and
    // its preferences table is opened without a write. A file open for reading skips this, which
    // is why the load below asks for the table again.
    if (!readOnly && (empty || version != kSchemaVersion || !tables.count("preferences"))) {
        // Takes the write lock at once. The table, the id and the version are committed together,
        // so an interrupted set-up leaves none of them behind.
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
            // Called directly and not through exec, which could throw and hide the error being
            // passed on.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // The set was filled before the table was made, and the load below goes by it.
        tables.insert("preferences");
    }
    MemoryPreferenceStore::Values loaded;
    if (tables.count("preferences")) {
        Statement rows = prepare(db_, "SELECT key, type, value FROM preferences");
        while (step(db_, rows)) {
            if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) continue;
            // A row we cannot make sense of reads as missing, as a mistyped one does.
            if (auto value = rowValue(rows)) loaded.emplace(columnText(rows, 0), std::move(*value));
        }
    }
    // Replaced only after the last row was read, so an error halfway leaves values_ as it was.
    values_ = MemoryPreferenceStore(std::move(loaded));
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::setAside() {
    std::string base = path_ + ".damaged-" + LocalTimeStamp();
    // Tries the time-stamped name, then the same with -1 up to -999. Only a name already taken
    // leads to another try; any other error ends the loop.
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        if (renameNoReplace(path_, candidate)) {
            setAsidePath_ = candidate;
            // A journal left beside the damaged file belongs to it, not to the fresh one.
            for (const char* side : {"-journal", "-wal", "-shm"}) {
                // A result of false is ignored here: the profile itself has already been moved,
                // and that decides the outcome.
                if (fileExists(path_ + side)) renameNoReplace(path_ + side, candidate + side);
            }
            return true;
        }
        if (errno != EEXIST) break;
    }
    lastError_ = "cannot set " + path_ + " aside: " + std::strerror(errno);
    saveProblem_ = lastError_;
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
    // Changes the memory copy only; the file follows at the next commit, which finds the change by
    // comparing.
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

void SqlitePreferenceStore::attach(Participant& participant) {
    // Keeps a plain pointer without owning it, so a participant must detach before it goes away.
    // They write in the order they were attached.
    participants_.push_back(&participant);
}

void SqlitePreferenceStore::detach(Participant& participant) {
    std::erase(participants_, &participant);
}

bool SqlitePreferenceStore::commit() {
    return write(true, true);
}

bool SqlitePreferenceStore::commitHeld(bool saveDue) {
    // Taken and cleared together, so one postponed request leads to one write. A due save takes
    // the participants along even if none of them asked.
    const bool participants = participantsDue_;
    participantsDue_ = false;
    return write(saveDue, participants || saveDue);
}

bool SqlitePreferenceStore::saveParticipants() {
    if (savesHeld()) {
        // Only noted while saves are held, for commitHeld to pick up. The true returned then means
        // postponed, not on disk.
        participantsDue_ = true;
        return true;
    }
    return write(false, true);
}

bool SqlitePreferenceStore::write(bool preferences, bool participants) {
    if (!persistent()) {
        // Brings the standing reason back, as lastError_ may have been changed since.
        if (!saveProblem_.empty()) lastError_ = saveProblem_;
        return false;
    }
    using Values = MemoryPreferenceStore::Values;
    const Values& now = values_.values();
    const Values& before = values_.committed();
    // These lists point into the two maps of values_, so nothing may change those until the
    // statements below have run.
    std::vector<const Values::value_type*> changed;
    std::vector<const std::string*> removed;
    if (preferences) {
        // With {a: 1, b: 2} saved and {b: 3, c: 4} now, b and c are written and a is deleted.
        for (const auto& entry : now) {
            auto old = before.find(entry.first);
            if (old == before.end() ||
                !MemoryPreferenceStore::sameValue(old->second, entry.second)) {
                changed.push_back(&entry);
            }
        }
        for (const auto& entry : before) {
            if (now.find(entry.first) == now.end()) removed.push_back(&entry.first);
        }
    }
    std::vector<Participant*> writing;
    if (participants) {
        for (Participant* p : participants_) {
            if (p->hasChanges()) writing.push_back(p);
        }
    }
    // Nothing to write counts as success, without a transaction and without telling the page.
    if (changed.empty() && removed.empty() && writing.empty()) return true;
    try {
        exec(db_, "BEGIN IMMEDIATE");
        Statement upsert = prepare(db_,
                                   "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                   "value = excluded.value");
        for (const auto* entry : changed) {
            // A statement that has run must be reset before SQLite accepts new values for it.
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
        for (Participant* p : writing) {
            std::string error;
            // One participant that fails undoes the whole transaction, the preferences included,
            // so the file never holds half a save.
            if (!p->write(db_, error)) throw SqlError{SQLITE_ERROR, error};
        }
        exec(db_, "COMMIT");
        SavedFilesChanged();
    } catch (const SqlError& e) {
        // Autocommit is off only inside a transaction. If BEGIN itself failed, or SQLite has
        // already rolled back, there is nothing to undo.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastError_ = "saving " + path_ + ": " + e.message;
        saveProblem_ = "saving to " + path_ + " failed (" + e.message + ")";
        return false;
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastError_ = "saving " + path_ + " failed";
        saveProblem_ = lastError_;
        return false;
    }
    // Only after COMMIT do the current values become the ones to compare with. After a failure
    // they still differ, so the next commit writes them again; a save of participants alone leaves
    // changed preferences due.
    if (preferences) values_.save();
    for (Participant* p : writing) p->committed();
    lastError_.clear();
    saveProblem_.clear();
    return true;
}

}  // namespace mt::platform
