/*
 * Holds preferences in two maps: the setters and deleteKey change the working one, and a
 * successful commit copies it over the saved one. Reads see the working map, unsaved changes
 * included. hasUnsavedChanges compares the two maps, so setting a value and then putting the old
 * one back counts as no change.
 */
#include "platform/MemoryPreferenceStore.h"

#include <cstdint>
#include <utility>

#include "platform/StdCompat.h"

namespace mt::platform {

// `committed` is copied before it is moved from, which relies on values_ being declared ahead of
// committed_.
MemoryPreferenceStore::MemoryPreferenceStore(Values committed)
    : values_(committed), committed_(std::move(committed)) {}

template <class T>
const T* MemoryPreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null for another type, so getInt on a key stored as a float returns the
    // fallback; nothing is converted.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferenceStore::getInt(std::string_view key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string MemoryPreferenceStore::getString(std::string_view key,
                                             std::string_view fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(fallback);
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the whole variant lets a key change its type.
        it->second = std::move(value);
    }
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    put(key, value);
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    put(key, value);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool MemoryPreferenceStore::commit() {
    if (saveFails_) return false;
    committed_ = values_;
    ++saves_;
    return true;
}

bool MemoryPreferenceStore::sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return BitCast<std::uint32_t>(*fa) == BitCast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

bool MemoryPreferenceStore::hasUnsavedChanges() const {
    if (values_.size() != committed_.size()) return true;
    // Both maps are sorted by key and equal in size here, so they can be walked in step and `b`
    // cannot run past its end.
    for (auto a = values_.begin(), b = committed_.begin(); a != values_.end(); ++a, ++b) {
        if (a->first != b->first || !sameValue(a->second, b->second)) return true;
    }
    return false;
}

}  // namespace mt::platform
