#pragma once
// Preferences kept in memory only: the backend for tests and headless runs.
// It keeps what was last saved apart from the working values, so a test can tell the two apart.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/PreferenceStore.h"

namespace mt::platform {

class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    MemoryPreferenceStore() = default;
    // Starts as if `committed` had been saved earlier (a "reopened" store).
    explicit MemoryPreferenceStore(Values committed);

    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;
    bool hasKey(std::string_view key) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;

    // The working values, unsaved changes included.
    const Values& values() const { return values_; }
    // The values as of the last successful save.
    const Values& committed() const { return committed_; }
    bool hasUnsavedChanges() const;
    int saveCount() const { return saves_; }
    // Test hook: while set, save() fails and commits nothing.
    void setSaveFails(bool fails) { saveFails_ = fails; }
    std::string saveProblem() const override {
        return saveFails_ ? "the store refuses every save" : std::string();
    }

    // Equal type and value; floats compare bit for bit, so NaN equals itself and -0 differs from 0.
    static bool sameValue(const Value& a, const Value& b);

protected:
    bool commit() override;

private:
    template <class T>
    const T* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    Values values_;
    Values committed_;
    int saves_ = 0;
    bool saveFails_ = false;
};

}  // namespace mt::platform
