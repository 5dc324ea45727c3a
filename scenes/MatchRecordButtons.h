#pragma once
// The pause panel's button that reaches the saved match records (core/SavedMatches.h): "Save
// record" asks whatever SavedMatches is bound. ("Continue match" is the menu's, in MenuScene.)

#include "content/ContentTypes.h"
#include "platform/Math.h"

namespace mt::platform {
class Object;
}

namespace mt::scenes {

// "Export Record Button" ("Save record") at `anchor` writing the record of the match being
// played to a file, and "Export Record Text" at `said` saying where it went. Neither touches
// the match, so the match plays the same whatever they say. Their words are the catalogs'.
void AddExportRecord(platform::Object& panel, platform::Vec2 anchor, platform::Vec2 said,
                     const content::GameContent& content);

}  // namespace mt::scenes
