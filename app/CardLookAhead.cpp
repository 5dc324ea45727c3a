#include "app/CardLookAhead.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <sstream>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define MT_LOOKAHEAD_FORKS 1
#endif

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardPointBehaviour.h"
#include "cards/PanelUseCardAIController.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/GameplayPhase.h"
#include "core/RecordPlayer.h"
#include "core/RunState.h"
#include "core/SeatRandom.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"

namespace mt::app {

namespace {

// Far beyond any match that is going somewhere (a whole rushed match takes about 6,000 frames).
constexpr long long kPlayOutFrameLimit = 60LL * 60 * 10;
// The answer of a play-out that went nowhere: it counts for no choice.
constexpr int kNoFinish = 0;
constexpr double kFrameSeconds = 1.0 / 60.0;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The seed of play-out `k` of the decision the seat takes at `frame`: from the match's seed, so
// a record replays the same decision; the same for every choice, so choices are compared on the
// same dice.
std::uint64_t PlayOutSeed(std::uint64_t matchSeed, long long frame, int seat, int k) {
    return Mix(Mix(Mix(matchSeed) ^ std::uint64_t(frame)) ^ std::uint64_t(seat * 64 + k));
}

void AddTargets(std::vector<CardChoice>& out, int slot, bool special, TargetType kind, int seat) {
    if (kind != TargetType::Target) {
        out.push_back({slot, special, -1});
        return;
    }
    for (int target = 0; target < MAX_PLAYER; ++target) {
        if (target != seat) out.push_back({slot, special, target});
    }
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

CardLookAhead::CardLookAhead(const content::GameContent& content, const MatchRecorder& recorder,
                             LookAheadSettings settings)
    : content_(content), recorder_(recorder), settings_(settings) {}

CardLookAhead::~CardLookAhead() {
#ifdef MT_LOOKAHEAD_FORKS
    if (child_ > 0) kill(child_, SIGKILL);
    if (pipe_ >= 0) close(pipe_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
    for (int pid : leaving_) waitpid(pid, nullptr, 0);
#endif
}

std::vector<CardChoice> CardLookAhead::Choices(platform::Engine& engine, int seat) {
    std::vector<CardChoice> out{{-1, false, -1}};
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<CharacterManagerBehaviour>() : nullptr;
    auto* useCard = scene ? scene->findComponent<PhaseUseCardBehaviour>() : nullptr;
    if (!manager || !useCard || seat < 0 || seat >= MAX_PLAYER) return out;
    const CharacterBehaviour& user = manager->GetCharacter(seat);
    const std::vector<CardBehaviour*> hand = PanelUseCardAIController::HandOf(user);
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const CardBehaviour& card = *hand[slot];
        if (useCard->CanUseSlot(int(slot), false) && card.CheckNormalRequirement(user))
            AddTargets(out, int(slot), false, card.GetCardTargetType(), seat);
        if (card.GetHasSpecial() && useCard->CanUseSlot(int(slot), true) &&
            card.CheckSpecialRequirement(user))
            AddTargets(out, int(slot), true, card.GetCardSpecialTargetType(), seat);
    }
    return out;
}

platform::CommandArgs CardLookAhead::PlanCommand(int seat, const CardChoice& choice) {
    return {PanelUseCardAIController::CARD_PLAN_COMMAND, seat, choice.slot, choice.special ? 1 : 0,
            choice.target};
}

void CardLookAhead::DealHiddenCards(platform::Engine& engine, int seat, std::uint64_t seed) {
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<CharacterManagerBehaviour>() : nullptr;
    auto* deck = scene ? scene->findComponent<CardDeckBehaviour>() : nullptr;
    if (!manager || !deck || !deck->GetAvailableDeck()) return;
    std::vector<platform::Object*> pool;
    std::array<std::size_t, MAX_PLAYER> handSize{};
    for (int s = 0; s < MAX_PLAYER; ++s) {
        platform::Object* hand = manager->GetCharacter(s).GetCards();
        if (s == seat || !hand) continue;
        handSize[std::size_t(s)] = hand->childCount();
        for (std::size_t i = 0; i < hand->childCount(); ++i) pool.push_back(&hand->child(i));
    }
    platform::Object& available = *deck->GetAvailableDeck();
    for (std::size_t i = 0; i < available.childCount(); ++i) pool.push_back(&available.child(i));
    // Cards of one type are alike; laid out by type first, the deal cannot tell where any of
    // them really was.
    std::stable_sort(pool.begin(), pool.end(), [](platform::Object* a, platform::Object* b) {
        const auto* ca = a->getComponent<CardBehaviour>();
        const auto* cb = b->getComponent<CardBehaviour>();
        return (ca ? ca->GetCardType() : -1) < (cb ? cb->GetCardType() : -1);
    });
    platform::Random random;
    random.setSeed(seed);
    for (std::size_t i = pool.size(); i > 1; --i) {
        std::swap(pool[i - 1], pool[std::size_t(random.Range(0, int(i)))]);
    }
    // Hands are dealt in the shuffled order from the cards a hand can hold: a point card pays
    // when it is drawn and never sits in a hand (a seat holding one would play it as a card with
    // no effect to finish), so every one of them stays in the deck. The deck is then shuffled on
    // its own, so where a card lies in it does not depend on whether it could have been dealt.
    // Moving a card appends it to its new place, so this lays out every hand and the deck anew.
    std::vector<platform::Object*> deckOrder;
    std::size_t next = 0;
    for (int s = 0; s < MAX_PLAYER; ++s) {
        platform::Object* hand = manager->GetCharacter(s).GetCards();
        if (s == seat || !hand) continue;
        for (std::size_t n = 0; n < handSize[std::size_t(s)] && next < pool.size(); ++next) {
            if (pool[next]->getComponent<CardPointBehaviour>()) {
                deckOrder.push_back(pool[next]);
                continue;
            }
            pool[next]->setParent(*hand);
            ++n;
        }
    }
    deckOrder.insert(deckOrder.end(), pool.begin() + std::ptrdiff_t(next), pool.end());
    for (std::size_t i = deckOrder.size(); i > 1; --i) {
        std::swap(deckOrder[i - 1], deckOrder[std::size_t(random.Range(0, int(i)))]);
    }
    for (platform::Object* card : deckOrder) card->setParent(available);
}

bool CardLookAhead::Replay(platform::Engine& engine, const Job& job) const {
    engine.setHeadless(true);
    scenes::RegisterGameScenes(engine, content_);
    std::string error;
    if (!scenes::ApplyRecordSetup(content_, job.record, error)) return false;
    RecordPlayer player(engine, job.record);
    player.Start(scenes::GameplaySceneName(content_.maps[std::size_t(job.record.mapIndex)]));
    while (player.StepFrame()) {
    }
    if (!engine.scene() || !engine.scene()->findComponent<GameplayManagerBehaviour>()) return false;
    // From here every seat plays by the Normal rule, people's seats too, so the match runs by
    // itself and no play-out looks ahead again.
    for (std::size_t s = 0; s < std::size_t(MAX_PLAYER); ++s) {
        setup().playerIsBot[s] = true;
        setup().aiLevel[s] = AILevel::Normal;
    }
    return true;
}

int CardLookAhead::PlayOut(platform::Engine& engine, const Job& job, const CardChoice& choice,
                           std::uint64_t seed) const {
    platform::Scene* scene = engine.scene();
    auto* manager = scene->findComponent<GameplayManagerBehaviour>();
    DealHiddenCards(engine, job.seat, seed);
    engine.random().setSeed(Mix(seed));
    // Each seat rolls and answers from streams of its own, the same for every choice.
    RunState::Current().part<SeatRandom>().Start(Mix(Mix(seed)));
    engine.input().feedCommand(PlanCommand(job.seat, choice));
    // A finger on the board rushes every turn.
    engine.input().feedPointerDown({640.0f, 260.0f});
    for (long long f = 0; f < kPlayOutFrameLimit; ++f) {
        if (manager->GetCurrentPhase() == GameplayPhase::Win) break;
        engine.step(kFrameSeconds);
        if (engine.scene() != scene) return kNoFinish;
    }
    if (manager->GetCurrentPhase() != GameplayPhase::Win) return kNoFinish;
    const auto& order = scene->findComponent<PhaseWinBehaviour>()->GetCharacterOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] && order[i]->playerId == job.seat) return int(i) + 1;
    }
    return kNoFinish;
}

namespace {
// What a finish is worth to the seat: winning above all, a better place a little.
double FinishValue(int place) {
    switch (place) {
        case 1:
            return 1.0;
        case 2:
            return 0.3;
        case 3:
            return 0.1;
        default:
            return 0.0;
    }
}
}  // namespace

LookAheadResult CardLookAhead::Decide(const Job& job, const Evaluate& evaluate) const {
    const auto start = std::chrono::steady_clock::now();
    LookAheadResult result;
    result.choices = job.choices;
    result.meanPlace.assign(job.choices.size(), 0.0);
    const std::size_t n = job.choices.size();
    std::vector<double> value(n, 0.0);
    std::vector<long long> places(n, 0);
    std::vector<int> count(n, 0);
    // Halving: every choice gets a first share of play-outs, the better half more, the best two
    // the most; play-out k of every choice plays on the same seed.
    const int share = std::max(1, settings_.playOuts / 4);
    std::vector<std::size_t> alive(n);
    for (std::size_t c = 0; c < n; ++c) alive[c] = c;
    int nextK = 0;
    for (int stage = 0; stage < 3 && !result.timedOut; ++stage) {
        const int more = stage < 2 ? share : 2 * share;
        std::vector<PlayOutTask> batch;
        for (int k = nextK; k < nextK + more; ++k) {
            for (std::size_t c : alive) batch.push_back({c, k});
        }
        nextK += more;
        std::vector<int> answers;
        if (!evaluate(batch, answers, start)) {
            result.timedOut = true;
            break;
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (answers[i] == kNoFinish) continue;
            const std::size_t c = batch[i].choice;
            value[c] += FinishValue(answers[i]);
            places[c] += answers[i];
            ++count[c];
            ++result.playOuts;
        }
        auto mean = [&](std::size_t c) { return value[c] / std::max(1, count[c]); };
        // Best first; ties keep the earlier choice (no card, then the lower slot).
        std::stable_sort(alive.begin(), alive.end(),
                         [&](std::size_t x, std::size_t y) { return mean(x) > mean(y); });
        alive.resize(std::max<std::size_t>(std::min<std::size_t>(2, alive.size()),
                                           stage == 0 ? (alive.size() + 1) / 2 : 2));
    }
    result.seconds = SecondsSince(start);
    if (result.timedOut) return result;
    for (std::size_t c = 0; c < n; ++c)
        result.meanPlace[c] = count[c] ? double(places[c]) / count[c] : double(MAX_PLAYER);
    result.chosen = job.choices[alive.front()];
    return result;
}

LookAheadResult CardLookAhead::DecideHere(const Job& job) const {
    return Decide(job, [&](const std::vector<PlayOutTask>& batch, std::vector<int>& answers,
                           std::chrono::steady_clock::time_point start) {
        answers.clear();
        for (const PlayOutTask& t : batch) {
            if (settings_.timeLimit > 0.0 && SecondsSince(start) > settings_.timeLimit)
                return false;
            // A run of its own: the play-out's match reaches no profile, service or log.
            RunState run;
            platform::Engine engine;
            answers.push_back(
                Replay(engine, job)
                    ? PlayOut(engine, job, job.choices[t.choice],
                              PlayOutSeed(job.record.seed, job.record.frames(), job.seat, t.k))
                    : kNoFinish);
        }
        return true;
    });
}

#ifdef MT_LOOKAHEAD_FORKS
namespace {

// Writes all of `text`; false when the pipe is gone.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

// Runs in the decision's child: replays once, then forks a play-out from that state for each
// task, a few at a time, each answering on one pipe with a short line.
LookAheadResult CardLookAhead::DecideInChildren(const Job& job) const {
    platform::Engine engine;
    if (!Replay(engine, job)) {
        LookAheadResult none;
        none.timedOut = true;
        return none;
    }
    const long long frame = job.record.frames();
    return Decide(job, [&](const std::vector<PlayOutTask>& batch, std::vector<int>& answers,
                           std::chrono::steady_clock::time_point start) {
        answers.assign(batch.size(), MAX_PLAYER);
        int fds[2];
        if (pipe(fds) != 0) return false;
        std::vector<int> running;
        std::size_t started = 0;
        std::size_t answered = 0;
        std::string pending;
        bool ok = true;
        while (answered < batch.size() && ok) {
            while (started < batch.size() &&
                   int(running.size()) < std::max(1, settings_.parallel)) {
                const PlayOutTask& t = batch[started];
                const pid_t pid = fork();
                if (pid == 0) {
                    close(fds[0]);
                    const int place = PlayOut(engine, job, job.choices[t.choice],
                                              PlayOutSeed(job.record.seed, frame, job.seat, t.k));
                    WriteAll(fds[1], std::to_string(started) + " " + std::to_string(place) + "\n");
                    _exit(0);
                }
                if (pid < 0) {
                    // No process to be had: with none running either, nothing can go on.
                    if (running.empty()) ok = false;
                    break;
                }
                running.push_back(int(pid));
                ++started;
            }
            if (!ok || (settings_.timeLimit > 0.0 && SecondsSince(start) > settings_.timeLimit)) {
                ok = false;
                break;
            }
            // A play-out that has answered may not have gone yet: wait briefly, then reap.
            pollfd p{fds[0], POLLIN, 0};
            const int ready = poll(&p, 1, 20);
            std::erase_if(running, [](int pid) { return waitpid(pid, nullptr, WNOHANG) == pid; });
            if (ready <= 0) {
                // Every play-out gone and nothing more to read: some went without an answer.
                if (running.empty() && started == batch.size()) ok = false;
                continue;
            }
            char buf[256];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) continue;
            pending.append(buf, std::size_t(n));
            for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;
                 pending.erase(0, nl + 1)) {
                std::size_t task = 0;
                int place = MAX_PLAYER;
                if (std::sscanf(pending.c_str(), "%zu %d", &task, &place) == 2 &&
                    task < answers.size()) {
                    answers[task] = place;
                    ++answered;
                }
            }
        }
        for (int pid : running) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(fds[0]);
        close(fds[1]);
        return ok;
    });
}

void CardLookAhead::LetGo(int pid, bool stop) {
    if (stop) kill(pid, SIGKILL);
    if (waitpid(pid, nullptr, WNOHANG) != pid) leaving_.push_back(pid);
}

void CardLookAhead::ReapLeaving() {
    std::erase_if(leaving_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void CardLookAhead::Start(Job job) {
    ReapLeaving();
    int fds[2];
    if (pipe(fds) != 0) return;
    started_ = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child shares the parent's files: it must never reach the profile, the services or
        // the log, so it plays in a run of its own, and it leaves by _exit (no buffers flushed
        // twice).
        RunState run;
        const LookAheadResult r = DecideInChildren(job);
        std::ostringstream out;
        out << "r " << (r.timedOut ? 1 : 0) << ' ' << r.playOuts << ' ';
        std::size_t chosen = 0;
        for (std::size_t c = 0; c < r.choices.size(); ++c) {
            if (r.choices[c] == r.chosen) chosen = c;
        }
        out << chosen;
        for (double m : r.meanPlace) out << ' ' << m;
        out << '\n';
        WriteAll(fds[1], out.str());
        _exit(0);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    child_ = int(pid);
    pipe_ = fds[0];
    childSeat_ = job.seat;
    childChoices_ = std::move(job.choices);
    answer_.clear();
}

bool CardLookAhead::Collect(bool wait, LookAheadResult& result) {
    for (;;) {
        const double limit = settings_.timeLimit > 0.0 ? settings_.timeLimit + 1.0 : 120.0;
        const double left = limit - SecondsSince(started_);
        bool gone = left <= 0.0;
        if (!gone) {
            pollfd p{pipe_, POLLIN, 0};
            const int ready = poll(&p, 1, wait ? int(left * 1000.0) + 1 : 0);
            if (ready == 0 && !wait) return false;
            if (ready > 0) {
                char buf[4096];
                const ssize_t n = read(pipe_, buf, sizeof buf);
                if (n > 0) {
                    answer_.append(buf, std::size_t(n));
                    // The answer is one line: once it is whole, the child has nothing more to say.
                    if (answer_.find('\n') == std::string::npos) continue;
                    gone = true;
                }
                if (n < 0 && errno == EINTR) continue;
                gone = true;  // the child closed its end (or has answered)
            }
        }
        if (!gone) continue;
        LetGo(child_, SecondsSince(started_) >= limit);
        close(pipe_);
        child_ = -1;
        pipe_ = -1;
        result = {};
        result.choices = childChoices_;
        result.meanPlace.assign(childChoices_.size(), 0.0);
        result.seconds = SecondsSince(started_);
        std::istringstream in(answer_);
        std::string tag;
        int timedOut = 1;
        std::size_t chosen = 0;
        if (!(in >> tag >> timedOut >> result.playOuts >> chosen) || tag != "r" ||
            chosen >= childChoices_.size()) {
            result.timedOut = true;
            return true;
        }
        for (double& m : result.meanPlace) in >> m;
        result.timedOut = timedOut != 0;
        result.chosen = childChoices_[chosen];
        return true;
    }
}
#else
LookAheadResult CardLookAhead::DecideInChildren(const Job& job) const {
    return DecideHere(job);
}
void CardLookAhead::Start(Job) {}
bool CardLookAhead::Collect(bool, LookAheadResult&) {
    return true;
}
#endif

void CardLookAhead::Finish(platform::Engine& engine, int seat, LookAheadResult result,
                           bool weighed) {
    if (result.timedOut) result.chosen = {PanelUseCardAIController::PLAN_NORMAL_RULE, false, -1};
    if (weighed) {
        ++stats_.decisions;
        stats_.timedOut += result.timedOut;
        stats_.playOuts += result.playOuts;
        stats_.totalSeconds += result.seconds;
        stats_.slowestSeconds = std::max(stats_.slowestSeconds, result.seconds);
    } else {
        ++stats_.withoutChoice;
    }
    engine.input().feedCommand(PlanCommand(seat, result.chosen));
    last_ = std::move(result);
}

bool CardLookAhead::RequestCardPlan(platform::Engine& engine, int seat) {
    // A match that is not being recorded is being replayed: its record brings the plan.
    if (!recorder_.Recording()) return false;
    Job job;
    job.seat = seat;
    job.choices = Choices(engine, seat);
    // With nothing to weigh, no play-out is needed.
    if (job.choices.size() < 2) {
        LookAheadResult only;
        only.choices = job.choices;
        only.meanPlace.assign(job.choices.size(), 0.0);
        only.chosen = job.choices.front();
        Finish(engine, seat, std::move(only), false);
        return true;
    }
    job.record = recorder_.Record();
#ifdef MT_LOOKAHEAD_FORKS
    if (child_ > 0) {
        LetGo(child_, true);
        close(pipe_);
        child_ = -1;
        pipe_ = -1;
    }
    Start(std::move(job));
    if (child_ <= 0) {
        // No child to be had: the Normal rule decides.
        LookAheadResult none;
        none.timedOut = true;
        Finish(engine, seat, std::move(none));
        return true;
    }
    if (settings_.async) return true;
    LookAheadResult result;
    Collect(true, result);
    Finish(engine, seat, std::move(result));
#else
    Finish(engine, seat, DecideHere(job));
#endif
    return true;
}

void CardLookAhead::Poll(platform::Engine& engine) {
#ifdef MT_LOOKAHEAD_FORKS
    if (!leaving_.empty()) ReapLeaving();
    if (child_ <= 0) return;
    LookAheadResult result;
    if (!Collect(false, result)) return;
    Finish(engine, childSeat_, std::move(result));
#else
    (void)engine;
#endif
}

void LookAheadStats::Add(const LookAheadStats& other) {
    decisions += other.decisions;
    withoutChoice += other.withoutChoice;
    timedOut += other.timedOut;
    playOuts += other.playOuts;
    totalSeconds += other.totalSeconds;
    slowestSeconds = std::max(slowestSeconds, other.slowestSeconds);
}

void PrintLookAheadStats(const LookAheadStats& stats) {
    const double decisions = double(std::max(1LL, stats.decisions));
    std::fprintf(
        stderr,
        "look-ahead decisions %lld mean %.1f ms slowest %.1f ms out of time %lld play-outs "
        "%.1f a decision; %lld more with nothing to weigh\n",
        stats.decisions, 1000.0 * stats.totalSeconds / decisions, 1000.0 * stats.slowestSeconds,
        stats.timedOut, double(stats.playOuts) / decisions, stats.withoutChoice);
}

}  // namespace mt::app
