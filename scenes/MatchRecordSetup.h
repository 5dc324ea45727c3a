#pragma once
// Between the match set-up and a match record's header: what a record keeps of the set-up, and
// the set-up a record is replayed with, each seat's character rebuilt from the content by type.

#include <string>

#include "content/ContentTypes.h"
#include "core/MatchRecord.h"

namespace mt::scenes {

// The map whose match scene has this name; -1 for any other scene.
int MapIndexOfScene(const content::GameContent& content, const std::string& sceneName);
// A record header for the match about to be played on the map, from the current set-up (seed,
// game version and content hash are the caller's).
MatchRecord RecordHeaderFromSetup(const content::GameContent& content, int mapIndex);
// Why the record's set-up cannot be played on this content (no such map or character), a line
// for the player; "" when it can.
std::string RecordSetupRefusal(const content::GameContent& content, const MatchRecord& record);
// Writes the record's set-up into the match set-up. False, with a line for the player in `error`,
// when the content has no such map or character.
bool ApplyRecordSetup(const content::GameContent& content, const MatchRecord& record,
                      std::string& error);

}  // namespace mt::scenes
