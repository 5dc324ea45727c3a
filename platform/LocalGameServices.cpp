/*
 * Keeps achievement unlocks and progress in memory and saves them through the preference store's
 * SQLite connection. The constructor loads the stored rows, then attaches to the store. A change
 * marks its record unsaved and, when persistent() holds, asks the store to save its participants.
 * write() puts the unsaved records into the table and committed() clears the marks, so a record
 * whose write failed is still marked for a later save. Queries answer from memory alone.
 */
#include "platform/LocalGameServices.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace mt::platform {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives null when the SQL cannot be compiled, for example when the table does not exist; SQLite
// then leaves s null, so the finalize does nothing and sqlite3_errmsg still describes the failure.
Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

// Progress only ever grows from 0; whatever else a file holds is brought into that range, so
// the game's "target minus progress" cannot overflow.
int progressFrom(std::int64_t stored) {
    // The comparison is done in 64 bits before narrowing: 3,000,000,000 becomes 2,147,483,647 and
    // -5 becomes 0.
    return static_cast<int>(stored > INT_MAX ? INT_MAX : (stored < 0 ? 0 : stored));
}

}  // namespace

LocalGameServices::LocalGameServices(SqlitePreferenceStore& store) : store_(&store) {
    load();
    store_->attach(*this);
}

LocalGameServices::~LocalGameServices() {
    if (store_) store_->detach(*this);
}

void LocalGameServices::load() {
    sqlite3* db = store_->handle();
    // Without a connection the records start empty and live in memory only.
    if (!db) return;
    if (store_->persistent()) {
        char* error = nullptr;
        int rc = sqlite3_exec(db,
                              "CREATE TABLE IF NOT EXISTS achievements ("
                              "id TEXT PRIMARY KEY NOT NULL, unlocked INTEGER NOT NULL DEFAULT 0, "
                              "progress INTEGER NOT NULL DEFAULT 0)",
                              nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            // Without its table the session still counts, it just is not kept.
            lastError_ = std::string("achievements: ") + (error ? error : sqlite3_errmsg(db));
            // The message is allocated by SQLite, so it is released here, after it was copied; a
            // null pointer is accepted.
            sqlite3_free(error);
            return;
        }
        tableReady_ = true;
    }
    // A profile that is only read may have no table yet: then there is nothing to read.
    Statement rows = prepare(db, "SELECT id, unlocked, progress FROM achievements");
    if (!rows) return;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (!id) continue;
        // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
        // fetched.
        std::string key(id, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
        records_[key] = Record{sqlite3_column_int64(rows.get(), 1) != 0,
                               progressFrom(sqlite3_column_int64(rows.get(), 2)), false};
    }
    // The loop also ends on an error, and only SQLITE_DONE means that all rows were read. Rows
    // read before the error stay in records_.
    if (rc != SQLITE_DONE) {
        lastError_ = std::string("achievements: ") + sqlite3_errmsg(db);
        tableReady_ = false;
    }
}

bool LocalGameServices::signIn() {
    signedIn_ = true;
    return true;
}

void LocalGameServices::changed() {
    if (!persistent()) return;
    // A failed save leaves the change in memory and its reason in lastError_; the next save that
    // succeeds clears it.
    if (!store_->saveParticipants()) {
        lastError_ = store_->lastError();
    } else {
        lastError_.clear();
    }
}

void LocalGameServices::unlockAchievement(std::string_view id) {
    if (id.empty()) return;
    auto it = records_.find(id);
    // A repeated unlock ends here, with no save and no second onUnlocked call.
    if (it != records_.end() && it->second.unlocked) return;
    if (it == records_.end()) it = records_.emplace(std::string(id), Record{}).first;
    it->second.unlocked = true;
    it->second.unsaved = true;
    changed();
    // Runs after the save attempt, whether or not it succeeded.
    if (onUnlocked) onUnlocked(id);
}

void LocalGameServices::incrementAchievement(std::string_view id, int steps) {
    if (id.empty() || steps <= 0) return;
    Record& record = records_[std::string(id)];
    // Added in 64 bits and then clamped, so 2,147,483,640 plus 100 stops at 2,147,483,647.
    // Progress by itself does not set unlocked.
    record.progress = progressFrom(static_cast<std::int64_t>(record.progress) + steps);
    record.unsaved = true;
    changed();
}

bool LocalGameServices::hasChanges() const {
    for (const auto& entry : records_) {
        if (entry.second.unsaved) return true;
    }
    return false;
}

// Unlocks and progress only ever move forward, so a row is never set back by an older value.
bool LocalGameServices::write(sqlite3* db, std::string& error) {
    Statement upsert = prepare(db,
                               "INSERT INTO achievements (id, unlocked, progress) "
                               "VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET "
                               "unlocked = max(unlocked, excluded.unlocked), "
                               "progress = max(progress, excluded.progress)");
    if (!upsert) {
        error = std::string("achievements: ") + sqlite3_errmsg(db);
        return false;
    }
    for (const auto& [id, record] : records_) {
        if (!record.unsaved) continue;
        // One statement serves all records, and SQLite refuses new bindings on a statement that
        // was stepped but not reset.
        sqlite3_reset(upsert.get());
        int rc = sqlite3_bind_text64(upsert.get(), 1, id.data(), id.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert.get(), 2, record.unlocked ? 1 : 0);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert.get(), 3, record.progress);
        if (rc == SQLITE_OK) rc = sqlite3_step(upsert.get());
        // A failed bind skips the remaining calls and ends here too, since only a finished step
        // yields SQLITE_DONE. Rows before it have already been executed on db, while their unsaved
        // marks stay set.
        if (rc != SQLITE_DONE) {
            error = std::string("achievements: ") + sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

void LocalGameServices::committed() {
    // Clears every mark, not just those write() handled, so a record changed between write() and
    // this call would lose its mark without being stored.
    for (auto& entry : records_) entry.second.unsaved = false;
}

bool LocalGameServices::isUnlocked(std::string_view id) const {
    auto it = records_.find(id);
    return it != records_.end() && it->second.unlocked;
}

int LocalGameServices::progress(std::string_view id) const {
    auto it = records_.find(id);
    return it == records_.end() ? 0 : it->second.progress;
}

bool LocalGameServices::takeOverlayRequest() {
    // Reading the request clears it, so each one is reported once.
    bool requested = overlayRequested_;
    overlayRequested_ = false;
    return requested;
}

}  // namespace mt::platform
