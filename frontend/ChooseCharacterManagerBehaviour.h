#pragma once
// The seats of character selection: who sits where, who is a computer player, which character
// each plays at which level, and the hand-over of all of it to the match set-up.

#include <array>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/MatchSetup.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt {

class ChooseCharacterManagerBehaviour : public platform::Component {
public:
    // The characters handed to the match, by type: entry t is the character of type t.
    std::vector<CharacterChoice> _characterTemplates;
    // Number of people choosing (1-4); they take seats 0 to userCount - 1. Kept in the run.
    static int& userCount();
    int playerId = 0;
    std::array<std::string, MAX_PLAYER> playerName{};
    std::array<bool, MAX_PLAYER> playerIsBot{};
    std::array<int, MAX_PLAYER> characterType{};
    std::array<int, MAX_PLAYER> characterLevel{};
    std::array<bool, MAX_PLAYER> isReady{};
    // Each computer seat's strength in free play; the campaign always plays Normal.
    std::array<AILevel, MAX_PLAYER> aiLevel{AILevel::Normal, AILevel::Normal, AILevel::Normal,
                                            AILevel::Normal};
    bool canPlay = false;

    // Every seat unnamed, a computer player, without a character, not ready; the strengths as
    // the profile last had them.
    void onCreate() override;
    // Follows the seats' readiness; once all four are ready the match gets their characters.
    void onUpdate() override;

    // Hands names, computer flags, the owner's seat, characters and levels to the match set-up.
    void LoadingScene();
    // All four seats are ready.
    void CheckCanPlay();
    // While all are ready: the match set-up gets each seat's template and level.
    void HandleLoadingCharacterType();

    bool GetCanPlay() const { return canPlay; }
    bool GetIsReady(int id) const { return isReady.at(std::size_t(id)); }
    const std::string& GetPlayerName(int id) const { return playerName.at(std::size_t(id)); }
    bool GetPlayerIsBot(int id) const { return playerIsBot.at(std::size_t(id)); }
    int GetCharacterType(int id) const { return characterType.at(std::size_t(id)); }
    int GetCharacterLevel(int id) const { return characterLevel.at(std::size_t(id)); }
    void SetPlayerName(int id, const std::string& name) { playerName.at(std::size_t(id)) = name; }
    void SetPlayerIsBot(int id, bool bot) { playerIsBot.at(std::size_t(id)) = bot; }
    void SetIsReady(int id, bool ready) { isReady.at(std::size_t(id)) = ready; }
    AILevel GetAILevel(int id) const { return aiLevel.at(std::size_t(id)); }
    // The seat's strength changes to the next one (Easy, Normal, Hard, Easy ...), remembered in
    // the profile.
    void CycleAILevel(int id);
    // Sets both the seat's character type and its level.
    void SetCharacterType(int id, int type, int level);

private:
    bool handedOver_ = false;
};

}  // namespace mt
