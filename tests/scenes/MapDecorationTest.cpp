// Scenery stays off the track: on every shipped map no decoration's picture covers a tile or
// the place where the pieces stand on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/MapBuilder.h"

namespace mt::test {
namespace {

// World units with y growing upwards, so bottom is less than top.
struct Box {
    float left, right, bottom, top;
    bool overlaps(const Box& o) const {
        // The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 1 and
        // 1 to 2 fail on 1 < 1.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Where a sprite draws, from its object's world position, size and pivot.
Box Drawn(const platform::Object& o, const platform::Sprite& s) {
    // The pivot is a fraction of the size: at x 3 with width 2 and pivot 0.5, the picture runs
    // from 2 to 4.
    const platform::Vec3 at = o.position();
    const float left = at.x - s.size.x * s.pivot.x;
    const float bottom = at.y - s.size.y * s.pivot.y;
    return {left, left + s.size.x, bottom, bottom + s.size.y};
}

TEST(MapDecoration, NoDecorationCoversATileOrItsStandingPlaces) {
    const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    // A piece as it stands on a slot: the shipped pieces all have one size.
    std::unique_ptr<platform::Object> piece =
        scenes::CharacterTemplates::Character(content.characters.front())();
    // Points into piece, which must therefore live until the last map is checked.
    const platform::Sprite* body = piece->find("Sprites/Body")->getComponent<platform::Sprite>();
    ASSERT_NE(body, nullptr);
    for (const content::MapData& map : content.maps) {
        SCOPED_TRACE("map " + std::to_string(map.mapIndex) + " '" + map.mapName + "'");
        std::unique_ptr<platform::Object> built =
            scenes::MapBuilder::Build(map, platform::Template{});
        // Holds a box for each tile's picture and one for each of its slots, with a name for the
        // failure message.
        std::vector<std::pair<std::string, Box>> track;
        const platform::Object& tiles = *built->findChild("Tiles");
        for (std::size_t t = 0; t < tiles.childCount(); ++t) {
            const platform::Object& tile = tiles.child(t);
            track.push_back({tile.name(), Drawn(tile, *tile.getComponent<platform::Sprite>())});
            for (std::size_t c = 0; c < tile.childCount(); ++c) {
                const platform::Object& slot = tile.child(c);
                // Tests for a name that starts with "Slot "; other children of a tile are no
                // standing place.
                if (slot.name().rfind("Slot ", 0) != 0) continue;
                const platform::Vec3 at = slot.position();
                // A slot has no picture to measure here, so the piece's body is placed with its
                // pivot on the slot.
                const float left = at.x - body->size.x * body->pivot.x;
                const float bottom = at.y - body->size.y * body->pivot.y;
                track.push_back({tile.name() + " " + slot.name(),
                                 {left, left + body->size.x, bottom, bottom + body->size.y}});
            }
        }
        // With only the tiles in the list no slot was found, and the standing places would go
        // unchecked.
        ASSERT_GT(track.size(), map.tiles.size());
        const platform::Object& sprites = *built->findChild("Sprites");
        // Without this, decorations that were never built would pass the loop below unnoticed.
        EXPECT_EQ(sprites.childCount(), map.decorations.size());
        for (std::size_t d = 0; d < sprites.childCount(); ++d) {
            const platform::Object& deco = sprites.child(d);
            const Box drawn = Drawn(deco, *deco.getComponent<platform::Sprite>());
            for (const auto& [name, box] : track)
                EXPECT_FALSE(drawn.overlaps(box)) << deco.name() << " covers " << name;
        }
    }
}

}  // namespace
}  // namespace mt::test
