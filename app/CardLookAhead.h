#pragma once
// The Hard computer seat's card choice: every card it could play now (each move, each target),
// and playing none, is tried by playing the match out from this moment several times with its
// own dice unknown, and the choice with the best average finish is played.
//
// The seat sees only what a person in its place sees: in the play-outs the other seats' hands
// and the deck are dealt again at random from the cards it cannot see. A play-out starts from the
// match's record (replayed to this frame), so it costs about one simulated match; all of them
// together are bounded by a number of play-outs and, in the window, by a time limit after which
// the seat plays by the Normal rule. The choice reaches the match as a command input, so the
// record replays it whatever the machine's speed.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cards/CardPlanner.h"
#include "content/ContentTypes.h"
#include "core/MatchRecorder.h"
#include "platform/Input.h"

namespace mt::app {

struct LookAheadSettings {
    // Play-outs for each choice.
    int playOuts = 6;
    // Play-outs run side by side on this many threads (1: on the thread that asked).
    int threads = 1;
    // Wall-clock limit of one decision in seconds; 0: none. Past it the Normal rule decides.
    double timeLimit = 0.0;
    // Worked out on a thread of its own and fed when ready (the window), instead of at once.
    bool async = false;
};

// One choice a Hard seat may make: a card's slot (-1: none), its move, its target seat.
struct CardChoice {
    int slot = -1;
    bool special = false;
    int target = -1;
    friend bool operator==(const CardChoice&, const CardChoice&) = default;
};

// What a decision saw: its choices and their average finish (1 best, 4 worst).
struct LookAheadResult {
    std::vector<CardChoice> choices;
    std::vector<double> meanPlace;
    CardChoice chosen;
    bool timedOut = false;
    double seconds = 0.0;
};

struct LookAheadStats {
    long long decisions = 0;
    long long timedOut = 0;
    long long playOuts = 0;
    double totalSeconds = 0.0;
    double slowestSeconds = 0.0;
};

class CardLookAhead : public CardPlanner {
public:
    // The recorder must be recording the match the requests come from, and outlive this.
    CardLookAhead(const content::GameContent& content, const MatchRecorder& recorder,
                  LookAheadSettings settings);
    ~CardLookAhead() override;
    CardLookAhead(const CardLookAhead&) = delete;
    CardLookAhead& operator=(const CardLookAhead&) = delete;

    void RequestCardPlan(platform::Engine& engine, int seat) override;
    // With `async`: feeds a finished decision to the engine's input; call it between frames.
    void Poll(platform::Engine& engine);

    const LookAheadStats& Stats() const { return stats_; }
    // The last decision taken, for tests and the balance lab.
    const LookAheadResult& LastResult() const { return last_; }

    // The choices the seat has now in the engine's match: no card first, then each card it can
    // pay for, its normal move before its special one, each target seat of a targeted move.
    static std::vector<CardChoice> Choices(platform::Engine& engine, int seat);
    // The command that carries a choice.
    static platform::CommandArgs PlanCommand(int seat, const CardChoice& choice);
    // Deals the cards `seat` cannot see (the others' hands and the deck) again at random, each
    // hand keeping its size.
    static void DealHiddenCards(platform::Engine& engine, int seat, std::uint64_t seed);

private:
    struct Job {
        MatchRecord record;
        int seat = -1;
        std::vector<CardChoice> choices;
        CardChoice fallback;
    };
    LookAheadResult Decide(const Job& job) const;
    // The seat's place (1-4) at the end of one play-out of `choice`; 4 when it did not finish.
    int PlayOut(const Job& job, const CardChoice& choice, std::uint64_t seed) const;
    void Finish(platform::Engine& engine, int seat, const LookAheadResult& result);
    void WorkerLoop();

    const content::GameContent& content_;
    const MatchRecorder& recorder_;
    LookAheadSettings settings_;
    LookAheadStats stats_;
    LookAheadResult last_;

    // The window's worker: one job at a time.
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    std::optional<LookAheadResult> done_;
    int doneSeat_ = -1;
    bool stopping_ = false;
};

// The Normal rule's choice for the seat now, which a decision falls back on.
CardChoice NormalRuleChoice(platform::Engine& engine, int seat);

}  // namespace mt::app
