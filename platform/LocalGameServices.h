#pragma once
// Game services kept on this device. Unlocks and progress live in the "achievements" table of
// the profile database, written with the profile's own saves; the overlay is an in-game screen
// the game opens when it finds the request raised.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/GameServices.h"
#include "platform/SqlitePreferenceStore.h"

namespace mt::platform {

class LocalGameServices : public GameServices, private SqlitePreferenceStore::Participant {
public:
    // Keeps everything in memory: for tests and headless runs.
    LocalGameServices() = default;
    // Reads the table in the store's profile database (memory only when the store has none) and
    // writes each change in the store's transactions: at once, or with the store's commit while
    // its saves are held. The store must outlive this object.
    explicit LocalGameServices(SqlitePreferenceStore& store);
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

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

    // False when kept in memory only (no profile, or one that is only read).
    bool persistent() const { return store_ != nullptr && store_->persistent() && tableReady_; }
    // The last failed write or load, for the log; empty when none failed.
    const std::string& lastError() const { return lastError_; }

    // Called once per achievement, on its first unlock.
    std::function<void(std::string_view id)> onUnlocked;

private:
    struct Record {
        bool unlocked = false;
        int progress = 0;
        bool unsaved = false;
    };

    void load();
    void changed();
    bool hasChanges() const override;
    bool write(sqlite3* db, std::string& error) override;
    void committed() override;

    SqlitePreferenceStore* store_ = nullptr;
    bool tableReady_ = false;
    std::map<std::string, Record, std::less<>> records_;
    bool signedIn_ = false;
    bool overlayRequested_ = false;
    std::string lastError_;
};

}  // namespace mt::platform
