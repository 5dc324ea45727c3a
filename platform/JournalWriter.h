#pragma once
// Writes a record journal's growing entries on a thread of its own, so the game's frame never
// waits for the disk. Writes are queued and done in the order given, each its own transaction on
// the writer's own connection to the profile database; a chunk that fails to be written is put
// before the next one, so a body never has a gap. The destructor writes everything queued before
// it returns (a run that quits loses nothing). At most one write waits while another is being
// written: a game that hands over pieces faster than the disk takes them (a headless run) waits
// for the disk, and a kill loses at most the two newest pieces. A window's frames, 16 ms apart
// with at most one piece each, never wait for a write of a few milliseconds.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/RecordJournal.h"

struct sqlite3;

namespace mt::platform {

class JournalWriter {
public:
    // Opens its own connection to the database file at `path` and the journal `name` in it; a
    // write waits up to `busyMs` for the file while another connection holds it.
    JournalWriter(const std::string& path, std::string name, int busyMs = 2000);
    // Writes what is queued, then closes.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // False when the database could not be opened for writing.
    bool available() const { return db_ != nullptr; }

    // Stands for the entry the last begin() opened, in append() and finish().
    static constexpr std::int64_t kOpenedEntry = -1;
    // Starts a new entry: every open one is given up (kept a while for watching), one is opened
    // with `header`, and only the newest `keep` closed entries are kept. Its number is
    // openedEntry() once flush() has returned.
    void begin(std::string header, int keep);
    // The number of the entry the last begin() opened, 0 when it could not be opened (or none
    // was begun); only meaningful after flush().
    std::int64_t openedEntry();
    // Adds a chunk to an entry's body (after any chunk that failed before it).
    void append(std::int64_t id, std::string chunk);
    // Marks the entry finished once its whole body is written, then keeps only the newest
    // `keep` closed entries.
    void finish(std::int64_t id, int keep);
    // Waits until everything queued so far has been tried; true when no chunk is left unwritten.
    bool flush();
    // The last problem writing, once; "" when there was none since the last call.
    std::string takeProblem();

private:
    void run();
    void enqueue(std::function<void()> job);

    sqlite3* db_ = nullptr;
    std::unique_ptr<RecordJournal> journal_;
    // The entry an id stands for (kOpenedEntry: the one begun last), on the writer thread.
    std::int64_t entryOf(std::int64_t id);

    // Written by the writer thread only.
    std::string unwritten_;
    std::int64_t unwrittenEntry_ = 0;
    // Written by the writer thread under the lock.
    std::int64_t opened_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::condition_variable room_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::string problem_;
    std::thread thread_;
};

}  // namespace mt::platform
