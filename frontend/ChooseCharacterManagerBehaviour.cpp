/*
 * Holds the seats while characters are being chosen and passes them to the match set-up. Each
 * update recomputes whether all seats are ready and, on the change to ready, hands over characters
 * and levels. Names, computer flags, the owner's seat and strengths follow only in LoadingScene,
 * which has to run before the match is loaded.
 */
#include "frontend/ChooseCharacterManagerBehaviour.h"

#include "core/RunState.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// The class-wide fields, kept in the run.
struct Choosers {
    int userCount = 1;
};

}  // namespace

int& ChooseCharacterManagerBehaviour::userCount() {
    return RunState::Current().part<Choosers>().userCount;
}

void ChooseCharacterManagerBehaviour::onCreate() {
    playerName.fill("");
    playerIsBot.fill(true);
    // Type -1 fails the range check at hand-over, so a seat without a choice passes on an empty
    // one.
    characterType.fill(-1);
    characterLevel.fill(0);
    isReady.fill(false);
    for (std::size_t s = 0; s < aiLevel.size(); ++s)
        aiLevel[s] = AILevelFromInt(profile().settings_cpu_level[s]);
    canPlay = false;
}

// The remainder wraps the last strength back to the first. An id outside the seats throws at the
// first line, before the profile is touched.
void ChooseCharacterManagerBehaviour::CycleAILevel(int id) {
    AILevel& level = aiLevel.at(std::size_t(id));
    level = AILevelFromInt((int(level) + 1) % AI_LEVEL_COUNT);
    profile().settings_cpu_level[std::size_t(id)] = int(level);
    profile().SaveCpuLevelData();
}

void ChooseCharacterManagerBehaviour::onUpdate() {
    CheckCanPlay();
    HandleLoadingCharacterType();
}

void ChooseCharacterManagerBehaviour::CheckCanPlay() {
    const bool all = isReady[0] && isReady[1] && isReady[2] && isReady[3];
    // A change in either direction clears the mark, so seats that become ready again are handed
    // over again.
    if (all != canPlay) handedOver_ = false;
    canPlay = all;
}

// The seats cannot change once all are ready, so one hand-over per change is enough.
void ChooseCharacterManagerBehaviour::HandleLoadingCharacterType() {
    if (!canPlay || handedOver_) return;
    std::array<CharacterChoice, MAX_PLAYER> templates;
    for (int s = 0; s < MAX_PLAYER; ++s) {
        const int type = characterType[std::size_t(s)];
        if (type >= 0 && std::size_t(type) < _characterTemplates.size())
            templates[std::size_t(s)] = _characterTemplates[std::size_t(type)];
    }
    LoadingScreenBehaviour::SetInitialCharacter(templates);
    LoadingScreenBehaviour::SetInitialCharacterLevel(characterLevel);
    handedOver_ = true;
}

void ChooseCharacterManagerBehaviour::LoadingScene() {
    CheckCanPlay();
    // Forces a fresh hand-over, since a type or level set after the automatic one would otherwise
    // not reach the match. If a seat is not ready, the characters are still held back.
    handedOver_ = false;
    HandleLoadingCharacterType();
    LoadingScreenBehaviour::SetPlayerName(playerName);
    LoadingScreenBehaviour::SetPlayerIsBot(playerIsBot);
    LoadingScreenBehaviour::SetPlayerIdTurn(playerId);
    // People's seats and every campaign seat play by the game's own rules.
    for (std::size_t s = 0; s < aiLevel.size(); ++s)
        setup().aiLevel[s] = playerIsBot[s] && !setup().isCampaign ? aiLevel[s] : AILevel::Normal;
}

void ChooseCharacterManagerBehaviour::SetCharacterType(int id, int type, int level) {
    characterType.at(std::size_t(id)) = type;
    characterLevel.at(std::size_t(id)) = level;
}

}  // namespace mt
