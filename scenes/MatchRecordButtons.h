#pragma once
// The buttons that reach the saved match records (core/SavedMatches.h): "Continue match" on a
// menu, and "Save record" on the pause panel. A front-end menu adds the first with
// AddContinueMatch; both ask whatever SavedMatches is bound and show nothing without one.

#include "platform/Math.h"

namespace mt::platform {
class Object;
}

namespace mt::scenes {

// "Continue Button" ("Continue match"), shown when an unfinished match can be continued, or
// in its place "Continue Refusal", a line saying why the unfinished match cannot be.
void AddContinueMatch(platform::Object& canvas, platform::Vec2 anchor);
// "Export Record Button" ("Save record") writing the record of the match being played to a
// file, and "Export Record Text" below it saying where it went. Neither touches the match, so
// the match plays the same whatever they say.
void AddExportRecord(platform::Object& panel, platform::Vec2 anchor);

}  // namespace mt::scenes
