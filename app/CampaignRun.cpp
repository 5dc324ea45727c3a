#include "app/CampaignRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/UIResultScreenBehaviour.h"
#include "frontend/UIStorylineScreenBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "platform/Engine.h"
#include "platform/LocalGameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "progression/CharacterUpgrade.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"
#include "scenes/CampaignContent.h"

namespace mt::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// A match that has not ended after four hours of game time is going nowhere.
constexpr long long kMatchFrameLimit = 60LL * 60 * 60 * 4;
// Where a resting finger rushes the computer's turns: the middle of the board.
constexpr platform::Vec2 kBoardSpot{640.0f, 330.0f};
// Frames the person waits before each press on the win panel, as a reader would.
constexpr int kWinPanelPause = 90;
// The answer to the tutorial offered before the first map that goes on to the match.
constexpr const char* kStraightToMatch = "Storyline/Tutorial Confirmation/Panel/Match Button";

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The person's seat is played by the computer's own rules.
void PersonSeatByComputer() {
    auto bots = setup().playerIsBot;
    for (bool& bot : bots) bot = true;
    LoadingScreenBehaviour::SetPlayerIsBot(bots);
}

class CampaignDriver {
public:
    CampaignDriver(platform::Engine& engine, const content::GameContent& content)
        : engine_(engine), content_(content) {}

    int Run(std::optional<long long> frameLimit) {
        if (CampaignScreenBehaviour::IsCampaignComplete()) {
            std::printf(
                "campaign complete already: every map is won; start a new one in the menu\n");
            return 0;
        }
        if (!engine_.hasScene(SceneNames::LOADING) || !engine_.hasScene(SceneNames::RESULT)) {
            std::fprintf(stderr,
                         "marbletrail: this build has no loading or result scene to play "
                         "the campaign through\n");
            return 1;
        }
        CampaignScreenBehaviour stage;
        scenes::FillCampaign(stage, content_);
        CampaignScreenBehaviour::SetIsCampaign(true);
        // A new campaign is saved at map 0, with the seats the profile holds.
        if (profile().profile_campaign_lastMap == 0) stage.NewGameButton();
        stage.ContinueButton();
        PersonSeatByComputer();
        BeginStage();
        engine_.loadSceneNow(SceneNames::LOADING);

        for (long long frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
            engine_.step(kFrameSeconds);
            const std::string& name = engine_.scene()->name();
            if (name != sceneName_) Entered(name);
            if (done_) return Summary("complete", frame + 1);
            if (StartsWith(name, SceneNames::GAMEPLAY_PREFIX)) {
                if (++matchFrames_ > kMatchFrameLimit) {
                    std::printf("match %d map %d unfinished after %lld frames\n", matches_ + 1,
                                mapIndex_, matchFrames_);
                    return 3;
                }
                PressOnWinPanel();
            } else if (StartsWith(name, SceneNames::STORYLINE_PREFIX)) {
                SkipStoryline();
            }
        }
        return Summary("stopped", *frameLimit);
    }

private:
    void BeginStage() {
        mapIndex_ = profile().profile_campaign_lastMap;
        matchFrames_ = 0;
        winPanelFrames_ = 0;
    }

    void Entered(const std::string& name) {
        const bool wasMatch = StartsWith(sceneName_, SceneNames::GAMEPLAY_PREFIX);
        sceneName_ = name;
        if (wasMatch) engine_.input().feedPointerUp(kBoardSpot);
        manager_ = nullptr;
        winPanel_ = nullptr;
        if (StartsWith(name, SceneNames::GAMEPLAY_PREFIX)) {
            // Found once: the match's objects live as long as its scene.
            manager_ = engine_.scene()->findComponent<GameplayManagerBehaviour>();
            winPanel_ = engine_.scene()->findComponent<PanelWinBehaviour>();
            engine_.input().feedPointerDown(kBoardSpot);
        } else if (name == SceneNames::RESULT) {
            ReportAndGoOn();
        }
    }

    // The win panel waits for the person: once to show the places, once more to leave.
    void PressOnWinPanel() {
        if (!manager_ || manager_->GetCurrentPhase() != GameplayPhase::Win) return;
        // The finger that rushed the computers leaves the board first: a hold from before the
        // panel opened never moves it on.
        if (winPanelFrames_ == 0) engine_.input().feedPointerUp(kBoardSpot);
        if (++winPanelFrames_ % kWinPanelPause != 0) return;
        if (winPanel_ && winPanel_->isActiveAndEnabled()) winPanel_->NextButton();
    }

    // Skips it, and straight to the match when the tutorial is offered.
    void SkipStoryline() {
        platform::Scene& scene = *engine_.scene();
        platform::Object* straightOn = scene.find(kStraightToMatch);
        if (straightOn && straightOn->activeInHierarchy()) {
            straightOn->getComponent<platform::UiButton>()->click();
            return;
        }
        auto* story = scene.findComponent<UIStorylineScreenBehaviour>();
        if (story && story->isActiveAndEnabled()) story->SkipStorylineButton();
    }

    // One line for the match just ended; then the upgrades a player can afford, and on.
    void ReportAndGoOn() {
        platform::Scene& scene = *engine_.scene();
        auto* result = scene.findComponent<ResultScreenBehaviour>();
        auto* screen = scene.findComponent<UIResultScreenBehaviour>();
        if (!result || !screen) return;
        ++matches_;
        const int place = ResultScreenBehaviour::playerOrder();
        if (place == 0) ++won_;
        std::string unlocked = place == 0 ? "map " + std::to_string(mapIndex_) : "-";
        if (!result->GetNewCharacterUnlocked().empty())
            unlocked += ", " + result->GetNewCharacterUnlocked();
        const CharacterLevel* level = result->GetNewCharacterLevel();
        std::string bought;
        if (const SeatCharacter* h = screen->GetPlayerCharacter()) {
            while (CharacterUpgrade::CanBuyNextLevel(h->characterType, h->characterLevels)) {
                bought += (bought.empty() ? "" : ", ") +
                          CharacterUpgrade::NextLevel(h->characterType, h->characterLevels)
                              ->GetLevelItemName();
                screen->UpgradeButton();
            }
        }
        std::printf(
            "match %d map %d %s place %d coins %d (reward %d, perfect rolls %d) unlocked %s "
            "level %s bought %s balance %d\n",
            matches_, mapIndex_, content_.maps[std::size_t(mapIndex_)].mapName.c_str(), place + 1,
            result->GetTotalCoin(), result->GetRewardCoin(),
            ResultScreenBehaviour::gamePerfectCount(), unlocked.c_str(),
            level ? level->GetLevelItemName().c_str() : "-", bought.empty() ? "-" : bought.c_str(),
            profile().profile_coin);
        std::fflush(stdout);
        if (CampaignScreenBehaviour::IsCampaignComplete()) {
            done_ = true;
            return;
        }
        screen->NextStageButton();
        PersonSeatByComputer();
        BeginStage();
    }

    int Summary(const char* how, long long frames) {
        std::printf("campaign %s matches %d won %d lost %d next map %d coins %d frames %lld\n", how,
                    matches_, won_, matches_ - won_, profile().profile_campaign_lastMap,
                    profile().profile_coin, frames);
        std::fflush(stdout);
        return 0;
    }

    platform::Engine& engine_;
    const content::GameContent& content_;
    std::string sceneName_;
    int mapIndex_ = 0;
    int matches_ = 0;
    int won_ = 0;
    GameplayManagerBehaviour* manager_ = nullptr;
    PanelWinBehaviour* winPanel_ = nullptr;
    long long matchFrames_ = 0;
    int winPanelFrames_ = 0;
    bool done_ = false;
};

}  // namespace

int RunCampaign(platform::Engine& engine, const content::GameContent& content,
                const Options& options) {
    // Without a profile named on the command line the player's own is read, never written: the
    // run keeps its progress, and its achievements, in memory.
    platform::MemoryPreferenceStore scratch;
    platform::LocalGameServices scratchServices;
    std::optional<GameContext> scratchContext;
    if (options.profile.empty()) {
        scratchContext.emplace(&scratch, &scratchServices);
    }
    // The same seed plays the same campaign; without one, the engine's numbers as they stand.
    if (options.seed) engine.random().setSeed(*options.seed);
    return CampaignDriver(engine, content).Run(options.frames);
}

}  // namespace mt::app
