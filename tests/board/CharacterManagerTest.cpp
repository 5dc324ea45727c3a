// The seats: creating the pieces, who stands where, who is nearest, and whose turn it is.

#include <gtest/gtest.h>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"

using namespace mt;
using mt::test::Harness;

namespace {

// Four pieces already in their seats, without the match start.
struct Seats {
    Harness h;
    CharacterManagerBehaviour* manager = nullptr;
    // Builds one "Characters" object that carries the manager, with the four pieces as its
    // children. The manager's seat array is filled by hand here, so InstantiateInitialCharacter
    // never runs and the queries can be tested on their own.
    Seats() {
        h.load([&](platform::Scene& s) {
            platform::Object& root = s.root().createChild("Characters");
            manager = &root.addComponent<CharacterManagerBehaviour>();
            for (int i = 0; i < 4; ++i) {
                auto* piece = root.addChild(test::MakePiece("Seat " + std::to_string(i)))
                                  .getComponent<CharacterBehaviour>();
                manager->_characters[std::size_t(i)] = piece;
            }
        });
        // seatsOf reports pieces by playerId, so each piece must carry the index of its seat or
        // the expected lists below would mean nothing.
        for (int i = 0; i < 4; ++i) manager->_characters[std::size_t(i)]->playerId = i;
    }
    // Changes the tile number alone. The objects stay where they are in the scene, which is enough
    // for queries that work on tile numbers.
    void placeAt(std::array<int, 4> tiles) {
        for (int i = 0; i < 4; ++i) manager->GetCharacter(i).position = tiles[std::size_t(i)];
    }
    // Keeps the order of the list it is given, so a comparison with its result checks the order as
    // well as the members.
    std::vector<int> seatsOf(const std::vector<CharacterBehaviour*>& pieces) const {
        std::vector<int> seats;
        for (auto* p : pieces) seats.push_back(p->playerId);
        return seats;
    }
};

// Distance counts both ways along the track. From tile 10, tiles 7 and 13 are both 3 away, and the
// tile of the lower seat wins whether it lies ahead or behind. Pieces sharing the winning tile are
// all returned: with tiles 10, 11, 15, 11 the answer is seats 1 and 3.
TEST(CharacterManagerTest, ClosestPiecesAreThoseOnTheNearestTileLowerSeatBreakingTies) {
    struct Case {
        std::array<int, 4> tiles;
        int from;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{10, 7, 13, 20}, 0, {1}},    {{10, 13, 7, 20}, 0, {1}}, {{10, 11, 15, 11}, 0, {1, 3}},
        {{4, 9, 4, 2}, 0, {2}},  // a piece on the same tile is nearest of all
        {{6, 9, 3, 3}, 1, {0}},  // the mover itself is never in the list
        {{5, 5, 5, 5}, 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tiles) + " from seat " + std::to_string(c.from));
        Seats s;
        s.placeAt(c.tiles);
        EXPECT_EQ(s.seatsOf(s.manager->GetClosestCharacters(s.manager->GetCharacter(c.from))),
                  c.expected);
    }
}

TEST(CharacterManagerTest, TileAndKnockOutQueriesListPiecesInSeatOrder) {
    Seats s;
    s.placeAt({4, 2, 4, 4});
    // The map lives in a scene of its own, so what ties the pieces to this tile is their position
    // number.
    Harness mapHarness;
    MapBehaviour* map = nullptr;
    mapHarness.load([&](platform::Scene& sc) {
        map = sc.root()
                  .addChild(test::MakeMap(std::vector<TileType>(6, TileType::Normal)))
                  .getComponent<MapBehaviour>();
    });
    const MapTileBehaviour& tile = map->GetMapTile(4);
    // A null second argument leaves nobody out, while passing a piece drops that piece from the
    // list.
    EXPECT_EQ(s.seatsOf(s.manager->GetListCharactersInTile(tile, nullptr)),
              (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(s.seatsOf(s.manager->GetListCharactersInTile(tile, &s.manager->GetCharacter(2))),
              (std::vector<int>{0, 3}));
    // Zero and negative stamina both count as knocked out. Seat 3 is set before seat 1, yet the
    // list must still come in seat order.
    s.manager->GetCharacter(3).currentHP = 0;
    s.manager->GetCharacter(1).currentHP = -2;
    EXPECT_EQ(s.seatsOf(s.manager->GetListKOCharacters()), (std::vector<int>{1, 3}));
}

TEST(CharacterManagerTest, TurnPassesInSeatOrderAndWrapsAfterSeatThree) {
    Seats s;
    std::vector<int> seen;
    // The turn is advanced before it is read, so the first value seen is 1, not 0. Five steps
    // cover the wrap from 3 to 0 and one turn beyond it.
    for (int i = 0; i < 5; ++i) {
        s.manager->NextPlayerIdTurn();
        seen.push_back(s.manager->GetCurrentPlayer());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(CharacterManagerTest, MatchStartCreatesFourFreshPiecesOnTheirSlots) {
    setup().playerName = {"Ani", "Budi", "Cici", "Dodi"};
    Harness h;
    CharacterManagerBehaviour* manager = nullptr;
    MapBehaviour* map = nullptr;
    h.load([&](platform::Scene& s) {
        platform::Object& holder = s.root().createChild("Characters");
        // The holder stands away from the origin so that the position check below can tell world
        // from local placement: a piece that kept its local position would end up at 11, 12
        // instead of 1, 2.
        holder.localPosition = {10.0f, 10.0f, 0.0f};
        manager = &holder.addComponent<CharacterManagerBehaviour>();
        map = s.root()
                  .addChild(test::MakeMap(std::vector<TileType>(3, TileType::Normal)))
                  .getComponent<MapBehaviour>();
    });
    std::array<platform::Template, 4> templates;
    for (int i = 0; i < 4; ++i) {
        // Captures i by value because the template is called after this loop has ended.
        templates[std::size_t(i)] = [i] {
            auto piece = test::MakePiece("Character " + std::to_string(i), {2 + i, 6, 7, 8}, 5 + i);
            piece->localPosition = {1.0f, 2.0f, 0.0f};
            return piece;
        };
    }
    // The second argument holds the starting level of each seat, which picks the entry in that
    // piece's stamina list. Seat 1 at level 1 gets 6 from {3, 6, 7, 8}, and seat 2 at level 0 gets
    // 4 from {4, 6, 7, 8}.
    manager->InstantiateInitialCharacter(templates, {0, 1, 0, 3});
    const int expectedHP[] = {2, 6, 4, 8};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CharacterBehaviour& piece = manager->GetCharacter(i);
        EXPECT_EQ(piece.playerId, i);
        EXPECT_EQ(piece.currentHP, expectedHP[i]);
        EXPECT_EQ(piece.currentPoint, 5 + i);
        EXPECT_EQ(piece.position, 0);
        EXPECT_EQ(piece.object().parent(), &manager->object());
        EXPECT_EQ(piece.object().position(), (platform::Vec3{1.0f, 2.0f, 0.0f}));
        EXPECT_EQ(piece._playerCanvas->child(0).getComponent<platform::UiText>()->text,
                  setup().playerName[std::size_t(i)]);
    }
    // Gives seat 1 a tile number different from the tile the pieces are put on, to show that
    // SetCharacterToPosition moves the objects without rewriting position.
    manager->GetCharacter(1).position = 2;
    manager->SetCharacterToPosition(map->GetMapTile(0));
    for (int i = 0; i < 4; ++i) {
        const platform::Vec3 slot = map->GetMapTile(0).GetCharacterSlot(i).position();
        EXPECT_EQ(manager->GetCharacter(i).object().position().x, slot.x);
        EXPECT_EQ(manager->GetCharacter(i).object().position().y, slot.y);
    }
    EXPECT_EQ(manager->GetCharacter(1).position, 2);
}

}  // namespace
