// The card between two people's turns on one device: it opens when the device changes hands,
// holds the turn until Ready, and never shows for one person alone, for a computer's turn or
// with the setting off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "board/CharacterManagerBehaviour.h"
#include "content/ContentLoader.h"
#include "core/MatchLog.h"
#include "core/MatchSetup.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelHandOffBehaviour.h"
#include "platform/Animator.h"
#include "platform/TextBinding.h"
#include "scenes/GameScenes.h"
#include "scenes/Texts.h"
#include "tests/Harness.h"

namespace mt {
namespace {

const content::GameContent& Shipped() {
    static const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

// A free-play match on the first map with people in `people` and computers elsewhere, played
// through its on-screen controls by the autopilot for the first `turns` turns.
struct HandOffMatch {
    HandOffMatch(const std::vector<int>& people, bool cardOn) {
        h.random().setSeed(5);
        scenes::RegisterGameScenes(h.engine, Shipped());
        scenes::SetupPlayerMatch(Shipped(), 0);
        for (int s = 0; s < MAX_PLAYER; ++s) {
            setup().playerIsBot[std::size_t(s)] = true;
            setup().playerName[std::size_t(s)] = "CPU " + std::to_string(s + 1);
        }
        for (int s : people) {
            setup().playerIsBot[std::size_t(s)] = false;
            setup().playerName[std::size_t(s)] = "Player " + std::to_string(s + 1);
        }
        setup().playerIdTurn = people.front();
        setup().handOffCard = cardOn;
        h.engine.loadSceneNow(scenes::GameplaySceneName(Shipped().maps[0]));
        manager = h.engine.scene()->findComponent<GameplayManagerBehaviour>();
        seats = h.engine.scene()->findComponent<CharacterManagerBehaviour>();
        card = h.engine.scene()->findComponent<PanelHandOffBehaviour>();
        pilot.announce = false;
    }

    // Plays until `turns` turns have ended (or the frame limit), noting each card and the
    // person of each turn that reached its card choice.
    void Play(int turns) {
        bool choosing = false;
        MatchLog::sink() = [&](const std::string& line) {
            const long long frame = h.engine.time().frameCount;
            if (line == "phase NextPlayer") {
                ++turnsEnded;
                choosing = false;
            }
            if (line.rfind("hand-off to seat ", 0) == 0) {
                cardSeats.push_back(std::stoi(line.substr(17)));
                openedAt = frame;
            }
            if (line.rfind("ready seat ", 0) == 0) readyAt = frame;
            if (line != "phase UseCard") return;
            if (!choosing) {
                choosing = true;
                const int seat = seats->GetCurrentPlayer();
                if (!setup().playerIsBot[std::size_t(seat)]) personTurns.push_back(seat);
            }
            // The turn waited behind the card: its card choice comes only after Ready.
            if (openedAt >= 0) {
                EXPECT_GE(readyAt, openedAt) << "the card choice came before Ready";
                waited.push_back(frame - openedAt);
                openedAt = readyAt = -1;
            }
        };
        for (int f = 0; f < 60000 && (turnsEnded < turns || openedAt >= 0); ++f) {
            pilot.Drive(h.engine);
            h.step();
            if (!card->object().activeSelf()) continue;
            const std::string name = setup().playerName[std::size_t(card->GetSeat())];
            const auto* title = h.find("Gameplay Screen/Hand-off Card/Panel/Title");
            // (What the title's binding gives: a headless run draws nothing.)
            auto* words = title ? title->getComponent<platform::TextBinding>() : nullptr;
            if (words &&
                words->source() == scenes::Tr(Shipped(), "match.hand_off_title", {{"name", name}}))
                ++framesTitled;
            const auto* portrait = h.find("Gameplay Screen/Hand-off Card/Panel/Portrait");
            const int shown =
                portrait ? portrait->getComponent<platform::Animator>()->getInteger("characterType")
                         : -1;
            if (shown != seats->GetCharacter(card->GetSeat()).characterType) ++framesMisportrayed;
            // While the card is open nothing else of the turn moves on.
            EXPECT_EQ(manager->GetCurrentPhase(), GameplayPhase::CheckStates);
        }
        MatchLog::sink() = nullptr;
    }

    test::Harness h;
    app::Autopilot pilot;
    GameplayManagerBehaviour* manager = nullptr;
    CharacterManagerBehaviour* seats = nullptr;
    PanelHandOffBehaviour* card = nullptr;
    int turnsEnded = 0;
    std::vector<int> personTurns;
    std::vector<int> cardSeats;
    std::vector<long long> waited;
    long long openedAt = -1;
    long long readyAt = -1;
    int framesTitled = 0;
    int framesMisportrayed = 0;
};

TEST(HandOffCard, OpensOnlyWhenTheDeviceGoesFromOnePersonToAnother) {
    struct Case {
        const char* name;
        std::vector<int> people;
        bool cardOn;
    };
    const Case cases[] = {
        {"one person alone", {0}, true},
        {"two people with computers between", {0, 2}, true},
        {"two people, the setting off", {0, 2}, false},
        {"two people side by side", {1, 2}, true},
        {"four people", {0, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandOffMatch m(c.people, c.cardOn);
        ASSERT_NE(m.card, nullptr);
        m.Play(10);
        ASSERT_GE(m.turnsEnded, 10) << "the match did not go on";
        // The card opens for each person whose turn follows another person's (a skipped turn
        // is no turn), never for the first, never for a computer.
        std::vector<int> expected;
        const bool wanted = c.cardOn && c.people.size() > 1;
        for (std::size_t i = 1; wanted && i < m.personTurns.size(); ++i) {
            if (m.personTurns[i] != m.personTurns[i - 1]) expected.push_back(m.personTurns[i]);
        }
        EXPECT_EQ(m.cardSeats, expected);
        if (wanted) {
            EXPECT_GE(m.cardSeats.size(), 2u);
        }
        // Each card held its turn: the autopilot reads it a second before Ready.
        EXPECT_EQ(m.waited.size(), m.cardSeats.size());
        for (long long w : m.waited) EXPECT_GE(w, 60);
        // It says whose turn it is, and shows that seat's character.
        EXPECT_EQ(m.framesTitled > 0, !expected.empty());
        EXPECT_EQ(m.framesMisportrayed, 0);
        EXPECT_FALSE(m.card->object().activeSelf());
    }
}

}  // namespace
}  // namespace mt
