/*
 * Keeps one synthesiser per clip name and hands out a pointer to the stored function, running none
 * of them itself.
 */
#include "platform/SoundRegistry.h"

#include <stdexcept>

namespace mt::platform {

void SoundRegistry::add(std::string name, Synthesiser make) {
    if (clips_.count(name) > 0)
        throw std::logic_error("the sound '" + name + "' is registered twice");
    clips_.emplace(std::move(name), std::move(make));
}

const SoundRegistry::Synthesiser* SoundRegistry::find(std::string_view name) const {
    // The map's transparent comparison takes a string_view directly, so no temporary string is
    // built.
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, make] : clips_) out.push_back(name);
    return out;
}

}  // namespace mt::platform
