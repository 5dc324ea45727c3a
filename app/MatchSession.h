#pragma once
// The matches of one run, recorded: every match scene that loads starts a record (its seed drawn
// here and given to the game's numbers, so nothing drawn before the match shifts it), which is
// saved in the profile database as the match goes (at every frame with a phase change, and
// every second in between) and, with --record, to a file. The newest unfinished record is the
// saved match: continuing it replays it without drawing to its last frame, then the match goes
// on as it was. It is the SavedMatches the screens ask.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/RecordFile.h"
#include "content/ContentTypes.h"
#include "core/GameplayPhase.h"
#include "core/MatchRecorder.h"
#include "core/SavedMatches.h"

namespace mt::platform {
class Engine;
class JournalWriter;
class RecordJournal;
class Scene;
class SqlitePreferenceStore;
struct InputEvent;
}  // namespace mt::platform

namespace mt {
class GameplayManagerBehaviour;
}

namespace mt::app {

// The profile table the match records are kept in.
inline constexpr const char* kMatchRecordTable = "match_records";
// Finished (or abandoned) records kept for watching again.
inline constexpr int kKeptFinishedRecords = 5;

struct SessionOptions {
    std::string gameVersion;
    std::string contentHash;
    // The first match's seed, the later ones following from it; none: a fresh seed per match.
    std::optional<std::uint64_t> firstSeed;
    // Each match's record is also written here (--record); empty: no file.
    std::string recordFile;
    // Where the pause panel's export writes.
    std::string exportDir;
    // The profile whose database keeps the records; null: nothing is saved.
    platform::SqlitePreferenceStore* profile = nullptr;
};

class MatchSession : public SavedMatches {
public:
    // Listens to the engine and binds itself as the SavedMatches; the engine and the content
    // must outlive it.
    MatchSession(platform::Engine& engine, const content::GameContent& content,
                 SessionOptions options);
    ~MatchSession() override;
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    bool CanContinue() override;
    bool ContinueIsCampaign() override;
    std::string ContinueRefusal() override;
    void Continue() override { continueRequested_ = true; }
    std::string ExportCurrent() override;

    // Between frames: carries out a continue asked for during the last one (from the menu or
    // the window's --continue), which then goes on with nothing held (ReleaseHeld).
    void BeforeFrame();
    // Continues the newest unfinished match now (between frames). False, with a line for the
    // player in `error`, when there is none or it cannot be played; the record is then kept.
    bool ContinueNow(std::string& error);
    // The next match starts from this seed (an online match: the host's), the ones after it
    // following from it.
    void SeedNextMatch(std::uint64_t seed) {
        seedChain_ = seed;
        firstSeedUsed_ = false;
    }
    // Saves what is not saved yet (between frames, the match scene still loaded).
    void Flush();
    // Waits for the writer thread to write what was handed to it (done before the journal is
    // read or changed here); true when every piece of the match is in the profile.
    bool SettleWrites();
    // Lets go of the pointer and the touches the continued match's record held when it was
    // left: the hands that held them are gone. Fed as inputs, so the record keeps the release.
    void ReleaseHeld();

    // The record of the match being played, or of the last one.
    const MatchRecorder& Recorder() const { return recorder_; }
    // A record is being written.
    bool Recording() const { return recorder_.Recording(); }
    // Frames replayed and seconds taken by the last continue.
    long long ContinuedFrames() const { return continuedFrames_; }
    double ContinueSeconds() const { return continueSeconds_; }
    // The last problem saving the record, for the log; "" when there was none.
    const std::string& SaveProblem() const { return saveProblem_; }
    // Why the --record file could not be written, one line; "" while it could. Nothing more is
    // written to it after.
    const std::string& RecordFileProblem() const { return recordFile_.Problem(); }

private:
    struct Saved {
        bool known = false;
        std::int64_t id = 0;
        bool canContinue = false;
        bool campaign = false;
        std::string refusal;
    };

    void OnSceneBuilding(platform::Scene& scene);
    void OnStep(double realSeconds);
    void OnInput(const platform::InputEvent& event);
    void BeginMatch(int mapIndex);
    void EndMatch();
    // Notes the phase the match is in now (a won match's record is finished); true when it
    // changed since the last look.
    bool NotePhase();
    void Checkpoint();

    void WriteFile(bool whole);
    std::uint64_t NextSeed();
    const Saved& LookAtSaved();
    // The newest unfinished record; nullopt with `error` when there is none or it is unreadable.
    std::optional<MatchRecord> LoadSaved(std::int64_t& id, std::string& error);

    platform::Engine& engine_;
    const content::GameContent& content_;
    SessionOptions options_;
    std::unique_ptr<platform::RecordJournal> journal_;
    // Writes the pieces of the match being played; null when the journal is written here.
    std::unique_ptr<platform::JournalWriter> writer_;
    MatchRecorder recorder_;
    std::int64_t entry_ = 0;
    // Body lines a failed save could not write yet.
    std::string unsaved_;
    bool entryFinished_ = false;
    RecordFileWriter recordFile_;
    platform::Scene* matchScene_ = nullptr;
    GameplayManagerBehaviour* manager_ = nullptr;
    GameplayPhase lastPhase_ = GameplayPhase::Win;
    bool phaseKnown_ = false;
    int framesSinceSave_ = 0;
    bool replaying_ = false;
    bool continueRequested_ = false;
    std::optional<std::uint64_t> seedChain_;
    bool firstSeedUsed_ = false;
    Saved saved_;
    long long continuedFrames_ = 0;
    double continueSeconds_ = 0.0;
    std::string saveProblem_;
};

}  // namespace mt::app
