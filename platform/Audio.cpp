/*
 * Keeps each mixer level by name and forwards it to the current backend, replaying the stored
 * levels when another backend takes over so that the volume settings carry over.
 */
#include "platform/Audio.h"

namespace mt::platform {

void Mixer::rebind(AudioBackend& backend) {
    backend_ = &backend;
    for (const auto& [name, db] : levels_) backend_->setLevel(name, db);
}

void Mixer::setFloat(std::string_view name, float decibels) {
    levels_[std::string(name)] = decibels;
    backend_->setLevel(name, decibels);
}

float Mixer::getFloat(std::string_view name) const {
    auto it = levels_.find(std::string(name));
    return it == levels_.end() ? 0.0f : it->second;
}

}  // namespace mt::platform
