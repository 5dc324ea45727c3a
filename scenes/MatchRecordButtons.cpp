/*
 * Puts the export button and its line of text on a panel; a press fills that line with what the
 * export returns, or with a fixed message when no saved matches are bound.
 */
#include "scenes/MatchRecordButtons.h"

#include "core/SavedMatches.h"
#include "platform/Object.h"
#include "scenes/Texts.h"
#include "scenes/UiKit.h"

namespace mt::scenes {

void AddExportRecord(platform::Object& panel, platform::Vec2 anchor, platform::Vec2 said,
                     const content::GameContent& content) {
    platform::Object& line = Child(panel, "Export Record Text");
    Rect(line, said, {0.5f, 0.5f}, {0, 0}, {900, 40});
    platform::UiText* text = &Text(line, "", look::kSmallSize);
    const std::string notKept = Tr(content, "record.not_kept");
    Button(panel, "Export Record Button", Tr(content, "record.save"), anchor, {0, 0}, {320, 60},
           [text, notKept] {
               // Looked up at the press, so it may differ from what was bound at build time.
               SavedMatches* saved = SavedMatches::Bound();
               text->text = saved ? saved->ExportCurrent() : notKept;
           });
}

}  // namespace mt::scenes
