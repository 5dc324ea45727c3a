/*
 * Hands journal writes from the calling thread to one worker, as closures in a queue. begin(),
 * append() and finish() only build a job; enqueue() stores it under the mutex, and run() takes it
 * out and calls it with the mutex released. Once the worker runs, the mutex guards the queue, the
 * flags, the opened entry's number and the problem text, while the held-back chunk is changed only
 * inside a running job.
 */
#include "platform/JournalWriter.h"

#include <sqlite3.h>

#include <utility>

namespace mt::platform {

namespace {
// Writes that may wait while one is being written.
constexpr std::size_t kMostWaiting = 1;
}  // namespace

JournalWriter::JournalWriter(const std::string& path, std::string name, int busyMs) {
    // Without the create flag a missing file is an error, not a new empty database. The message is
    // read before the close because it belongs to the handle.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem_ = path + ": " + sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyMs);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Every commit synced, as the profile store's own: what is written is on the disk.
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    journal_ = std::make_unique<RecordJournal>(db_, std::move(name));
    if (!journal_->available()) {
        problem_ = journal_->lastError();
        journal_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Started last, so run() finds the connection and the journal complete, and the early returns
    // above leave no thread to join.
    thread_ = std::thread([this] { run(); });
}

JournalWriter::~JournalWriter() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    journal_.reset();
    if (db_) sqlite3_close(db_);
}

void JournalWriter::enqueue(std::function<void()> job) {
    // Without a connection there is no worker: a stored job would never leave, and the next caller
    // would wait below for ever.
    if (!db_) return;
    {
        std::unique_lock lock(mutex_);
        // The running job has already left the queue. With one running and one queued, a third
        // caller sleeps here until run() takes the queued one.
        room_.wait(lock, [this] { return jobs_.size() < kMostWaiting; });
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void JournalWriter::begin(std::string header, int keep) {
    enqueue([this, header = std::move(header), keep] {
        // The three journal calls run even if an earlier one fails; ok only gathers their results.
        bool ok = journal_->abandonOpen();
        const std::int64_t id = journal_->open(header);
        ok = id != 0 && ok;
        ok = journal_->trimClosed(keep) && ok;
        std::lock_guard lock(mutex_);
        opened_ = id;
        if (!ok) problem_ = journal_->lastError();
    });
}

std::int64_t JournalWriter::openedEntry() {
    std::lock_guard lock(mutex_);
    return opened_;
}

std::int64_t JournalWriter::entryOf(std::int64_t id) {
    if (id != kOpenedEntry) return id;
    std::lock_guard lock(mutex_);
    return opened_;
}

void JournalWriter::append(std::int64_t given, std::string chunk) {
    enqueue([this, given, chunk = std::move(chunk)] {
        // Resolved when the job runs, not when it was queued, so a begin() queued just before has
        // already set opened_.
        const std::int64_t id = entryOf(given);
        if (id == 0) return;  // no entry to write to: the piece is not kept, as without a writer
        if (unwrittenEntry_ != id) unwritten_.clear();
        unwrittenEntry_ = id;
        // If "ab" failed and "cd" comes next for the same entry, "abcd" goes out as one append.
        unwritten_ += chunk;
        if (journal_->append(id, unwritten_)) {
            unwritten_.clear();
        } else {
            std::lock_guard lock(mutex_);
            problem_ = journal_->lastError();
        }
    });
}

void JournalWriter::finish(std::int64_t given, int keep) {
    enqueue([this, given, keep] {
        const std::int64_t id = entryOf(given);
        if (id == 0) return;
        bool ok = true;
        if (unwrittenEntry_ == id && !unwritten_.empty()) {
            ok = journal_->append(id, unwritten_);
            if (ok) unwritten_.clear();
        }
        // A failed body write stops this chain, so the entry is not marked finished with its end
        // missing.
        ok = ok && journal_->setState(id, RecordJournal::State::Finished);
        ok = ok && journal_->trimClosed(keep);
        if (!ok) {
            std::lock_guard lock(mutex_);
            problem_ = journal_->lastError();
        }
    });
}

bool JournalWriter::flush() {
    if (!db_) return true;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    // Readable here because jobs alone change it, and none is running or can start while the lock
    // is held.
    return unwritten_.empty();
}

std::string JournalWriter::takeProblem() {
    std::lock_guard lock(mutex_);
    return std::exchange(problem_, {});
}

void JournalWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with everything written
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        room_.notify_all();
        // Set in the same locked stretch as the pop, so flush() cannot see an empty queue while a
        // job is still to run.
        busy_ = true;
        // Jobs lock this mutex themselves and it is not recursive, so holding it through the call
        // would deadlock; callers can also queue meanwhile.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace mt::platform
