// Reads bosses.json.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

std::vector<BossData> ReadBosses(const Entry& root) {
    const Json& list = root.Array("bosses");
    if (list.empty()) root.Fail("no bosses; every map needs one");
    // The cast matches the list's unsigned size, since comparing it with a signed limit would mix
    // signs.
    if (list.size() > std::size_t(MAX_BOSSES)) {
        root.Fail("has " + std::to_string(list.size()) + " bosses; at most " +
                  std::to_string(MAX_BOSSES));
    }
    std::vector<BossData> bosses;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The entry is wrapped twice: first under its position alone, to read the name, then under
        // position and name, so that later errors say which boss is wrong.
        Entry first = root.Sub(list[i], "boss " + std::to_string(i));
        BossData b;
        b.characterName = first.NonEmptyString("characterName");
        const std::string name = "boss " + std::to_string(i) + " '" + b.characterName + "'";
        Entry e = root.Sub(list[i], name);
        b.storyDesc = e.StringOr("storyDesc", "");
        b.maxHP = e.Int("maxHP");
        // Int is called without a range here, so zero and negative stamina are refused by this
        // check and the upper limit by AtMost below.
        if (b.maxHP < 1)
            e.Fail("maxHP " + std::to_string(b.maxHP) + "; a boss needs at least 1 stamina");
        AtMost(e, "maxHP", b.maxHP, MAX_STAMINA, "the most stamina a boss can have");
        b.look = ParseLook(e, name);
        bosses.push_back(std::move(b));
    }
    return bosses;
}

}  // namespace

std::vector<BossData> ParseBosses(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<std::vector<BossData>>(jsonText, fileName, ReadBosses);
}

}  // namespace mt::content
