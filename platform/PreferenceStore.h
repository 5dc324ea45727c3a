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
    virtual bool save() = 0;

    // Set when the stored file could not be read and was moved aside; empty otherwise.
    // The game shows it to the player once.
    virtual std::string recoveryMessage() const { return {}; }
};

}  // namespace mt::platform
