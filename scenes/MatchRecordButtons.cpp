#include "scenes/MatchRecordButtons.h"

#include "core/SavedMatches.h"
#include "platform/Object.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

void AddExportRecord(platform::Object& panel, platform::Vec2 anchor) {
    platform::Object& said = Child(panel, "Export Record Text");
    Rect(said, {anchor.x, anchor.y + 0.06f}, {0.5f, 0.5f}, {0, 0}, {700, 40});
    platform::UiText* text = &Text(said, "", look::kSmallSize);
    Button(panel, "Export Record Button", "Save record", anchor, {0, 0}, {240, 60}, [text] {
        SavedMatches* saved = SavedMatches::Bound();
        text->text = saved ? saved->ExportCurrent() : "Records are not kept in this run.";
    });
}

}  // namespace mt::scenes
