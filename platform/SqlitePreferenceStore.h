#pragma once
// Preferences in the player's profile, a SQLite file. Changes wait in memory until save(),
// which writes them all in one transaction, so a crash loses at most the unsaved changes.
// A file that cannot be read is set aside under a new name, never deleted, and the store
// starts on defaults with a fresh file and a message for the player.

#include <string>
#include <string_view>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

struct sqlite3;

namespace mt::platform {

class SqlitePreferenceStore : public PreferenceStore {
public:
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

    bool save() override;
    std::string recoveryMessage() const override { return recoveryMessage_; }

    // $XDG_DATA_HOME/marbletrail/profile.db, else $HOME/.local/share/marbletrail/profile.db.
    static std::string defaultPath();

    const std::string& path() const { return path_; }
    // Where a damaged file was moved to; empty when none was.
    const std::string& setAsidePath() const { return setAsidePath_; }
    // False when no file could be opened or created: values then last for this run only.
    bool persistent() const { return db_ != nullptr; }
    // The open profile database, for services that keep their own table in it. Null when not
    // persistent; valid for as long as this store lives.
    sqlite3* handle() const { return db_; }
    // What went wrong last when opening or saving, for the log; empty when nothing did.
    const std::string& lastError() const { return lastError_; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    void open();
    OpenResult openExisting();
    bool checkAndLoad();
    bool setAside();
    void closeDb();

    std::string path_;
    std::string setAsidePath_;
    std::string recoveryMessage_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    MemoryPreferenceStore values_;
};

}  // namespace mt::platform
