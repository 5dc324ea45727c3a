// The track: tile numbering, standing places, the way back to a checkpoint and the boss reset.

#include <gtest/gtest.h>

#include "board/CharacterBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"

using namespace mt;
using mt::test::Harness;

namespace {

// Builds a track of normal tiles with checkpoints at the given indices. The count must be at least
// 1, because the last element is written without a check, and each index must be below the count.
// The finish is set last, so it replaces a checkpoint on the final tile.
std::vector<TileType> Track(int count, std::vector<int> checkpoints = {}) {
    std::vector<TileType> kinds(std::size_t(count), TileType::Normal);
    for (int i : checkpoints) kinds[std::size_t(i)] = TileType::Checkpoint;
    kinds.back() = TileType::Finish;
    return kinds;
}

// The map belongs to the harness's scene, so the result is valid only while h keeps that scene.
MapBehaviour* LoadMap(Harness& h, const std::vector<TileType>& kinds) {
    MapBehaviour* map = nullptr;
    h.load([&](platform::Scene& s) {
        map = s.root().addChild(test::MakeMap(kinds)).getComponent<MapBehaviour>();
    });
    return map;
}

TEST(MapBehaviourTest, TilesAreNumberedInChildOrderWithTheirSlots) {
    Harness h;
    MapBehaviour* map = LoadMap(h, Track(30));
    ASSERT_EQ(map->GetMapTileCount(), 30);
    MapTileBehaviour& last = map->GetMapTile(29);
    EXPECT_EQ(last.tileId, 29);
    EXPECT_EQ(last.GetTileType(), TileType::Finish);
    EXPECT_EQ(&last.object(), &map->object().find("Tiles")->child(29));
    for (int seat = 0; seat < 4; ++seat) {
        // Seats count from 0 but slot names count from 1, so seat 3 stands on "Slot 4".
        EXPECT_EQ(last.GetCharacterSlot(seat).name(), "Slot " + std::to_string(seat + 1));
    }
    EXPECT_THROW(map->GetMapTile(30), std::out_of_range);
    EXPECT_THROW(last.GetCharacterSlot(4), std::out_of_range);
}

TEST(MapBehaviourTest, MapWithoutTilesHasAnEmptyTrack) {
    Harness h;
    MapBehaviour* map = nullptr;
    h.load([&](platform::Scene& s) {
        // This map has no "Tiles" child at all, and loading it must still work.
        map = &s.root().createChild("Map").addComponent<MapBehaviour>();
    });
    EXPECT_EQ(map->GetMapTileCount(), 0);
}

TEST(MapBehaviourTest, LastCheckpointLooksStrictlyBehindTheTile) {
    struct Case {
        int from;
        int expected;
    };
    Harness h;
    // With checkpoints at 1, 5 and 12, tile 12 leads back to 5 and not to itself, while 13 leads
    // to 12. Nothing lies behind tile 1, so the start tile 0 is the answer, and tile 0 leads to
    // itself.
    MapBehaviour* map = LoadMap(h, Track(20, {1, 5, 12}));
    for (Case c : {Case{12, 5}, Case{13, 12}, Case{5, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(map->GetLastCheckpointTile(map->GetMapTile(c.from)).tileId, c.expected);
    }
    Harness bare;
    MapBehaviour* noCheckpoints = LoadMap(bare, Track(10));
    EXPECT_EQ(noCheckpoints->GetLastCheckpointTile(noCheckpoints->GetMapTile(4)).tileId, 0);
}

TEST(MapBehaviourTest, SwitchingTheMapOnPutsTheBossBackToItsFirstLevel) {
    Harness h;
    MapBehaviour* map = nullptr;
    CharacterBehaviour* boss = nullptr;
    h.load([&](platform::Scene& s) {
        // The boss is linked while the tree is still outside the scene, so it is already in place
        // when the map first becomes active. Moving the tree in hands over ownership, and the raw
        // pointers stay valid.
        auto tree = test::MakeMap(Track(5));
        map = tree->getComponent<MapBehaviour>();
        boss = tree->addChild(test::MakePiece("Boss", {6, 8, 10, 12}))
                   .getComponent<CharacterBehaviour>();
        map->_bossCharacter = boss;
        s.root().addChild(std::move(tree));
    });
    EXPECT_EQ(boss->GetMaxHP(), 6);
    // Level 3 refills the boss to 12, and the next line drops it to 1, so both the level and the
    // stamina differ from what the reset must restore.
    boss->ChangeCharacterLevel(3);
    boss->currentHP = 1;
    // The reset comes with the switch back on, so the map has to be off first.
    map->object().setActive(false);
    map->object().setActive(true);
    EXPECT_EQ(boss->GetCurrentLevel(), 0);
    EXPECT_EQ(boss->currentHP, 6);
}

}  // namespace
