#pragma once
// Typed key-value settings that persist between runs. Nothing is written until save().

#include <string>
#include <string_view>

namespace mt::platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Each getter returns `fallback` when the key is missing or was stored with another type.
    virtual int getInt(std::string_view key, int fallback) const = 0;
    virtual float getFloat(std::string_view key, float fallback) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;

    // Commits every change since the last save at once; false (and nothing written) on failure.
    // While saves are held it only notes that one is due and answers true.
    bool save() {
        if (held_ > 0) {
            saveDue_ = true;
            return true;
        }
        return commit();
    }

    // Several saves that belong together (a match's counter and its achievements) become one
    // commit: hold before the first, release after the last. Holds nest.
    void holdSaves() { ++held_; }
    // Ends one hold; the last one commits what was asked for meanwhile. False when that failed.
    bool releaseSaves() {
        if (held_ == 0 || --held_ > 0) return true;
        const bool due = saveDue_;
        saveDue_ = false;
        return commitHeld(due);
    }

    // Set when the stored file could not be used as it was (set aside, or written by a newer
    // version); empty otherwise. The game shows it to the player once.
    virtual std::string recoveryMessage() const { return {}; }
    // Why progress is not being kept, in words for the player (after "Progress cannot be
    // saved: "); empty while saves reach the disk.
    virtual std::string saveProblem() const { return {}; }

protected:
    // Writes every change since the last commit; false (and nothing written) on failure.
    virtual bool commit() = 0;
    // The end of the last hold: `saveDue` tells whether save() was called meanwhile.
    virtual bool commitHeld(bool saveDue) { return saveDue ? commit() : true; }
    bool savesHeld() const { return held_ > 0; }

private:
    int held_ = 0;
    bool saveDue_ = false;
};

}  // namespace mt::platform
