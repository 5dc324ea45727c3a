// The end of a match: the ranking, the result hand-over, the achievements, the silence, and the
// win panel that leads out of the match.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "match/PanelPlayerHUDBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "platform/AudioSource.h"
#include "platform/LocalGameServices.h"
#include "progression/Achievement.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/GameContext.h"
#include "progression/ResultScreenBehaviour.h"
#include "tests/battle/BattleFixture.h"
#include "tests/match/HUDFixture.h"

namespace mt::test {
namespace {

// Puts four seats and a boss into a scene, switches the match to its Win phase and checks what
// follows. WinScene builds the scene and links the phase, the HUD and the panel; its finish() sets
// tiles and Marbles first and changes the phase last, because the ranking is worked out from them.
// The order and the result hand-over are read straight after finish(), while panel texts, animator
// states and mutes are read one frame later. The values in ResultScreenBehaviour are reached
// through static functions, so they are shared between scenes.
constexpr int kFinish = 29;

std::vector<TrackTile> Track30() {
    std::vector<TrackTile> t(30);
    // The last of 30 tiles has index 29, so the length here and kFinish have to change together.
    t.back().type = TileType::Finish;
    return t;
}

platform::AnimatorGraph WinLoseGraph() {
    return ReactionGraph({"win", "lose", "quit"});
}

// The win panel as the game's scene gives it: the winner's portrait and four places.
std::unique_ptr<platform::Object> WinPanelObject() {
    auto panel = std::make_unique<platform::Object>("Win Panel");
    panel->addComponent<platform::Animator>();
    panel->addComponent<platform::AudioSource>();
    panel->addComponent<PanelWinBehaviour>();
    panel->createChild("Player UI").addComponent<platform::Animator>();
    for (int i = 1; i <= 4; ++i) {
        platform::Object& rank = panel->createChild("Rank " + std::to_string(i));
        rank.createChild("Point Text").addComponent<platform::UiText>();
        rank.createChild("Reason").addComponent<platform::UiText>();
        rank.createChild("Mask").createChild("Face").addComponent<platform::Animator>().setGraph(
            WinLoseGraph());
    }
    panel->setActive(false);
    return panel;
}

// A finished-looking match: a boss, the music, sounds and reactions on every piece, the HUD and
// the win panel that the Win phase shows.
struct WinScene {
    explicit WinScene(Seats seats = {}) : m(Track30(), seats) {
        platform::Scene& scene = *m.h.engine.scene();
        // Drops calls that components have already scheduled, so that none of them fires during a
        // test's frames and changes the match.
        for (platform::Component* c : scene.components()) c->cancelInvoke();
        win = &m.phase<PhaseWinBehaviour>();
        boss = scene.instantiate(PlainPiece("Boss", 3)).getComponent<CharacterBehaviour>();
        m.map->_bossCharacter = boss;
        m.map->rewardCoin = 777;
        for (CharacterBehaviour* piece :
             {&m.piece(0), &m.piece(1), &m.piece(2), &m.piece(3), boss}) {
            piece->object().addComponent<platform::AudioSource>();
            piece->_animator = &piece->object().addComponent<platform::Animator>();
            piece->_animator->setGraph(WinLoseGraph());
        }
        auto audio = std::make_unique<platform::Object>("Audio Manager");
        // Raw pointers taken before the std::move below stay good, since moving a unique_ptr
        // passes on ownership and leaves the object at its address.
        music = &audio->addComponent<platform::AudioSource>();
        win->_audioManager = &audio->addComponent<AudioManagerBehaviour>();
        scene.instantiate(std::move(audio));

        auto hudObject = HUDObject();
        hudObject->getComponent<platform::Animator>()->setGraph(WinLoseGraph());
        hud = hudObject->getComponent<PanelPlayerHUDBehaviour>();
        scene.instantiate(std::move(hudObject));
        panel = scene.instantiate(WinPanelObject()).getComponent<PanelWinBehaviour>();
        // Two links bring the panel up: the screen has to know which object is its win panel, and
        // the Win phase has to name that panel as the one it uses.
        m.screen->_win = panel;
        win->object().getComponent<PhaseBehaviour>()->_usePanel = GameplayPanel::WinPanel;

        services.signIn();
        context.emplace(nullptr, &services);
    }
    WinScene(const WinScene&) = delete;
    WinScene& operator=(const WinScene&) = delete;

    // Seats on tiles with their Marbles; `winner` has just beaten the boss.
    void finish(int winner, const std::vector<std::array<int, 3>>& seatTilePoints) {
        for (auto [seat, tile, points] : seatTilePoints) {
            // place() is for tiles the map has. A larger number, such as 40 on the 30-tile track,
            // is written straight into the position, which is how a case puts a seat off the
            // track.
            if (tile < m.map->GetMapTileCount()) {
                m.place(seat, tile);
            } else {
                m.piece(seat).position = tile;
            }
            m.piece(seat).currentPoint = points;
        }
        // The winner has to be set before the phase changes, because the ranking is already fixed
        // when ChangePhase() returns.
        m.characters->currentPlayer = winner;
        m.manager->ChangePhase(GameplayPhase::Win);
    }
    // Gives seat numbers, best place first. An empty place becomes -9, which no case expects, so
    // it shows as a failed comparison instead of a null being followed.
    std::vector<int> ranking() const {
        std::vector<int> seats;
        for (const CharacterBehaviour* piece : win->GetCharacterOrder())
            seats.push_back(piece ? piece->playerId : -9);
        return seats;
    }
    std::string state(const CharacterBehaviour& piece) const {
        return piece._animator->currentStateName();
    }

    MatchScene m;
    PhaseWinBehaviour* win = nullptr;
    CharacterBehaviour* boss = nullptr;
    platform::AudioSource* music = nullptr;
    PanelPlayerHUDBehaviour* hud = nullptr;
    PanelWinBehaviour* panel = nullptr;
    // Declared before the context that is given its address. Members are destroyed in reverse
    // order, so the context goes first.
    platform::LocalGameServices services;
    std::optional<GameContext> context;
};

struct RankCase {
    const char* name;
    int winner;
    std::vector<std::array<int, 3>> seats;  // seat, tile, Marbles
    std::vector<int> ranking;
    std::vector<std::string> reasons;  // what each place is ranked by, as the panel says it
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) {
    *os << c.name;
}

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, WinnerFirstThenByTileThenByMarbles) {
    const RankCase& c = GetParam();
    WinScene s;
    s.finish(c.winner, c.seats);
    EXPECT_EQ(s.ranking(), c.ranking);
    s.m.h.step();
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(s.win->GetPlaceReason(place), c.reasons[std::size_t(place)]) << place;
        EXPECT_EQ(s.panel->_playerRank[std::size_t(place)]
                      ->findChild("Reason")
                      ->getComponent<platform::UiText>()
                      ->text,
                  c.reasons[std::size_t(place)]);
        // Handed over for the result screen's standings, in the same order.
        const ResultStanding& standing = ResultScreenBehaviour::standings()[std::size_t(place)];
        const int seat = c.ranking[std::size_t(place)];
        ASSERT_TRUE(standing.taken) << place;
        EXPECT_EQ(standing.playerName, setup().playerName[std::size_t(seat)]);
        EXPECT_EQ(standing.characterName, s.m.piece(seat).GetCharacterName());
        // Finds the row this seat was set up with. For the seat off the track the standing has to
        // keep tile 40, not a value limited to the finish tile.
        for (const auto& [who, tile, marbles] : c.seats) {
            if (who != seat) continue;
            EXPECT_EQ(standing.tile, tile) << place;
            EXPECT_EQ(standing.marbles, marbles) << place;
        }
        EXPECT_EQ(standing.finishTile, kFinish);
    }
}

// Winning comes before everything: seat 0 with no Marbles stays ahead of seat 1, who is also on
// tile 29 with 80. On tile 12, 50 Marbles beat 30, so seat 1 passes seat 0. With tile and Marbles
// equal the lower seat goes first, as 1 before 2 on tile 7. Tile 40 is past the track, and
// although it is the largest number it ranks below tile 5.
INSTANTIATE_TEST_SUITE_P(
    Win, Ranking,
    ::testing::Values(
        RankCase{"FurtherAlongRanksHigher",
                 0,
                 {{0, kFinish, 0}, {1, kFinish, 80}, {2, 20, 10}, {3, 25, 5}},
                 {0, 1, 3, 2},
                 {"Beat the boss", "On the Finish", "Tile 25", "Tile 20"}},
        RankCase{"MarblesDecideOnOneTile",
                 2,
                 {{0, 12, 30}, {1, 12, 50}, {2, kFinish, 0}, {3, 3, 99}},
                 {2, 1, 0, 3},
                 {"Beat the boss", "Tile 12, more Marbles", "Tile 12, fewer Marbles", "Tile 3"}},
        RankCase{"EqualMarblesOnOneTileSaySo",
                 0,
                 {{0, kFinish, 0}, {1, 7, 20}, {2, 7, 20}, {3, 9, 0}},
                 {0, 3, 1, 2},
                 {"Beat the boss", "Tile 9", "Tile 7, same Marbles", "Tile 7, same Marbles"}},
        RankCase{"OffTheTrackStillTakesAPlace",
                 3,
                 {{0, 40, 0}, {1, 5, 0}, {2, 6, 0}, {3, kFinish, 0}},
                 {3, 2, 1, 0},
                 {"Beat the boss", "Tile 6", "Tile 5", "Off the track"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Win, HandsTheDeviceOwnersResultOverAndReportsIt) {
    struct Case {
        int owner;
        int place;
        bool campaign;
    };
    // The owner's place equals the owner's seat in these rows, because seat 0 wins and tiles 25,
    // 20 and 10 then rank seats 1, 2 and 3. The last row is no campaign, so neither the win nor
    // the lose achievement may unlock.
    for (const Case& c : {Case{2, 2, true}, Case{0, 0, true}, Case{1, 1, false}}) {
        WinScene s({c.owner, {c.owner != 0, c.owner != 1, c.owner != 2, c.owner != 3}});
        setup().isCampaign = c.campaign;
        s.m.phase<PhaseRollDiceBehaviour>().playersPerfectCount = {1, 2, 3, 4};
        // This value survives from one scene to the next, so it is set to -1, which is no place,
        // before each run.
        ResultScreenBehaviour::playerOrder() = -1;
        s.finish(0, {{0, kFinish, 0}, {1, 25, 0}, {2, 20, 0}, {3, 10, 0}});
        EXPECT_EQ(ResultScreenBehaviour::playerOrder(), c.place) << c.owner;
        EXPECT_EQ(ResultScreenBehaviour::gamePerfectCount(), c.owner + 1) << c.owner;
        EXPECT_EQ(ResultScreenBehaviour::mapRewardCoin(), 777);
        EXPECT_EQ(s.services.isUnlocked("mommy_i_win_yeaaay"), c.campaign && c.place == 0)
            << c.owner;
        EXPECT_EQ(s.services.isUnlocked("i_lose_because_youre_cheating"),
                  c.campaign && c.place != 0)
            << c.owner;
        // Expected in all three rows, also when the owner did not win and when the match is no
        // campaign.
        EXPECT_TRUE(s.services.isUnlocked("im_speedrunner")) << "a first-cycle win is fast";
    }
}

TEST(Win, SilencesTheMatchAndCheersTheWinner) {
    WinScene s;
    // Seats 0, 2 and 3 tie on tile and Marbles, so they keep seat order behind the winner, which
    // gives "rank 1 0 2 3".
    s.finish(1, {{0, 3, 0}, {1, kFinish, 0}, {2, 3, 0}, {3, 3, 0}});
    s.m.h.step();
    EXPECT_TRUE(s.music->mute());
    for (CharacterBehaviour* piece :
         {&s.m.piece(0), &s.m.piece(1), &s.m.piece(2), &s.m.piece(3), s.boss}) {
        EXPECT_TRUE(piece->object().getComponent<platform::AudioSource>()->mute())
            << piece->characterName;
        EXPECT_EQ(s.state(*piece), piece == &s.m.piece(1) ? "win" : "lose") << piece->characterName;
    }
    EXPECT_TRUE(s.m.log.contains("win seat 1"));
    EXPECT_TRUE(s.m.log.contains("rank 1 0 2 3"));
}

TEST(Win, ThePanelShowsThePlacesAndItsSecondPressClosesTheMatch) {
    WinScene s;
    s.m.piece(1).characterType = 4;
    s.finish(1, {{0, 3, 45}, {1, kFinish, 12}, {2, 2, 7}, {3, 1, 0}});
    s.m.h.step();
    EXPECT_EQ(s.hud->_animator->currentStateName(), "win");
    EXPECT_EQ(s.panel->_playerUI->getComponent<platform::Animator>()->getInteger("characterType"),
              4);
    EXPECT_EQ(
        s.panel->_playerRank[1]->findChild("Point Text")->getComponent<platform::UiText>()->text,
        "45 Marbles");
    auto face = [&](int place) {
        return s.panel->_playerRank[std::size_t(place)]
            ->find("Mask/Face")
            ->getComponent<platform::Animator>();
    };
    EXPECT_EQ(face(0)->currentStateName(), "win");
    EXPECT_EQ(face(0)->getInteger("characterType"), 4);
    EXPECT_EQ(face(3)->currentStateName(), "lose");

    // The first press leaves the HUD in its win state, even after a frame; the second one takes it
    // to "quit".
    s.panel->NextButton();
    s.m.h.step();
    EXPECT_EQ(s.hud->_animator->currentStateName(), "win");
    s.panel->NextButton();
    s.m.h.step();
    EXPECT_EQ(s.hud->_animator->currentStateName(), "quit");
}

}  // namespace
}  // namespace mt::test
