#pragma once
// The one failure of content loading: a data file the game cannot run on.

#include <stdexcept>
#include <string>

namespace mt::content {

// Names the file, the entry and what is wrong with it, e.g.
// "maps.json: map 'hutan tropis' tile 12: ladder leads to tile 40, outside the track (0-39)".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mt::content
