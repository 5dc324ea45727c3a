#include "app/MatchSession.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/RecordPlayer.h"
#include "core/UserMessages.h"
#include "frontend/SceneNames.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/FrameTicks.h"
#include "platform/HushedAudio.h"
#include "platform/JournalWriter.h"
#include "platform/RecordJournal.h"
#include "platform/Scene.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TimeStamp.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"

namespace mt::app {

namespace {

// Frames between saves while no phase changes (a second at 60 frames a second).
constexpr int kFramesBetweenSaves = 60;

// Turns one seed into the next by mixing its bits with wrapping unsigned arithmetic, so a given
// input gives the same result on every run.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

MatchSession::MatchSession(platform::Engine& engine, const content::GameContent& content,
                           SessionOptions options)
    : engine_(engine), content_(content), options_(std::move(options)) {
    seedChain_ = options_.firstSeed;
    if (options_.profile && options_.profile->handle()) {
        journal_ = std::make_unique<platform::RecordJournal>(*options_.profile, kMatchRecordTable);
        if (!journal_->available()) saveProblem_ = journal_->lastError();
#ifndef __EMSCRIPTEN__
        // The pieces of a match are written beside the game, on the writer's own thread (not in
        // a page, which the game leaves without tearing down: there every save is written at
        // once). A kill in the middle of one of its commits leaves the file's journal behind:
        // the next opening for writing (the next start) rolls that piece back, the ones before
        // it stay.
        if (journal_->available()) {
            writer_ = std::make_unique<platform::JournalWriter>(options_.profile->path(),
                                                                kMatchRecordTable);
            if (!writer_->available()) writer_.reset();
        }
#endif
    }
    engine_.setSceneListener([this](platform::Scene& s) { OnSceneBuilding(s); });
    engine_.setStepListener([this](double seconds) { OnStep(seconds); });
    engine_.input().setListener([this](const platform::InputEvent& e) { OnInput(e); });
    SavedMatches::Bind(this);
}

MatchSession::~MatchSession() {
    if (SavedMatches::Bound() == this) SavedMatches::Bind(nullptr);
    engine_.setSceneListener({});
    engine_.setStepListener({});
    engine_.input().setListener({});
    EndMatch();
    recordFile_.Close();
}

// Without a first seed, each call draws 64 fresh bits from two 32-bit halves. With one, the first
// call returns it unchanged and later calls mix the previous seed: 7 gives 7, then SplitMix(7),
// then SplitMix of that.
std::uint64_t MatchSession::NextSeed() {
    if (!seedChain_) {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ std::uint64_t(device());
    }
    if (firstSeedUsed_) seedChain_ = SplitMix(*seedChain_);
    firstSeedUsed_ = true;
    return *seedChain_;
}

void MatchSession::OnSceneBuilding(platform::Scene& scene) {
    // A match whose scene gives way before it is won was left (the pause panel's Leave throws
    // it away): it is not offered to continue. A window closed mid-match keeps it open.
    // (The old scene is gone by now: the phase it was in was noted at its last frame.)
    if (!replaying_ && recorder_.Recording()) {
        manager_ = nullptr;
        const bool won = recorder_.Record().finishedFrame > 0;
        const std::int64_t left = won ? 0 : entry_;
        EndMatch();
        if (left != 0 && journal_ && SettleWrites()) {
            const std::int64_t id = left == platform::JournalWriter::kOpenedEntry && writer_
                                        ? writer_->openedEntry()
                                        : left;
            if (id > 0) journal_->setState(id, platform::RecordJournal::State::Abandoned);
        }
    }
    EndMatch();
    const int map = scenes::MapIndexOfScene(content_, scene.name());
    if (map < 0) return;
    matchScene_ = &scene;
    BeginMatch(map);
}

void MatchSession::BeginMatch(int mapIndex) {
    MatchRecord header = scenes::RecordHeaderFromSetup(content_, mapIndex);
    header.gameVersion = options_.gameVersion;
    header.contentHash = options_.contentHash;
    header.seed = NextSeed();
    engine_.random().setSeed(header.seed);
    recorder_.Begin(engine_, std::move(header));
    manager_ = nullptr;
    phaseKnown_ = false;
    framesSinceSave_ = 0;
    entryFinished_ = false;
    entry_ = 0;
    unsaved_.clear();
    saved_ = {};
    if (writer_) {
        // A new match: an unfinished one before it is given up (kept a while for watching). The
        // writer does it in order with the pieces, so the match's first frame does not wait for
        // the disk (three commits, each synced).
        writer_->begin(FormatRecordHeader(recorder_.Record()), kKeptFinishedRecords);
        entry_ = platform::JournalWriter::kOpenedEntry;
    } else if (journal_ && journal_->available()) {
        SettleWrites();
        // A new match: an unfinished one before it is given up (kept a while for watching).
        journal_->abandonOpen();
        entry_ = journal_->open(FormatRecordHeader(recorder_.Record()));
        journal_->trimClosed(kKeptFinishedRecords);
        if (entry_ == 0) saveProblem_ = journal_->lastError();
    }
    WriteFile(true);
}

// Saves the rest of the record before the recorder stops. Checkpoint works from recorded data
// alone and does not touch the scene pointers, which are dropped here along with the cached answer
// about a saved match.
void MatchSession::EndMatch() {
    if (!recorder_.Recording()) return;
    Checkpoint();
    recorder_.Stop();
    matchScene_ = nullptr;
    manager_ = nullptr;
    saved_ = {};
}

void MatchSession::OnInput(const platform::InputEvent& event) {
    if (!replaying_) recorder_.Input(event);
}

// Runs before the recorder takes in the new step, so a checkpoint here ends with the frame before.
// NotePhase has its own statement so that it runs on every step, even when the frame count already
// calls for a save.
void MatchSession::OnStep(double realSeconds) {
    if (replaying_ || !recorder_.Recording()) return;
    // The state after the frame before this one.
    bool save = ++framesSinceSave_ >= kFramesBetweenSaves;
    if (NotePhase()) save = true;
    if (save) Checkpoint();
    recorder_.Step(realSeconds);
}

// Finds the manager on first need and keeps the pointer until the match changes. The first
// successful look counts as a change, so a new or continued match gets a checkpoint early; a look
// that shows Win also marks the record finished.
bool MatchSession::NotePhase() {
    if (!manager_ && matchScene_) manager_ = matchScene_->findComponent<GameplayManagerBehaviour>();
    if (!manager_) return false;
    const GameplayPhase phase = manager_->GetCurrentPhase();
    if (phaseKnown_ && phase == lastPhase_) return false;
    if (phase == GameplayPhase::Win) recorder_.Finished();
    lastPhase_ = phase;
    phaseKnown_ = true;
    return true;
}

void MatchSession::Checkpoint() {
    framesSinceSave_ = 0;
    if (!recorder_.HasUntakenBody() && unsaved_.empty()) return;
    const std::string body = recorder_.TakeBody();
    if (writer_ && entry_ != 0) {
        // The writer keeps what it could not write for the next piece, as below.
        writer_->append(entry_, body);
        if (std::string problem = writer_->takeProblem(); !problem.empty()) saveProblem_ = problem;
        if (recordFile_.IsOpen()) recordFile_.Write(body);
        if (!entryFinished_ && recorder_.Record().finishedFrame > 0) {
            writer_->finish(entry_, kKeptFinishedRecords);
            entryFinished_ = true;
        }
        return;
    }
    // What a failed save could not write goes first in the next, so the saved body never has
    // a gap (a gap would replay as another match).
    unsaved_ += body;
    if (entry_ != 0) {
        if (journal_->append(entry_, unsaved_)) {
            unsaved_.clear();
        } else {
            saveProblem_ = journal_->lastError();
        }
    } else {
        unsaved_.clear();
    }
    if (recordFile_.IsOpen()) recordFile_.Write(body);
    if (entry_ != 0 && unsaved_.empty() && !entryFinished_ &&
        recorder_.Record().finishedFrame > 0) {
        entryFinished_ = journal_->setState(entry_, platform::RecordJournal::State::Finished);
        journal_->trimClosed(kKeptFinishedRecords);
    }
}

void MatchSession::WriteFile(bool whole) {
    // A file that failed once is not tried again: the run ends with its problem.
    if (options_.recordFile.empty() || !recordFile_.Problem().empty()) return;
    if (!recordFile_.Open(options_.recordFile)) return;
    const MatchRecord& r = recorder_.Record();
    std::string text = FormatRecordHeader(r);
    if (whole) text += FormatRecordBody(r);
    recordFile_.Write(text);
}

void MatchSession::Flush() {
    if (!recorder_.Recording()) return;
    // A run may stop on the very frame the match was won.
    NotePhase();
    Checkpoint();
}

std::string MatchSession::ExportCurrent() {
    if (!recorder_.Recording()) return "No match is being recorded.";
    std::error_code ec;
    const std::filesystem::path dir = options_.exportDir.empty()
                                          ? std::filesystem::path(".")
                                          : std::filesystem::path(options_.exportDir);
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / ("match-" + platform::LocalTimeStamp() + ".mtrec");
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) return "The record could not be saved in " + dir.string() + ".";
    const std::string text = FormatRecord(recorder_.Record());
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Buffered text may fail to reach the disk only at closing, so that result counts too. Closing
    // comes first in the test, so the file is closed even after a short write.
    if (std::fclose(out) != 0 || !ok)
        return "The record could not be saved in " + dir.string() + ".";
    return "Record saved: " + file.string();
}

bool MatchSession::SettleWrites() {
    if (!writer_) return unsaved_.empty();
    const bool all = writer_->flush();
    if (std::string problem = writer_->takeProblem(); !problem.empty()) saveProblem_ = problem;
    return all;
}

std::optional<MatchRecord> MatchSession::LoadSaved(std::int64_t& id, std::string& error) {
    SettleWrites();
    if (!journal_ || !journal_->available()) {
        error = "There is no saved match.";
        return std::nullopt;
    }
    auto entry = journal_->latestOpen();
    if (!entry) {
        error = "There is no saved match.";
        return std::nullopt;
    }
    id = entry->id;
    auto body = journal_->body(entry->id);
    std::string why;
    auto record = body ? ParseRecord(entry->header + *body, why) : std::nullopt;
    if (!record) {
        error = "The saved match cannot be read (" + (body ? why : journal_->lastError()) +
                "). It is kept until you start a new match.";
        return std::nullopt;
    }
    return record;
}

const MatchSession::Saved& MatchSession::LookAtSaved() {
    if (saved_.known) return saved_;
    saved_ = {};
    saved_.known = true;
    if (recorder_.Recording() || !journal_ || !journal_->available()) return saved_;
    std::string error;
    auto record = LoadSaved(saved_.id, error);
    if (!record) {
        // No saved match says nothing; an unreadable one is told.
        if (saved_.id != 0) saved_.refusal = error;
        return saved_;
    }
    if (record->finishedFrame > 0) return saved_;
    saved_.refusal = RecordRefusal(*record, options_.gameVersion, options_.contentHash);
    if (saved_.refusal.empty()) saved_.refusal = scenes::RecordSetupRefusal(content_, *record);
    if (!saved_.refusal.empty()) {
        saved_.refusal += " It is kept until you start a new match.";
        return saved_;
    }
    saved_.canContinue = true;
    saved_.campaign = record->isCampaign;
    return saved_;
}

bool MatchSession::CanContinue() {
    return LookAtSaved().canContinue;
}

bool MatchSession::ContinueIsCampaign() {
    return LookAtSaved().canContinue && LookAtSaved().campaign;
}

std::string MatchSession::ContinueRefusal() {
    return LookAtSaved().refusal;
}

void MatchSession::BeforeFrame() {
    if (!continueRequested_) return;
    continueRequested_ = false;
    std::string error;
    if (!ContinueNow(error)) {
        UserMessages::Show(error);
        return;
    }
    ReleaseHeld();
}

void MatchSession::ReleaseHeld() {
    const platform::Input::State held = engine_.input().state();
    if (held.held) engine_.input().feedPointerUp(held.position);
    if (!held.touches.empty()) engine_.input().feedTouches({});
}

bool MatchSession::ContinueNow(std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    std::int64_t id = 0;
    auto loaded = LoadSaved(id, error);
    if (!loaded) return false;
    MatchRecord record = std::move(*loaded);
    if (record.finishedFrame > 0) {
        error = "The saved match is over.";
        return false;
    }
    std::string refusal = RecordRefusal(record, options_.gameVersion, options_.contentHash);
    if (!refusal.empty()) {
        error = refusal + " It is kept until you start a new match.";
        return false;
    }
    if (!scenes::ApplyRecordSetup(content_, record, error)) {
        error += " It is kept until you start a new match.";
        return false;
    }
    // Inputs fed for a frame that never ran are not part of the match.
    record.truncate(record.frames());

    EndMatch();
    replaying_ = true;
    {
        // The replayed part happened already: the profile and the achievements heard of it, and
        // the player was told what it had to say. The match log goes on as it was (a trace of a
        // continued match is the whole match's).
        GameContext quiet(nullptr, nullptr, {}, [](const std::string&) {});
        auto real = engine_.swapAudio(std::make_unique<platform::NullAudio>());
        engine_.swapAudio(std::make_unique<platform::HushedAudio>(std::move(real)));
        RecordPlayer player(engine_, record);
        try {
            player.Start(scenes::GameplaySceneName(content_.maps[std::size_t(record.mapIndex)]));
            while (player.StepFrame()) {
            }
        } catch (...) {
            auto gate = engine_.swapAudio(std::make_unique<platform::NullAudio>());
            engine_.swapAudio(static_cast<platform::HushedAudio&>(*gate).release());
            replaying_ = false;
            throw;
        }
        auto gate = engine_.swapAudio(std::make_unique<platform::NullAudio>());
        engine_.swapAudio(static_cast<platform::HushedAudio&>(*gate).release());
    }
    profile().LoadAllData();
    replaying_ = false;
    if (!engine_.scene() || !engine_.scene()->findComponent<GameplayManagerBehaviour>()) {
        // The record ends after its match was left (kept so by an older game): there is nothing
        // to go on with, and it is not offered again.
        SettleWrites();
        if (journal_) journal_->setState(id, platform::RecordJournal::State::Abandoned);
        saved_ = {};
        error = "That match had been left, so it cannot be continued.";
        engine_.loadSceneNow(std::string(SceneNames::MENU));
        return false;
    }

    matchScene_ = engine_.scene();
    manager_ = nullptr;
    phaseKnown_ = false;
    framesSinceSave_ = 0;
    entry_ = id;
    entryFinished_ = false;
    unsaved_.clear();
    recorder_.Continue(engine_, std::move(record));
    SettleWrites();
    if (journal_ && !journal_->replaceBody(entry_, FormatRecordBody(recorder_.Record()))) {
        saveProblem_ = journal_->lastError();
    }
    WriteFile(true);
    saved_ = {};
    continuedFrames_ = recorder_.Record().frames();
    continueSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return true;
}

}  // namespace mt::app
