// Reads storylines.json and checks it against the maps.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// Each entry is checked in full before it is stored, so later steps can rely on the checks before
// them. A broken rule goes to Fail with the entry's label. The result is ordered by map index,
// whatever order the file uses.
std::vector<StorylineData> ReadStorylines(const Entry& root) {
    const Json& list = root.Array("storylines");
    std::vector<StorylineData> storylines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry e = root.Sub(list[i], "storyline " + std::to_string(i));
        StorylineData s;
        s.mapIndex = e.Int("mapIndex");
        // AVAILABLE_CAMPAIGN_MAP is 9, so 0 to 8 pass and both -1 and 9 are refused.
        if (s.mapIndex < 0 || s.mapIndex >= AVAILABLE_CAMPAIGN_MAP) {
            e.Fail("mapIndex " + std::to_string(s.mapIndex) + " is outside the maps (0-" +
                   std::to_string(AVAILABLE_CAMPAIGN_MAP - 1) + ")");
        }
        // A map may have one storyline at most. With entries for maps 3, 5 and 3, the third fails
        // here because the first is already stored.
        for (const StorylineData& earlier : storylines) {
            if (earlier.mapIndex == s.mapIndex)
                e.Fail("map " + std::to_string(s.mapIndex) + " has a storyline already");
        }
        const Json& lines = e.Array("lines");
        // Refusing an empty list here means a stored storyline has at least one line.
        if (lines.empty()) e.Fail("has no lines; a storyline needs at least one");
        if (lines.size() > std::size_t(MAX_STORYLINE_LINES)) {
            e.Fail("has " + std::to_string(lines.size()) + " lines; at most " +
                   std::to_string(MAX_STORYLINE_LINES));
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The label holds the storyline's place in the file and the line's place within it,
            // both from 0, so an error points at the exact entry.
            Entry l =
                e.Sub(lines[k], "storyline " + std::to_string(i) + " line " + std::to_string(k));
            StorylineLine line;
            const bool boss = l.BoolOr("boss", false);
            // Equal values are the two bad cases: true and true names two speakers, false and
            // false names none. An explicit "boss": false therefore still needs a character.
            if (boss == l.Has("character"))
                l.Fail("needs exactly one speaker: \"character\": 0-5 or \"boss\": true");
            if (boss) {
                // BOSS stands in the same field as a character type, so the range check below is
                // for characters only.
                line.speaker = StorylineLine::BOSS;
            } else {
                line.speaker = l.Int("character");
                if (line.speaker < 0 || line.speaker >= AVAILABLE_CHARACTER) {
                    l.Fail("character " + std::to_string(line.speaker) +
                           " is not a character type (0-" +
                           std::to_string(AVAILABLE_CHARACTER - 1) + ")");
                }
            }
            line.text = l.NonEmptyString("text");
            if (line.text.size() > std::size_t(MAX_STORYLINE_LINE_LENGTH)) {
                l.Fail("text is " + std::to_string(line.text.size()) +
                       " characters long; at most " + std::to_string(MAX_STORYLINE_LINE_LENGTH) +
                       " fit the box");
            }
            s.lines.push_back(std::move(line));
        }
        storylines.push_back(std::move(s));
    }
    // Map indexes are unique by now, so the order is fully settled although std::sort does not
    // keep equal elements in place.
    std::sort(
        storylines.begin(), storylines.end(),
        [](const StorylineData& a, const StorylineData& b) { return a.mapIndex < b.mapIndex; });
    return storylines;
}

}  // namespace

std::vector<StorylineData> ParseStorylines(const std::string& jsonText,
                                           const std::string& fileName) {
    return ParseFile<std::vector<StorylineData>>(jsonText, fileName, ReadStorylines);
}

// Compares the flag in each map with the storylines in both directions, so `content` must already
// hold its maps and its storylines. The first mismatch throws.
void ValidateStorylines(const GameContent& content, const std::string& storylinesFileName) {
    for (const MapData& m : content.maps) {
        const bool has = content.StorylineOf(m.mapIndex) != nullptr;
        if (m.mapHasStoryline && !has) {
            throw ContentError(storylinesFileName + ": map " + std::to_string(m.mapIndex) + " '" +
                               m.mapName +
                               "' says it has a storyline (mapHasStoryline) but none is written");
        }
        if (!m.mapHasStoryline && has) {
            throw ContentError(storylinesFileName + ": map " + std::to_string(m.mapIndex) + " '" +
                               m.mapName +
                               "' has a storyline but maps.json says it has none "
                               "(mapHasStoryline false)");
        }
    }
}

}  // namespace mt::content
