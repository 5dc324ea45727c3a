// What the card table sees the cards do between two looks: which cards fly, from where to where.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "cards/CardBehaviour.h"
#include "presentation/CardTableBehaviour.h"

namespace mt {
namespace {

using Seen = CardTableBehaviour::Seen;
constexpr int kDeck = CardTableBehaviour::kDeck;
constexpr int kGrave = CardTableBehaviour::kGrave;

struct MoveCase {
    const char* name;
    // Where cards A, B and C lie before and after: a seat 0-3, kDeck or kGrave.
    int before[3];
    int after[3];
    // The flights expected, as (card index, from, to).
    std::vector<std::array<int, 3>> flights;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class CardTableMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CardTableMoves, EachCardThatChangedPlaceFliesOnceFromWhereItWas) {
    const MoveCase& c = GetParam();
    CardBehaviour cards[3];
    auto place = [&](const int where[3]) {
        Seen s;
        for (int i = 0; i < 3; ++i) {
            if (where[i] == kDeck) s.available.push_back(&cards[i]);
            if (where[i] == kGrave) s.grave.push_back(&cards[i]);
            if (where[i] >= 0) s.hands[std::size_t(where[i])].push_back(&cards[i]);
        }
        return s;
    };
    const auto moves = CardTableBehaviour::MovesBetween(place(c.before), place(c.after));
    std::vector<std::array<int, 3>> got;
    for (const auto& m : moves) got.push_back({int(m.card - cards), m.from, m.to});
    EXPECT_EQ(got, c.flights);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardTableMoves,
    ::testing::Values(
        MoveCase{"NothingMoved", {kDeck, 0, kGrave}, {kDeck, 0, kGrave}, {}},
        MoveCase{"DrawnIntoAHand", {kDeck, kDeck, kDeck}, {2, kDeck, kDeck}, {{0, kDeck, 2}}},
        MoveCase{"UsedFromAHand", {1, 1, kDeck}, {1, kGrave, kDeck}, {{1, 1, kGrave}}},
        MoveCase{
            "PointCardPaidStraightToTheGrave", {kDeck, 0, 0}, {kGrave, 0, 0}, {{0, kDeck, kGrave}}},
        MoveCase{"DealtBetweenHands", {0, 0, 3}, {3, 0, 0}, {{2, 3, 0}, {0, 0, 3}}},
        // The refill of an empty deck from the grave is a shuffle, not cards flying.
        MoveCase{"GraveShuffledBackIntoTheDeck", {kGrave, kGrave, 2}, {kDeck, kDeck, 2}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mt
