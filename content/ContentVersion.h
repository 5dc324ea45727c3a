#pragma once
// The version of the content folder: data/content.json says which one it holds, and the game
// reads only its own, so a folder left over from another release stops with a clear message
// instead of failing on whatever changed in the other files.

#include <string>

namespace mt::content {

// The file that holds the version; it also marks a folder as the game's content folder.
inline constexpr const char* CONTENT_FILE = "content.json";
// The content version this game reads.
inline constexpr int CONTENT_VERSION = 1;

// Reads {"version": N} and checks that N is CONTENT_VERSION; throws ContentError otherwise.
int ParseContentVersion(const std::string& jsonText, const std::string& fileName);
// Reads and checks `dataDir`/content.json.
int ReadContentVersion(const std::string& dataDir);

}  // namespace mt::content
