/*
 * Copies the static fields a play-out can overwrite when the scope opens and writes them back when
 * it closes, so a look-ahead can play a match in the same process as the real one. Keep takes its
 * copies first; the context is then built with no store or services behind it. Scopes that overlap
 * must close in the reverse order of opening, or an older copy is overwritten by a newer one.
 */
#include "app/PlayOutScope.h"

#include "cards/CardPlanner.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"

namespace mt::app {

// A further static field that a play-out changes needs three things: a member, a copy here and a
// line in the destructor.
PlayOutScope::Keep::Keep()
    : isCampaign(MatchSetup::isCampaign),
      playerIdTurn(MatchSetup::playerIdTurn),
      aiDifficulty(MatchSetup::aiDifficulty),
      initialGameSpeed(MatchSetup::initialGameSpeed),
      aiLevel(MatchSetup::aiLevel),
      playerName(MatchSetup::playerName),
      playerIsBot(MatchSetup::playerIsBot),
      initialCharacter(MatchSetup::initialCharacter),
      initialCharacterLevel(MatchSetup::initialCharacterLevel),
      initialCharacterData(MatchSetup::initialCharacterData),
      playerOrder(ResultScreenBehaviour::playerOrder),
      gamePerfectCount(ResultScreenBehaviour::gamePerfectCount),
      mapRewardCoin(ResultScreenBehaviour::mapRewardCoin),
      currentRepeatGame(ResultScreenBehaviour::currentRepeatGame),
      gameSpeed(GameplaySpeedController::gameSpeed),
      userCanInput(PanelBehaviour::userCanInput),
      changeScene(LoadingScreenBehaviour::changeScene),
      skipStoryline(LoadingScreenBehaviour::skipStoryline),
      multiplayerPlayCount(ProfileData::achievement_multiplayer_play_count),
      planner(CardPlanner::Bound()) {
    // The planner was saved by the last initialiser, before this clears it; in the other order
    // null would be saved and put back.
    CardPlanner::Bind(nullptr);
}

PlayOutScope::Keep::~Keep() {
    MatchSetup::isCampaign = isCampaign;
    MatchSetup::playerIdTurn = playerIdTurn;
    MatchSetup::aiDifficulty = aiDifficulty;
    MatchSetup::initialGameSpeed = initialGameSpeed;
    MatchSetup::aiLevel = aiLevel;
    MatchSetup::playerName = playerName;
    MatchSetup::playerIsBot = playerIsBot;
    MatchSetup::initialCharacter = initialCharacter;
    MatchSetup::initialCharacterLevel = initialCharacterLevel;
    MatchSetup::initialCharacterData = initialCharacterData;
    ResultScreenBehaviour::playerOrder = playerOrder;
    ResultScreenBehaviour::gamePerfectCount = gamePerfectCount;
    ResultScreenBehaviour::mapRewardCoin = mapRewardCoin;
    ResultScreenBehaviour::currentRepeatGame = currentRepeatGame;
    GameplaySpeedController::gameSpeed = gameSpeed;
    PanelBehaviour::userCanInput = userCanInput;
    LoadingScreenBehaviour::changeScene = changeScene;
    LoadingScreenBehaviour::skipStoryline = skipStoryline;
    ProfileData::achievement_multiplayer_play_count = multiplayerPlayCount;
    // Only the pointer was kept, so the planner must outlive the scope. If none was bound, null
    // goes back.
    CardPlanner::Bind(static_cast<CardPlanner*>(planner));
}

// The two lambdas accept lines and drop them.
PlayOutScope::PlayOutScope()
    : context_(
          nullptr, nullptr, [](const std::string&) {}, [](const std::string&) {}) {}

PlayOutScope::~PlayOutScope() = default;

}  // namespace mt::app
