/*
 * Plays a batch of headless matches one after another, each on an engine of its own, and prints
 * one line a match followed by totals. RunSimulation picks the seed, characters and record name
 * for a match and hands them to PlayOne, which sets up the scene, steps it to a win or the frame
 * limit and returns a MatchResult. The results are then added to running tallies from which the
 * summary is worked out. The match set-up and the bound card planner are shared state outside the
 * engine, so each match sets them afresh before its scene loads.
 */
#include "app/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/CardLookAhead.h"
#include "app/MatchOutcome.h"
#include "app/RecordFile.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseTakeCardBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/MatchRecorder.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "progression/Achievement.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"

namespace mt::app {

namespace {
// Every step advances the game by this fixed amount, however long it takes to compute, so real
// time has no part in the step size. The limit below comes to 864,000 such steps.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Four hours of game at 60 frames a second: far beyond any match that is going somewhere.
constexpr long long kFrameLimit = 60LL * 60 * 60 * 4;

// The defaults describe a match without a winner. PlayOne fills the frames, time, turns and card
// tallies for unfinished matches too, but sets the winner and rank fields only together with
// `finished`.
struct MatchResult {
    unsigned long long seed = 0;
    bool finished = false;
    // False when its record was asked for and could not be written.
    bool recordWritten = true;
    bool byRanking = false;
    int winnerSeat = -1;
    std::string winnerCharacter;
    int turnCount = 0;
    long long frames = 0;
    double gameSeconds = 0.0;
    std::array<int, 4> rankSeats{-1, -1, -1, -1};
    std::array<int, 4> rankMarbles{};
    CardUseTally cards;
    CardDrawTally draws;
};

// Writes the record to `file`; false with a line on stderr when it cannot.
bool WriteRecord(const MatchRecord& record, const std::string& file) {
    RecordFileWriter out;
    // The chain stops at the first step that fails, and a failed Close counts as a failed record
    // just as a failed Write does.
    const bool ok = out.Open(file) && out.Write(FormatRecord(record)) && out.Close();
    if (!ok) std::fprintf(stderr, "marbletrail: %s\n", out.Problem().c_str());
    return ok;
}

// Plays one match from set-up to outcome. `lookAhead` is added to, not reset, so the caller can
// pass the same object for a whole run. An empty `recordFile` means that nothing is written, even
// when a Hard seat makes the match be recorded in memory.
MatchResult PlayOne(const content::GameContent& content, int mapIndex, unsigned long long seed,
                    const std::string& contentHash, const std::string& recordFile,
                    const std::array<int, MAX_PLAYER>& characterOfSeat,
                    const std::array<AILevel, MAX_PLAYER>& levels, int lookAheadPlayOuts,
                    LookAheadStats& lookAhead) {
    MatchResult r;
    r.seed = seed;
    platform::Engine engine;
    engine.setHeadless(true);
    // Seeded before the scene loads, so numbers drawn from this generator during loading already
    // follow from the seed.
    engine.random().setSeed(seed);
    scenes::RegisterGameScenes(engine, content);
    scenes::SetupHeadlessMatch(content, mapIndex, characterOfSeat);
    // Set after SetupHeadlessMatch, so these levels have the last word, and before the record
    // header is taken from the set-up.
    setup().aiLevel = levels;
    const bool hard = std::find(levels.begin(), levels.end(), AILevel::Hard) != levels.end();
    // The record sees what the match sees: set-up, seed, then every input and frame step. A Hard
    // seat's look-ahead plays out from it, so a match with one is always recorded.
    MatchRecorder recorder;
    if (!recordFile.empty() || hard) {
        MatchRecord header = scenes::RecordHeaderFromSetup(content, mapIndex);
        header.gameVersion = MT_VERSION;
        header.contentHash = contentHash;
        header.seed = seed;
        // Recording begins and both listeners are in place before the scene loads and before the
        // finger goes down, so that first input reaches the recorder as well.
        recorder.Begin(engine, std::move(header));
        engine.input().setListener(
            [&recorder](const platform::InputEvent& e) { recorder.Input(e); });
        engine.setStepListener([&recorder](double seconds) { recorder.Step(seconds); });
    }
    // Declared after the recorder it is built on, so it is destroyed first. Bind gets a plain
    // pointer to it, which has to be taken back before this function returns.
    std::optional<CardLookAhead> planner;
    if (hard) {
        LookAheadSettings settings;
        settings.playOuts = lookAheadPlayOuts;
        planner.emplace(content, recorder, settings);
        CardPlanner::Bind(&*planner);
    }
    engine.loadSceneNow(scenes::GameplaySceneName(content.maps[std::size_t(mapIndex)]));
    // A finger rests on the board the whole match, so computer turns rush wherever the game allows.
    engine.input().feedPointerDown({640.0f, 260.0f});

    // Kept to notice a scene change: once the engine's current scene is a different one, the match
    // is over even though no win phase was seen.
    platform::Scene* matchScene = engine.scene();
    auto* manager = matchScene->findComponent<GameplayManagerBehaviour>();
    // Ends in one of three ways: the win phase, the frame limit, or a change of scene. The last
    // breaks out before the loop condition asks `manager` again, since that component belongs to
    // the scene that was left.
    while (r.frames < kFrameLimit && manager->GetCurrentPhase() != GameplayPhase::Win) {
        engine.step(kFrameSeconds);
        ++r.frames;
        if (engine.scene() != matchScene) break;  // the match left its scene without a winner
    }
    r.gameSeconds = engine.time().time;
    if (planner) {
        // Unbound while the planner still exists, so that no later match, perhaps one without a
        // Hard seat, finds a pointer to a destroyed planner.
        CardPlanner::Bind(nullptr);
        lookAhead.Add(planner->Stats());
    }
    if (recorder.Recording()) {
        if (manager->GetCurrentPhase() == GameplayPhase::Win) recorder.Finished();
        // The listeners hold a reference to `recorder`, which is destroyed before `engine` because
        // it is declared later, so they are removed here.
        engine.setStepListener({});
        engine.input().setListener({});
        if (!recordFile.empty()) r.recordWritten = WriteRecord(recorder.Record(), recordFile);
    }
    // Looked up anew because the current scene may no longer be the match scene. A component that
    // isn't found leaves its field at the default.
    platform::Scene& scene = *engine.scene();
    if (auto* next = scene.findComponent<PhaseNextPlayerBehaviour>())
        r.turnCount = next->GetTurnCount();
    if (auto* useCard = scene.findComponent<PhaseUseCardBehaviour>()) r.cards = useCard->tally;
    if (auto* take = scene.findComponent<PhaseTakeCardBehaviour>()) r.draws = take->tally;
    // The scene is compared first, so `manager` is asked here only while its own scene is still
    // current.
    if (engine.scene() != matchScene || manager->GetCurrentPhase() != GameplayPhase::Win) return r;
    r.finished = true;
    const MatchOutcome outcome = ReadMatchOutcome(scene);
    r.byRanking = outcome.byRanking;
    r.winnerSeat = outcome.winnerSeat;
    r.winnerCharacter = outcome.winnerCharacter;
    r.rankSeats = outcome.rankSeats;
    r.rankMarbles = outcome.rankMarbles;
    return r;
}

}  // namespace

// Returns 0 when every match finished, 1 when a record could not be written and 3 when at least
// one match ended without a winner. With `matches` at 0 the loop is skipped and the result is 0.
int RunSimulation(const content::GameContent& content, int mapIndex, int matches,
                  unsigned long long seed, const SimulationRecord& record, bool mixCharacters,
                  const std::array<AILevel, MAX_PLAYER>& levels, int lookAheadPlayOuts) {
    // Matches count nothing towards the player's profile.
    platform::LocalGameServices services;
    // `services` is declared first so that it outlives the context that was given its address.
    GameContext context(nullptr, &services);

    const auto started = std::chrono::steady_clock::now();
    const std::clock_t cpuStarted = std::clock();
    std::array<int, 4> seatWins{};
    std::map<std::string, int> characterWins;
    int finished = 0;
    int byRanking = 0;
    long long totalFrames = 0;
    long long turnSum = 0;
    int turnMax = 0;
    CardUseTally cards;
    CardDrawTally draws;
    LookAheadStats lookAhead;
    int matchesWithFullHand = 0;
    int matchesWithSignature = 0;
    for (int i = 0; i < matches; ++i) {
        std::array<int, MAX_PLAYER> characterOfSeat{0, 1, 2, 3};
        if (mixCharacters && !content.characters.empty()) {
            // With five characters, match 3 gives seats 0 to 3 the characters 3, 4, 0 and 1, and
            // after five matches each seat has had each character once. With fewer than four
            // characters some seats share one.
            const int n = int(content.characters.size());
            for (int s = 0; s < MAX_PLAYER; ++s) characterOfSeat[std::size_t(s)] = (i + s) % n;
        }
        // Match 2 of a run from seed 100 plays seed 102. Running 102 alone gives the same set-up,
        // except with `mixCharacters`, where the characters follow the match number and would be
        // those of match 0.
        const unsigned long long matchSeed = seed + static_cast<unsigned long long>(i);
        std::string file = record.file;
        // The seed goes after the whole name, extension included: "a.rec" becomes "a.rec-102".
        if (!file.empty() && matches > 1) file += "-" + std::to_string(matchSeed);
        MatchResult r = PlayOne(content, mapIndex, matchSeed, record.contentHash, file,
                                characterOfSeat, levels, lookAheadPlayOuts, lookAhead);
        // The records were asked for: a run that cannot write them stops at the first.
        if (!r.recordWritten) {
            // Flushes the lines of the matches already played; the summary is left out.
            std::fflush(stdout);
            return 1;
        }
        // The frame, card and draw totals are taken before the check for a finished match, so they
        // cover unfinished ones too. Wins and turns further down count finished matches only.
        totalFrames += r.frames;
        for (int t = 0; t < AVAILABLE_CARD_TYPE; ++t) {
            cards.normalUses[std::size_t(t)] += r.cards.normalUses[std::size_t(t)];
            cards.specialUses[std::size_t(t)] += r.cards.specialUses[std::size_t(t)];
        }
        cards.cpuUses += r.cards.cpuUses;
        cards.cpuSpecialUses += r.cards.cpuSpecialUses;
        cards.ownExclusiveSpecialUses += r.cards.ownExclusiveSpecialUses;
        draws.draws += r.draws.draws;
        draws.pointDraws += r.draws.pointDraws;
        draws.fullHandDraws += r.draws.fullHandDraws;
        // The comparison adds 0 or 1, so a match with three full-hand draws adds three to the
        // draws but one to the matches.
        matchesWithFullHand += r.draws.fullHandDraws > 0;
        matchesWithSignature += r.cards.ownExclusiveSpecialUses > 0;
        if (!r.finished) {
            std::printf("match %d seed %llu unfinished turns %d frames %lld time %.1fs\n", i,
                        r.seed, r.turnCount, r.frames, r.gameSeconds);
            continue;
        }
        ++finished;
        // The seat is used as an index, so a finished match must carry a seat from 0 to 3, not the
        // default -1.
        seatWins[std::size_t(r.winnerSeat)]++;
        characterWins[r.winnerCharacter]++;
        turnSum += r.turnCount;
        turnMax = std::max(turnMax, r.turnCount);
        std::string ranking;
        for (std::size_t k = 0; k < 4; ++k) {
            // Seat 2 with 14 marbles becomes " s2:14", in the order of `rankSeats`.
            ranking +=
                " s" + std::to_string(r.rankSeats[k]) + ":" + std::to_string(r.rankMarbles[k]);
        }
        byRanking += r.byRanking;
        std::printf(
            "match %d seed %llu winner seat %d %s%s turns %d frames %lld time %.1fs rank%s%s\n", i,
            r.seed, r.winnerSeat, r.winnerCharacter.c_str(), r.byRanking ? " by ranking" : "",
            r.turnCount, r.frames, r.gameSeconds, ranking.c_str(),
            r.draws.fullHandDraws ? " full-hand" : "");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // On a machine shared with other work the processor time tells more than the clock.
    const double cpuSeconds = double(std::clock() - cpuStarted) / CLOCKS_PER_SEC;

    std::string seats;
    for (int s = 0; s < 4; ++s) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " s%d %.1f%%", s,
                      finished ? 100.0 * seatWins[std::size_t(s)] / finished : 0.0);
        seats += buf;
    }
    std::string characters;
    for (const auto& [name, wins] : characterWins) {
        char buf[96];
        // Needs no guard against dividing by zero: the map has an entry only after a finished
        // match. Characters without a win are therefore not listed, and the others come in name
        // order.
        std::snprintf(buf, sizeof buf, " %s %.1f%%", name.c_str(), 100.0 * wins / finished);
        characters += buf;
    }
    std::printf(
        "summary matches %d finished %d unfinished %d by-ranking %d wins%s characters%s turns mean "
        "%.1f max %d\n",
        matches, finished, matches - finished, byRanking, seats.c_str(), characters.c_str(),
        finished ? double(turnSum) / finished : 0.0, turnMax);
    // With seats of other strengths: each seat's strength and wins, then each strength's share.
    if (std::any_of(levels.begin(), levels.end(), [](AILevel l) { return l != AILevel::Normal; })) {
        std::string table;
        std::map<std::string, std::pair<int, int>> byLevel;  // wins, seats
        for (std::size_t s = 0; s < levels.size(); ++s) {
            const std::string name(AILevelName(levels[s]));
            char buf[64];
            std::snprintf(buf, sizeof buf, " s%zu %s %d", s, name.c_str(), seatWins[s]);
            table += buf;
            byLevel[name].first += seatWins[s];
            byLevel[name].second += 1;
        }
        std::string shares;
        for (const auto& [name, ws] : byLevel) {
            char buf[96];
            // Dividing by the number of seats makes strengths comparable when they hold unequal
            // numbers of seats. If two Hard seats win 60 of 100 finished matches between them, the
            // line shows 30.0%, against an even share of 25% for one of four seats.
            std::snprintf(buf, sizeof buf, " %s %.1f%% of wins a seat (%d seats)", name.c_str(),
                          finished ? 100.0 * ws.first / ws.second / finished : 0.0, ws.second);
            shares += buf;
        }
        std::printf("strengths wins%s;%s\n", table.c_str(), shares.c_str());
    }
    // How the cards were played: normal/special uses per type, and the computers' specials.
    std::string byType;
    int used = 0;
    for (int t = 0; t < AVAILABLE_CARD_TYPE; ++t) {
        const int n = cards.normalUses[std::size_t(t)];
        const int sp = cards.specialUses[std::size_t(t)];
        used += n + sp;
        // Types nobody played are left out. Type 3 with five normal and two special uses reads "
        // t3 5/2".
        if (n + sp == 0) continue;
        byType += " t" + std::to_string(t) + " " + std::to_string(n) + "/" + std::to_string(sp);
    }
    std::printf(
        "cards used %d (%.1f a match) normal/special by type%s cpu specials %d of %d uses "
        "(%.1f%%)\n",
        used, matches ? double(used) / matches : 0.0, byType.c_str(), cards.cpuSpecialUses,
        cards.cpuUses, cards.cpuUses ? 100.0 * cards.cpuSpecialUses / cards.cpuUses : 0.0);
    // Divides by all matches, not just the finished ones, because the tallies include both.
    const double perMatch = matches ? 1.0 / matches : 0.0;
    std::printf(
        "cards drawn %d (%.1f a match) point cards %d (%.1f a match) full-hand draws %d (in %d "
        "matches) own exclusive specials %d (in %d matches)\n",
        draws.draws, draws.draws * perMatch, draws.pointDraws, draws.pointDraws * perMatch,
        draws.fullHandDraws, matchesWithFullHand, cards.ownExclusiveSpecialUses,
        matchesWithSignature);
    // Speed varies from run to run, so it goes to the error stream and the results stay identical.
    std::fprintf(stderr,
                 "speed %.2f matches/s %.0f frames/s (%.2f s); per processor second %.2f "
                 "matches %.0f frames (%.2f s)\n",
                 matches / seconds, double(totalFrames) / seconds, seconds,
                 cpuSeconds > 0.0 ? matches / cpuSeconds : 0.0,
                 cpuSeconds > 0.0 ? double(totalFrames) / cpuSeconds : 0.0, cpuSeconds);
    // Stays silent when no look-ahead was consulted, as in a run without Hard seats.
    if (lookAhead.decisions + lookAhead.withoutChoice > 0) PrintLookAheadStats(lookAhead);
    std::fflush(stdout);
    return finished == matches ? 0 : 3;
}

}  // namespace mt::app
