// The picture library: every name the game uses is painted, told apart by shape, and an
// unknown name gets a stand-in instead of nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Painters.h"
#include "platform/sdl/PictureLibrary.h"

using namespace mt::platform::sdl;

namespace {

std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

std::vector<std::string> Group(const char* prefix, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(std::string(prefix) + n);
    return out;
}

const std::vector<std::vector<std::string>>& Groups() {
    static const std::vector<std::vector<std::string>> groups = {
        Group("tile.", {"start", "normal", "checkpoint", "ladder", "snake", "regroup", "trap", "finish"}),
        Numbered("character.", 0, 5),
        Numbered("boss.", 0, 8),
        Numbered("dice.", 1, 6),
        Group("deco.", {"tree", "palm", "rock", "bush", "flower"}),
        Group("ui.", {"panel", "button", "card", "meter"}),
        Numbered("seat.", 0, 3),
        Group("icon.", {"pause", "speed", "heart", "marble"}),
    };
    return groups;
}

// Which pixels are covered at all: the picture's silhouette.
std::vector<bool> Silhouette(const PainterSpec& spec) {
    Raster r(spec.width, spec.height, spec.unitsW, spec.unitsH);
    spec.paint(r);
    std::vector<bool> mask;
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) mask.push_back(r.pixel(x, y).a > 128);
    }
    return mask;
}

TEST(SdlPictureTest, EveryNamedPictureIsPaintedWithRealContent) {
    OffscreenRenderer out(64, 64);
    PictureLibrary& library = out.scene().pictures();
    for (const auto& group : Groups()) {
        for (const std::string& name : group) {
            ASSERT_TRUE(library.knows(name)) << name;
            const Picture& p = library.get(name);
            EXPECT_NE(p.texture, nullptr) << name;
            EXPECT_FALSE(p.fallback) << name;
            std::vector<bool> mask = Silhouette(Painters().find(name)->second);
            std::size_t covered = std::count(mask.begin(), mask.end(), true);
            EXPECT_GT(covered, mask.size() / 8) << name << " is nearly empty";
            EXPECT_LT(covered, mask.size()) << name << " has no shape of its own";
        }
    }
}

// Tiles, creatures and seats are told apart by outline as well as colour.
TEST(SdlPictureTest, PicturesOfOneKindDifferInShapeNotOnlyColour) {
    for (const auto& group : Groups()) {
        if (group.front().rfind("dice.", 0) == 0) continue;  // dice differ by their pips
        std::vector<std::vector<bool>> masks;
        for (const std::string& name : group) masks.push_back(Silhouette(Painters().find(name)->second));
        for (std::size_t a = 0; a < masks.size(); ++a) {
            for (std::size_t b = a + 1; b < masks.size(); ++b) {
                if (masks[a].size() != masks[b].size()) continue;
                std::size_t differ = 0;
                for (std::size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
                EXPECT_GT(differ, masks[a].size() / 50) << group[a] << " vs " << group[b];
            }
        }
    }
}

TEST(SdlPictureTest, AnUnknownNameGetsOneStandInThatIsReused) {
    OffscreenRenderer out(64, 64);
    PictureLibrary& library = out.scene().pictures();
    const Picture& first = library.get("card.mystery");
    EXPECT_TRUE(first.fallback);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(library.get("card.mystery").texture, first.texture);
    EXPECT_NE(library.get("card.other").texture, first.texture);
}

}  // namespace
