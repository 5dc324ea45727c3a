/*
 * Puts a button and an empty text line on a panel; each tap asks the bound SavedMatches to export
 * and shows its answer in that line.
 */
#include "scenes/MatchRecordButtons.h"

#include "core/SavedMatches.h"
#include "platform/Object.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

void AddExportRecord(platform::Object& panel, platform::Vec2 anchor, platform::Vec2 said) {
    platform::Object& line = Child(panel, "Export Record Text");
    Rect(line, said, {0.5f, 0.5f}, {0, 0}, {900, 40});
    platform::UiText* text = &Text(line, "", look::kSmallSize);
    Button(panel, "Export Record Button", "Save record", anchor, {0, 0}, {320, 60}, [text] {
        // Looked up at each tap; with none bound, a fixed message appears.
        SavedMatches* saved = SavedMatches::Bound();
        text->text = saved ? saved->ExportCurrent() : "Records are not kept in this run.";
    });
}

}  // namespace mt::scenes
