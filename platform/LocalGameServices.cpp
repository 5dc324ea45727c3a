#include "platform/LocalGameServices.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <memory>

#include "platform/SqlitePreferenceStore.h"

namespace mt::platform {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

int clampToInt(std::int64_t v) {
    return static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v));
}

}  // namespace

LocalGameServices::LocalGameServices(sqlite3* db) : db_(db) {
    load();
}

LocalGameServices::LocalGameServices(SqlitePreferenceStore& store) : db_(store.handle()) {
    load();
}

void LocalGameServices::load() {
    if (!db_) return;
    char* error = nullptr;
    int rc = sqlite3_exec(db_,
                          "CREATE TABLE IF NOT EXISTS achievements ("
                          "id TEXT PRIMARY KEY NOT NULL, unlocked INTEGER NOT NULL DEFAULT 0, "
                          "progress INTEGER NOT NULL DEFAULT 0)",
                          nullptr, nullptr, &error);
    Statement rows =
        rc == SQLITE_OK ? prepare(db_, "SELECT id, unlocked, progress FROM achievements") : nullptr;
    if (rows) {
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
            if (!id) continue;
            std::string key(id, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
            records_[key] = Record{sqlite3_column_int64(rows.get(), 1) != 0,
                                   clampToInt(sqlite3_column_int64(rows.get(), 2))};
        }
    }
    if (!rows || rc != SQLITE_DONE) {
        // Without its table the session still counts, it just is not kept.
        lastError_ = std::string("achievements: ") + (error ? error : sqlite3_errmsg(db_));
        db_ = nullptr;
    }
    sqlite3_free(error);
}

bool LocalGameServices::signIn() {
    signedIn_ = true;
    return true;
}

// One statement in autocommit mode: its own transaction, on disk before this returns.
void LocalGameServices::write(const char* sql, std::string_view id, int steps) {
    if (!db_) return;
    Statement s = prepare(db_, sql);
    int rc =
        s ? sqlite3_bind_text64(s.get(), 1, id.data(), id.size(), SQLITE_TRANSIENT, SQLITE_UTF8)
          : sqlite3_errcode(db_);
    if (rc == SQLITE_OK && sqlite3_bind_parameter_count(s.get()) >= 2) {
        rc = sqlite3_bind_int64(s.get(), 2, steps);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE) {
        lastError_ = std::string("achievements: ") + sqlite3_errmsg(db_);
    } else {
        lastError_.clear();
    }
}

void LocalGameServices::unlockAchievement(std::string_view id) {
    if (id.empty()) return;
    auto it = records_.find(id);
    if (it != records_.end() && it->second.unlocked) return;
    if (it == records_.end()) it = records_.emplace(std::string(id), Record{}).first;
    it->second.unlocked = true;
    write(
        "INSERT INTO achievements (id, unlocked, progress) VALUES (?1, 1, 0) "
        "ON CONFLICT (id) DO UPDATE SET unlocked = 1",
        id, 0);
    if (onUnlocked) onUnlocked(id);
}

void LocalGameServices::incrementAchievement(std::string_view id, int steps) {
    if (id.empty() || steps <= 0) return;
    Record& record = records_[std::string(id)];
    record.progress = clampToInt(static_cast<std::int64_t>(record.progress) + steps);
    write(
        "INSERT INTO achievements (id, unlocked, progress) VALUES (?1, 0, ?2) "
        "ON CONFLICT (id) DO UPDATE SET progress = min(progress + ?2, 2147483647)",
        id, steps);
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
    bool requested = overlayRequested_;
    overlayRequested_ = false;
    return requested;
}

}  // namespace mt::platform
