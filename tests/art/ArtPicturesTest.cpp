// The game's pictures: every kind is painted with an outline of its own, told apart from its
// kind by shape, and scenery is painted in the proportions it is placed in.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "content/ContentLoader.h"
#include "platform/PictureRegistry.h"
#include "platform/Raster.h"
#include "scenes/MapBuilder.h"

using mt::platform::PictureRecipe;
using mt::platform::PictureRegistry;
using mt::platform::Raster;

namespace {

const PictureRegistry& Pictures() {
    static const PictureRegistry pictures = [] {
        PictureRegistry r;
        mt::art::RegisterPictures(r);
        return r;
    }();
    return pictures;
}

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
        Group("tile.",
              {"start", "normal", "checkpoint", "ladder", "snake", "regroup", "trap", "finish"}),
        Numbered("character.", 0, 5),
        Numbered("boss.", 0, 8),
        Numbered("dice.", 1, 6),
        Group("deco.",
              {"boat",  "bush",       "cart",     "crystal",  "deadtree", "fern",     "flower",
               "house", "hut",        "lamp",     "lavarock", "lily",     "mangrove", "mushroom",
               "palm",  "pine",       "reed",     "rice",     "rock",     "ruin",     "scarecrow",
               "shell", "stalagmite", "starfish", "statue",   "stupa",    "tree",     "vent"}),
        Group("ui.", {"panel", "button", "card", "meter"}),
        Numbered("seat.", 0, 3),
        Group("icon.", {"pause", "speed", "heart", "marble"}),
    };
    return groups;
}

// The picture reduced to its shapes: per pixel empty, ink, a mid tone or near white. A change
// of hue alone leaves this the same; a different outline or symbol does not.
std::vector<int> Shapes(const PictureRecipe& recipe) {
    // Half the texture's size is plenty to compare outlines, at a quarter of the work.
    Raster r(recipe.width / 2, recipe.height / 2, recipe.unitsW, recipe.unitsH);
    recipe.paint(r);
    std::vector<int> levels;
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            mt::platform::Color c = r.pixel(x, y);
            int lum = (c.r * 3 + c.g * 6 + c.b) / 10;
            levels.push_back(c.a < 128                               ? 0
                             : lum < 90                              ? 1
                             : (c.r > 225 && c.g > 225 && c.b > 225) ? 3
                                                                     : 2);
        }
    }
    return levels;
}

TEST(ArtPicturesTest, EveryNamedPictureIsPaintedAndToldApartFromItsKindByShape) {
    for (const auto& group : Groups()) {
        std::vector<std::vector<int>> shapes;
        for (const std::string& name : group) {
            const PictureRecipe* recipe = Pictures().find(name);
            ASSERT_NE(recipe, nullptr) << name;
            shapes.push_back(Shapes(*recipe));
            const std::vector<int>& s = shapes.back();
            std::size_t covered = s.size() - std::count(s.begin(), s.end(), 0);
            EXPECT_GT(covered, s.size() / 8) << name << " is nearly empty";
            EXPECT_LT(covered, s.size()) << name << " has no outline of its own";
        }
        // Tiles, creatures, seats and dice differ by outline or symbol, not colour alone.
        for (std::size_t a = 0; a < shapes.size(); ++a) {
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                if (shapes[a].size() != shapes[b].size()) continue;
                std::size_t differ = 0;
                for (std::size_t i = 0; i < shapes[a].size(); ++i)
                    differ += shapes[a][i] != shapes[b][i];
                EXPECT_GT(differ, shapes[a].size() / 100) << group[a] << " vs " << group[b];
            }
        }
    }
}

// Scenery is sized by the map builder; a picture painted in other proportions would be drawn
// squashed or stretched.
TEST(ArtPicturesTest, EveryShippedDecorationIsPaintedInTheProportionsItIsPlacedIn) {
    const mt::content::GameContent content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    std::set<std::string> kinds;
    for (const auto& map : content.maps) {
        for (const auto& d : map.decorations) kinds.insert(d.kind);
    }
    ASSERT_FALSE(kinds.empty());
    for (const std::string& kind : kinds) {
        const PictureRecipe* painter = Pictures().find("deco." + kind);
        ASSERT_NE(painter, nullptr) << kind << " has no picture";
        const PictureRecipe& r = *painter;
        const mt::platform::Vec2 size = mt::scenes::MapBuilder::DecorationSize(kind);
        const float painted = r.unitsW / r.unitsH, placed = size.x / size.y;
        EXPECT_NEAR(painted / placed, 1.0f, 0.02f) << kind;
        EXPECT_NEAR(float(r.width) / float(r.height), painted, painted * 0.03f) << kind;
    }
}

// Each shipped boss is drawn as the animal its look names, and its name or story says that
// animal too: the number a map shows its boss by paints the same picture as the animal's name.
TEST(ArtPicturesTest, EveryShippedBossIsDrawnAsTheAnimalItsStorySays) {
    const mt::content::GameContent content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    ASSERT_FALSE(content.bosses.empty());
    std::set<std::string> animals;
    for (std::size_t i = 0; i < content.bosses.size(); ++i) {
        const mt::content::BossData& boss = content.bosses[i];
        const std::string& animal = boss.look.animal;
        SCOPED_TRACE(boss.characterName + " (" + animal + ")");
        std::string told = boss.characterName + " " +
                           content.texts.Get(mt::content::Language::English, boss.storyDesc);
        std::transform(told.begin(), told.end(), told.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        EXPECT_NE(told.find(animal), std::string::npos) << "the story does not name the animal";
        const PictureRecipe* byNumber = Pictures().find("boss." + std::to_string(i));
        const PictureRecipe* byAnimal = Pictures().find("boss." + animal);
        ASSERT_NE(byNumber, nullptr);
        ASSERT_NE(byAnimal, nullptr) << "no painter for the animal";
        EXPECT_EQ(Shapes(*byNumber), Shapes(*byAnimal)) << "drawn as another animal";
        EXPECT_TRUE(animals.insert(animal).second) << "two bosses are the same animal";
    }
}

}  // namespace
