#pragma once
// Records kept in the profile database, written a little at a time: each entry is a header
// and a body that grows by appended chunks, every append its own small transaction, so a
// crash or a kill loses at most the chunk being written. An entry is open while it grows and
// is closed as finished or abandoned; only the newest few closed entries are kept.
//
// The tables are the journal's own ("NAME" and "NAME_chunks"), beside the preferences, written
// through the store's database handle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace mt::platform {

class SqlitePreferenceStore;

class RecordJournal {
public:
    enum class State { Open = 0, Finished = 1, Abandoned = 2 };
    struct Entry {
        std::int64_t id = 0;
        State state = State::Open;
        // Seconds since 1970 when it was opened.
        std::int64_t created = 0;
        std::string header;
    };

    // Keeps its tables in `db`, which must outlive it; null keeps nothing. `name` is a plain
    // lower-case identifier.
    RecordJournal(sqlite3* db, std::string name);
    // Uses the store's profile database (nothing is kept when it has none).
    RecordJournal(const SqlitePreferenceStore& store, std::string name);

    // False when nothing can be written (no database, or its tables could not be made).
    bool available() const { return db_ != nullptr; }
    // The last failed write or read; empty when the last one worked.
    const std::string& lastError() const { return lastError_; }

    // A new open entry; its id, or 0 when it could not be written.
    std::int64_t open(std::string_view header);
    // Adds a chunk to the end of an entry's body.
    bool append(std::int64_t id, std::string_view chunk);
    // Replaces the whole body with one chunk, in one transaction.
    bool replaceBody(std::int64_t id, std::string_view body);
    bool setState(std::int64_t id, State state);
    // Closes every open entry but `except` as abandoned.
    bool abandonOpen(std::int64_t except = 0);
    // Deletes all but the newest `keep` closed entries; open entries always stay.
    bool trimClosed(int keep);

    // Every entry, newest first.
    std::vector<Entry> entries() const;
    // The newest open entry.
    std::optional<Entry> latestOpen() const;
    // An entry's body, its chunks in order; nullopt when there is no such entry.
    std::optional<std::string> body(std::int64_t id) const;

private:
    bool ensureTables();
    // Runs `work` between a savepoint and its release, rolled back when it fails.
    template <class Work>
    bool transaction(const char* what, Work&& work);
    bool fail(const char* what) const;

    sqlite3* db_ = nullptr;
    std::string name_;
    mutable std::string lastError_;
};

}  // namespace mt::platform
