#pragma once
// Preferences in the player's profile, a SQLite file. Changes wait in memory until save(),
// which writes them all in one transaction, so a crash loses at most the unsaved changes.
// Only a file that really is a damaged or foreign database is set aside under a new name (never
// deleted), and the store starts on defaults with a fresh file and a message for the player.
// Anything else in the way (a folder, a pipe, a file that may not be read or written, a profile
// of a newer version, another copy of the game using it) is left exactly as it is: the store
// then keeps its values for this run only and says why in saveProblem().

#include <string>
#include <string_view>
#include <vector>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

struct sqlite3;

namespace mt::platform {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Something else that keeps rows in the profile database (the local game services) and
    // writes them inside the store's transactions, so that they commit with the preferences.
    class Participant {
    public:
        virtual ~Participant() = default;
        // True while it has rows to write.
        virtual bool hasChanges() const = 0;
        // Writes them with `db` inside the open transaction; false, with `error`, on failure.
        virtual bool write(sqlite3* db, std::string& error) = 0;
        // The transaction that carried them has committed.
        virtual void committed() = 0;
    };

    // What an error from opening the profile file means for it.
    enum class OpenFailure {
        Unreadable,  // not ours to read (a folder, no permission): reported, left alone
        ReadOnly,    // may be read but not written: opened for reading only
        Passing,     // says nothing about the file (too many open files): reported
    };

    // Opens (or creates, with its folders) the profile at `path`. Never throws: when the file
    // can be neither opened nor created, the store keeps its values for this run only.
    explicit SqlitePreferenceStore(std::string path = defaultPath());
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;
    bool hasKey(std::string_view key) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;

    std::string recoveryMessage() const override { return recoveryMessage_; }
    std::string saveProblem() const override { return saveProblem_; }

    // Adds (or removes) a participant; it must stay attached no longer than it lives.
    void attach(Participant& participant);
    void detach(Participant& participant);
    // Writes the participants' rows now in a transaction of their own, leaving unsaved
    // preference changes unsaved; while saves are held, with the commit at the end instead.
    bool saveParticipants();

    // $XDG_DATA_HOME/marbletrail/profile.db, else $HOME/.local/share/marbletrail/profile.db.
    static std::string defaultPath();
    // How an errno from opening the profile is taken.
    static OpenFailure classifyOpenError(int error);

    const std::string& path() const { return path_; }
    // Where a damaged file was moved to; empty when none was.
    const std::string& setAsidePath() const { return setAsidePath_; }
    // True while saves reach the file.
    bool persistent() const { return db_ != nullptr && !readOnly_; }
    // The values were read from the file, but it is only read: nothing is written back.
    bool readOnly() const { return readOnly_; }
    // The open profile database (opened for reading only when readOnly()), for services that
    // keep their own table in it. Null when no file is open; valid as long as this store lives.
    sqlite3* handle() const { return db_; }
    // What went wrong last when opening or saving, for the log; empty when nothing did.
    const std::string& lastError() const { return lastError_; }

protected:
    bool commit() override;
    bool commitHeld(bool saveDue) override;

private:
    enum class OpenResult { Ok, Damaged, Newer, Unavailable };

    void open();
    void openRegularFile(unsigned mode, unsigned owner);
    void createFresh();
    void openWritable(int fd, unsigned mode);
    void openForReading(const std::string& why);
    void tightenPermissions(unsigned mode);
    OpenResult openDatabase(bool readOnly);
    OpenResult checkAndLoad(bool readOnly);
    bool setAside();
    bool write(bool preferences, bool participants);
    void closeDb();
    void unlock();

    std::string path_;
    std::string setAsidePath_;
    std::string recoveryMessage_;
    std::string saveProblem_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    // Holds the advisory lock that keeps a second copy of the game from writing the profile.
    int lockFd_ = -1;
    bool readOnly_ = false;
    bool participantsDue_ = false;
    std::vector<Participant*> participants_;
    MemoryPreferenceStore values_;
};

}  // namespace mt::platform
