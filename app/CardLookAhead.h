#pragma once
// The Hard computer seat's card choice: every card it could play now (each move, each target),
// and playing none, is tried by playing the match on from this moment several times with the
// dice unknown, and the choice with the best average finish is played.
//
// The seat sees only what a person in its place sees: in the play-outs the other seats' hands
// and the deck are dealt again at random from the cards it cannot see. The work runs beside the
// match, in a child process that replays the match's record to this frame and forks one more
// for each play-out (so the match it came from is never touched, and play-outs run on every
// core); it is bounded by a number of play-outs and by a time limit, after which the seat plays
// by the Normal rule. The choice reaches the match as a command input, so the record replays it
// whatever the machine's speed. Where processes cannot be forked, the play-outs run one after
// another on the calling thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardPlanner.h"
#include "content/ContentTypes.h"
#include "core/MatchRecorder.h"
#include "platform/Input.h"

namespace mt::app {

struct LookAheadSettings {
    // Play-outs for each of the two best choices (the others get fewer).
    int playOuts = 32;
    // Play-outs at once.
    int parallel = 4;
    // Wall-clock limit of one decision in seconds; 0: none. Past it the Normal rule decides.
    double timeLimit = 0.0;
    // The decision is fed when ready (the window calls Poll each frame) instead of waited for.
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
    int playOuts = 0;
    double seconds = 0.0;
};

struct LookAheadStats {
    // Decisions that weighed two choices or more; the times are theirs.
    long long decisions = 0;
    // Requests with nothing to weigh (one choice: no card), answered at once.
    long long withoutChoice = 0;
    long long timedOut = 0;
    long long playOuts = 0;
    double totalSeconds = 0.0;
    double slowestSeconds = 0.0;
    // Adds another's decisions to these.
    void Add(const LookAheadStats& other);
};

// One line on standard error: the decisions, their mean and slowest time, how many ran out, and
// the requests that had nothing to weigh.
void PrintLookAheadStats(const LookAheadStats& stats);

class CardLookAhead : public CardPlanner {
public:
    // The recorder must be recording the match the requests come from, and outlive this.
    CardLookAhead(const content::GameContent& content, const MatchRecorder& recorder,
                  LookAheadSettings settings);
    ~CardLookAhead() override;
    CardLookAhead(const CardLookAhead&) = delete;
    CardLookAhead& operator=(const CardLookAhead&) = delete;

    bool RequestCardPlan(platform::Engine& engine, int seat) override;
    // With `async`: feeds a finished (or timed-out) decision to the engine's input; call it once
    // a frame, between frames.
    void Poll(platform::Engine& engine);
    const LookAheadStats& Stats() const { return stats_; }
    // The last decision taken, for tests and the balance lab.
    const LookAheadResult& LastResult() const { return last_; }

    // The choices the seat has now in the engine's match: no card first, then each card it can
    // pay for, its normal move before its special one, each rival of a targeted move.
    static std::vector<CardChoice> Choices(platform::Engine& engine, int seat);
    // The command that carries a choice.
    static platform::CommandArgs PlanCommand(int seat, const CardChoice& choice);
    // Deals the cards `seat` cannot see (the others' hands and the deck) again at random from
    // `seed`, each hand keeping its size. What is dealt depends on which cards are hidden, never
    // on where they are.
    static void DealHiddenCards(platform::Engine& engine, int seat, std::uint64_t seed);

    // One decision worked out in this process, play-out after play-out (no processes forked):
    // what the child does, and the fallback where fork is missing.
    struct Job {
        MatchRecord record;
        int seat = -1;
        std::vector<CardChoice> choices;
    };
    LookAheadResult DecideHere(const Job& job) const;

private:
    // One play-out to run: a choice and the index of its seed.
    struct PlayOutTask {
        std::size_t choice = 0;
        int k = 0;
    };
    // Runs the play-outs of a batch, one place (1-4) each in `answers`; false when the time ran
    // out or the play-outs could not be run.
    using Evaluate =
        std::function<bool(const std::vector<PlayOutTask>& batch, std::vector<int>& answers,
                           std::chrono::steady_clock::time_point start)>;
    // The choices weighed by halving: a first share of play-outs each, more for the better half,
    // the most for the best two; the best average finish value is chosen.
    LookAheadResult Decide(const Job& job, const Evaluate& evaluate) const;
    // The seat's place (1-4) at the end of one play-out of `choice` on an engine replayed to the
    // decision; 0 when the match went nowhere (it then counts for no choice).
    int PlayOut(platform::Engine& engine, const Job& job, const CardChoice& choice,
                std::uint64_t seed) const;
    // Replays the job's record on a fresh engine; false when it cannot.
    bool Replay(platform::Engine& engine, const Job& job) const;
    LookAheadResult DecideInChildren(const Job& job) const;
    void Start(Job job);
    // Feeds the plan; `weighed` false for a request with one choice, which stays out of the times.
    void Finish(platform::Engine& engine, int seat, LookAheadResult result, bool weighed = true);
    // Reads the child's answer; true once it is complete (or the child is gone).
    bool Collect(bool wait, LookAheadResult& result);
    // A decision's child is done with (stopped first when `stop`): reaped now if it has gone,
    // else later, so the frames never wait for a process to wind down.
    void LetGo(int pid, bool stop);
    // Reaps the children let go that have gone since.
    void ReapLeaving();

    const content::GameContent& content_;
    const MatchRecorder& recorder_;
    LookAheadSettings settings_;
    LookAheadStats stats_;
    LookAheadResult last_;

    // The decision under way in a child process.
    int child_ = -1;
    int pipe_ = -1;
    int childSeat_ = -1;
    std::vector<CardChoice> childChoices_;
    std::string answer_;
    std::chrono::steady_clock::time_point started_;
    // Children let go and not yet reaped.
    std::vector<int> leaving_;
};

}  // namespace mt::app
