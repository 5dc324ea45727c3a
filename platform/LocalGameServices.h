#pragma once
// Game services kept on this device. Unlocks and progress live in the "achievements" table of
// the profile database, written at once; the overlay is an in-game screen the game opens when
// it finds the request raised.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/GameServices.h"

struct sqlite3;

namespace mt::platform {

class SqlitePreferenceStore;

class LocalGameServices : public GameServices {
public:
    // Keeps everything in memory: for tests and headless runs.
    LocalGameServices() = default;
    // Keeps its table in `db`, which must outlive this object; null keeps it in memory.
    explicit LocalGameServices(sqlite3* db);
    // Uses the store's profile database (memory when the store has none); the store must
    // outlive this object.
    explicit LocalGameServices(SqlitePreferenceStore& store);

    bool signIn() override;
    bool signedIn() const override { return signedIn_; }
    void unlockAchievement(std::string_view id) override;
    void incrementAchievement(std::string_view id, int steps) override;
    void showAchievements() override { overlayRequested_ = true; }
    bool isUnlocked(std::string_view id) const override;
    int progress(std::string_view id) const override;

    // The game polls this and shows its achievements screen.
    bool overlayRequested() const { return overlayRequested_; }
    // Returns the request and clears it, so the screen opens once per ask.
    bool takeOverlayRequest();

    // False when kept in memory only.
    bool persistent() const { return db_ != nullptr; }
    // The last failed write or load, for the log; empty when none failed.
    const std::string& lastError() const { return lastError_; }

    // Called once per achievement, on its first unlock.
    std::function<void(std::string_view id)> onUnlocked;

private:
    struct Record {
        bool unlocked = false;
        int progress = 0;
    };

    void load();
    void write(const char* sql, std::string_view id, int steps);

    sqlite3* db_ = nullptr;
    std::map<std::string, Record, std::less<>> records_;
    bool signedIn_ = false;
    bool overlayRequested_ = false;
    std::string lastError_;
};

}  // namespace mt::platform
