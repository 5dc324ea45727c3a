// Draw order by height on the screen.

#include <gtest/gtest.h>

#include "board/CharacterManagerBehaviour.h"
#include "board/GameplaySpriteOrderController.h"
#include "board/MapBehaviour.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"

using namespace mt;
using mt::test::Harness;

namespace {

// The height is multiplied by ten to the power of the precision, cut towards zero and negated. At
// precision 1, 2.37 becomes 23.7, then 23, then -23. For -1.25 the cut turns -12.5 into -12,
// giving 12, where rounding down would give 13.
TEST(SpriteOrderTest, OrderIsMinusTheTruncatedScaledHeight) {
    struct Case {
        float y;
        int precision;
        int expected;
    };
    // The last case asks for 5 times ten to the twelfth, beyond a 32-bit integer. The expected
    // value is minus the largest float that still fits in one.
    const Case cases[] = {
        {2.37f, 1, -23},         {-1.25f, 1, 12},    {1.125f, 1, -11}, {1.1875f, 1, -11},
        {1.125f, 2, -112},       {1.1875f, 2, -118}, {-0.05f, 1, 0},   {0.7f, 1, -7},
        {5.0f, 12, -2147483520},  // too far for the range: pinned to its end, no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + " at precision " + std::to_string(c.precision));
        EXPECT_EQ(GameplaySpriteOrderController::GetSortingOrder(c.y, c.precision), c.expected);
    }
}

TEST(SpriteOrderTest, WalkingPieceGoesFromBehindToInFrontOfATree) {
    Harness h;
    CharacterBehaviour* walker = nullptr;
    platform::Sprite* tree = nullptr;
    h.load([&](platform::Scene& s) {
        auto map = test::MakeMap({TileType::Normal, TileType::Finish});
        platform::Object& decoration = map->createChild("Sprites").createChild("Tree");
        decoration.localPosition = {0.0f, 0.5f, 0.0f};
        tree = &decoration.addComponent<platform::Sprite>();
        s.root().addChild(std::move(map));
        platform::Object& holder = s.root().createChild("Characters");
        auto* manager = &holder.addComponent<CharacterManagerBehaviour>();
        for (int i = 0; i < 4; ++i) {
            auto* piece = holder.addChild(test::MakePiece()).getComponent<CharacterBehaviour>();
            // Height 3 is above the tree's 0.5, so the piece starts further back: -30 against -5.
            piece->object().localPosition = {float(i), 3.0f, 0.0f};
            manager->_characters[std::size_t(i)] = piece;
        }
        walker = manager->_characters[0];
        s.root().createChild("Sprite Order").addComponent<GameplaySpriteOrderController>();
    });
    auto walkerOrder = [&] {
        // Read afresh on each call, since the order changes from frame to frame.
        return walker->_sprites->child(0).getComponent<platform::Sprite>()->sortingOrder;
    };
    // The orders are written during a frame, so a step must come between moving a piece and
    // reading its order.
    h.step();
    EXPECT_EQ(tree->sortingOrder, -5);
    EXPECT_EQ(walkerOrder(), -30);
    EXPECT_LT(walkerOrder(), tree->sortingOrder);
    // Now below the tree: -0.2 scales to -2 and gives order 2, and the higher order is drawn in
    // front.
    walker->object().localPosition.y = -0.2f;
    h.step();
    EXPECT_EQ(walkerOrder(), 2);
    EXPECT_GT(walkerOrder(), tree->sortingOrder);
}

}  // namespace
