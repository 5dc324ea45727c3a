/*
 * Stores append-only records as rows in two SQLite tables, one row per entry and one row per body
 * chunk, through a database handle it borrows and never closes. The constructor checks the name
 * and makes the tables; if either step fails it clears db_, and later calls then do nothing but
 * report failure or return empty results. The writing methods pass their statements to
 * transaction(), which makes each call all or nothing. Reads go straight to the tables, and
 * failures of either kind leave their text in lastError_.
 */
#include "platform/RecordJournal.h"

#include <sqlite3.h>

#include <ctime>
#include <memory>

#include "platform/SavedFiles.h"
#include "platform/SqlitePreferenceStore.h"

namespace mt::platform {

namespace {

// Finalizes a statement on every way out of a scope. Statements made inside a transaction's work
// are therefore gone before its savepoint is released or rolled back.
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives an empty Statement when the SQL does not compile, so callers test it before binding.
Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

bool bindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call. The
    // explicit length means it needs no closing zero.
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

std::string columnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its byte count, so the count belongs to the UTF-8 form; a NULL
    // column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

// Table names cannot be bound as parameters, so the name is pasted into the SQL text and this
// check keeps anything but a to z and underscore out of it. "match_log" passes; "Log2" fails on
// its capital and its digit.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    }
    return true;
}

}  // namespace

RecordJournal::RecordJournal(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {
    if (!plainName(name_)) {
        lastError_ = "record journal: not a plain table name";
        // A null db_ is the single mark of an unusable journal, tested by available(),
        // transaction() and the reads.
        db_ = nullptr;
        return;
    }
    if (db_ && !ensureTables()) db_ = nullptr;
}

RecordJournal::RecordJournal(const SqlitePreferenceStore& store, std::string name)
    : RecordJournal(store.handle(), std::move(name)) {}

// Takes SQLite's message for the latest call on the handle, so call it before any further SQLite
// call replaces that message.
bool RecordJournal::fail(const char* what) const {
    lastError_ = std::string(name_) + ": " + what + ": " + sqlite3_errmsg(db_);
    return false;
}

bool RecordJournal::ensureTables() {
    // AUTOINCREMENT ids start at 1 and are not reused, so a higher id is a newer entry and 0 can
    // stand for none.
    const std::string sql = "CREATE TABLE IF NOT EXISTS " + name_ +
                            " (id INTEGER PRIMARY KEY AUTOINCREMENT, state INTEGER NOT NULL, "
                            "created INTEGER NOT NULL, header TEXT NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS " +
                            name_ +
                            "_chunks (entry INTEGER NOT NULL, seq INTEGER NOT NULL, "
                            "body TEXT NOT NULL, PRIMARY KEY (entry, seq))";
    // A profile opened for reading only can still be read, as long as the tables are there.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // count(*) yields a row even for an empty table, so getting one shows that the table exists
    // and can be read.
    Statement probe = prepare(db_, "SELECT count(*) FROM " + name_ + "_chunks");
    if (probe && sqlite3_step(probe.get()) == SQLITE_ROW) {
        fail("cannot write");
        return true;
    }
    return fail("cannot make its tables");
}

// Every write goes through here. `work` returns false to undo everything it did; `what` names the
// action in the error text.
template <class Work>
bool RecordJournal::transaction(const char* what, Work&& work) {
    if (!db_) {
        lastError_ = name_ + ": no profile database";
        return false;
    }
    // A savepoint, not BEGIN: it also nests inside a transaction the store may have open.
    if (sqlite3_exec(db_, "SAVEPOINT record_journal", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(what);
    }
    if (!work()) {
        // The message is taken first, because the rollback below would overwrite it.
        fail(what);
        sqlite3_exec(db_, "ROLLBACK TO record_journal", nullptr, nullptr, nullptr);
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
        // released.
        sqlite3_exec(db_, "RELEASE record_journal", nullptr, nullptr, nullptr);
        return false;
    }
    // Releasing the outermost savepoint is the commit and can itself fail, hence the same undoing
    // here. Inside an outer transaction the changes become lasting only when that one commits.
    if (sqlite3_exec(db_, "RELEASE record_journal", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(what);
        sqlite3_exec(db_, "ROLLBACK TO record_journal", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "RELEASE record_journal", nullptr, nullptr, nullptr);
        return false;
    }
    lastError_.clear();
    // Called only after the release, so the listener is told about changes that are already in the
    // database.
    SavedFilesChanged();
    return true;
}

std::int64_t RecordJournal::open(std::string_view header) {
    std::int64_t id = 0;
    transaction("cannot open an entry", [&] {
        Statement s =
            prepare(db_, "INSERT INTO " + name_ + " (state, created, header) VALUES (?1, ?2, ?3)");
        if (!s || sqlite3_bind_int(s.get(), 1, int(State::Open)) != SQLITE_OK ||
            sqlite3_bind_int64(s.get(), 2, std::int64_t(std::time(nullptr))) != SQLITE_OK ||
            !bindText(s.get(), 3, header) || sqlite3_step(s.get()) != SQLITE_DONE) {
            return false;
        }
        id = sqlite3_last_insert_rowid(db_);
        return true;
    });
    return id;
}

bool RecordJournal::append(std::int64_t id, std::string_view chunk) {
    return transaction("cannot append", [&] {
        // The max() query gives one row even when the entry has no chunks, and coalesce turns its
        // NULL into 0. The first chunk thus gets seq 1, and after chunks 1 to 3 the next gets 4.
        Statement s = prepare(db_, "INSERT INTO " + name_ +
                                       "_chunks (entry, seq, body) SELECT ?1, "
                                       "coalesce(max(seq), 0) + 1, ?2 FROM " +
                                       name_ + "_chunks WHERE entry = ?1");
        return s && sqlite3_bind_int64(s.get(), 1, id) == SQLITE_OK &&
               bindText(s.get(), 2, chunk) && sqlite3_step(s.get()) == SQLITE_DONE;
    });
}

bool RecordJournal::replaceBody(std::int64_t id, std::string_view body) {
    return transaction("cannot rewrite", [&] {
        Statement drop = prepare(db_, "DELETE FROM " + name_ + "_chunks WHERE entry = ?1");
        Statement add =
            prepare(db_, "INSERT INTO " + name_ + "_chunks (entry, seq, body) VALUES (?1, 1, ?2)");
        // The old chunks must go first, since the new one takes seq 1 and would collide with the
        // primary key. Later appends continue from 2.
        return drop && add && sqlite3_bind_int64(drop.get(), 1, id) == SQLITE_OK &&
               sqlite3_step(drop.get()) == SQLITE_DONE &&
               sqlite3_bind_int64(add.get(), 1, id) == SQLITE_OK && bindText(add.get(), 2, body) &&
               sqlite3_step(add.get()) == SQLITE_DONE;
    });
}

// An id that matches no entry changes no row and still counts as success.
bool RecordJournal::setState(std::int64_t id, State state) {
    return transaction("cannot close", [&] {
        Statement s = prepare(db_, "UPDATE " + name_ + " SET state = ?2 WHERE id = ?1");
        return s && sqlite3_bind_int64(s.get(), 1, id) == SQLITE_OK &&
               sqlite3_bind_int(s.get(), 2, int(state)) == SQLITE_OK &&
               sqlite3_step(s.get()) == SQLITE_DONE;
    });
}

bool RecordJournal::abandonOpen(std::int64_t except) {
    return transaction("cannot close", [&] {
        // With `except` at 0 no id is spared, as ids start at 1.
        Statement s =
            prepare(db_, "UPDATE " + name_ + " SET state = ?1 WHERE state = ?2 AND id != ?3");
        return s && sqlite3_bind_int(s.get(), 1, int(State::Abandoned)) == SQLITE_OK &&
               sqlite3_bind_int(s.get(), 2, int(State::Open)) == SQLITE_OK &&
               sqlite3_bind_int64(s.get(), 3, except) == SQLITE_OK &&
               sqlite3_step(s.get()) == SQLITE_DONE;
    });
}

bool RecordJournal::trimClosed(int keep) {
    return transaction("cannot trim", [&] {
        // Lists closed entries newest first and skips the first `keep`; LIMIT -1 means no limit.
        // With closed ids 9, 7, 4 and 2 and a `keep` of 2, it picks 4 and 2.
        const std::string doomed =
            "SELECT id FROM " + name_ + " WHERE state != ?1 ORDER BY id DESC LIMIT -1 OFFSET ?2";
        Statement chunks =
            prepare(db_, "DELETE FROM " + name_ + "_chunks WHERE entry IN (" + doomed + ")");
        Statement entries = prepare(db_, "DELETE FROM " + name_ + " WHERE id IN (" + doomed + ")");
        // Chunks are deleted before entries because both statements work out the list afresh from
        // the entries table. The other way round, the list would be empty by then and the chunks
        // would stay behind.
        for (sqlite3_stmt* s : {chunks.get(), entries.get()}) {
            if (!s || sqlite3_bind_int(s, 1, int(State::Open)) != SQLITE_OK ||
                sqlite3_bind_int(s, 2, keep < 0 ? 0 : keep) != SQLITE_OK ||
                sqlite3_step(s) != SQLITE_DONE) {
                return false;
            }
        }
        return true;
    });
}

std::vector<RecordJournal::Entry> RecordJournal::entries() const {
    std::vector<Entry> out;
    if (!db_) return out;
    Statement s =
        prepare(db_, "SELECT id, state, created, header FROM " + name_ + " ORDER BY id DESC");
    if (!s) {
        fail("cannot read");
        return out;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        Entry e;
        e.id = sqlite3_column_int64(s.get(), 0);
        const int state = sqlite3_column_int(s.get(), 1);
        // A stored number that is neither finished nor abandoned is read as open.
        e.state = state == int(State::Finished)    ? State::Finished
                  : state == int(State::Abandoned) ? State::Abandoned
                                                   : State::Open;
        e.created = sqlite3_column_int64(s.get(), 2);
        e.header = columnText(s.get(), 3);
        out.push_back(std::move(e));
    }
    // Rows read before an error are still returned, with the error noted.
    if (rc != SQLITE_DONE) fail("cannot read");
    return out;
}

std::optional<RecordJournal::Entry> RecordJournal::latestOpen() const {
    // Entries come newest first, so the first open one is the answer. The list is a temporary, so
    // its element can be moved out.
    for (Entry& e : entries()) {
        if (e.state == State::Open) return std::move(e);
    }
    return std::nullopt;
}

std::optional<std::string> RecordJournal::body(std::int64_t id) const {
    if (!db_) return std::nullopt;
    // Asking for the entry itself tells an entry without chunks, whose body is an empty string,
    // from an id that does not exist.
    Statement exists = prepare(db_, "SELECT 1 FROM " + name_ + " WHERE id = ?1");
    if (!exists || sqlite3_bind_int64(exists.get(), 1, id) != SQLITE_OK ||
        sqlite3_step(exists.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    Statement s =
        prepare(db_, "SELECT body FROM " + name_ + "_chunks WHERE entry = ?1 ORDER BY seq");
    if (!s || sqlite3_bind_int64(s.get(), 1, id) != SQLITE_OK) {
        fail("cannot read");
        return std::nullopt;
    }
    std::string out;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) out += columnText(s.get(), 0);
    // A body cut short by an error is dropped rather than returned as if it were whole.
    if (rc != SQLITE_DONE) {
        fail("cannot read");
        return std::nullopt;
    }
    return out;
}

}  // namespace mt::platform
