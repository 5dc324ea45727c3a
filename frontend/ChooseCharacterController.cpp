/*
 * Prepares the seats for character selection and fills the computer ones. Activation makes the
 * first seats people and refills the list of free types; each update then checks whether the last
 * person is ready. Once that happens, the computer seats are named, marked ready and dealt types
 * from the list, a single time. The manager holds the seat data, and this component changes it
 * through the manager's setters.
 */
#include "frontend/ChooseCharacterController.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "core/MatchSetup.h"
#include "core/TextFill.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "progression/ProfileData.h"

namespace mt {

void ChooseCharacterController::onCreate() {
    _manager = &requireComponent<ChooseCharacterManagerBehaviour>();
    _carousel = &requireComponent<SwipeToChangeObjectBehaviour>();
    availableCharacterType.clear();
}

void ChooseCharacterController::onActivate() {
    _manager->playerId = 0;
    // Clamped because the count is a plain number kept in the run, and it is used below to index
    // seats.
    const int people = std::clamp(ChooseCharacterManagerBehaviour::userCount(), 1, MAX_PLAYER);
    for (int s = 0; s < people; ++s) {
        _manager->SetPlayerName(s, FillIn(playerNameStr, {{"n", std::to_string(s + 1)}}));
        _manager->SetPlayerIsBot(s, false);
    }
    // Switched on again, the list starts afresh rather than holding every type twice.
    availableCharacterType.clear();
    for (int t = 0; t < CAMPAIGN_AI_CHARACTER_AVAILABLE; ++t) availableCharacterType.push_back(t);
}

void ChooseCharacterController::onUpdate() {
    HandleAIController();
}

void ChooseCharacterController::HandleAIController() {
    if (hasGenerated) return;
    const int people = std::clamp(ChooseCharacterManagerBehaviour::userCount(), 1, MAX_PLAYER);
    // People choose in seat order, so the last seat's readiness stands for all of them: with two
    // people, seat 1 is tested.
    if (!_manager->GetIsReady(people - 1)) return;
    hasGenerated = true;
    // The people's choices first, so no computer seat takes a character a later person chose.
    for (int s = 0; s < people; ++s) {
        std::erase(availableCharacterType, _manager->GetCharacterType(s));
    }
    // Say two people took types 1 and 3: the list is {0, 2}. Seat 2 draws r = 1 and gets type 2,
    // leaving {0} for seat 3.
    for (int s = 0; s < MAX_PLAYER; ++s) {
        if (!_manager->GetPlayerIsBot(s)) continue;
        _manager->SetPlayerName(s, FillIn(cpuNameStr, {{"n", std::to_string(s + 1)}}));
        _manager->SetPlayerIsBot(s, true);
        _manager->SetIsReady(s, true);
        if (availableCharacterType.empty()) continue;
        const int r = engine().random().Range(0, int(availableCharacterType.size()));
        const int c = availableCharacterType[std::size_t(r)];
        const int level = setup().isCampaign ? 0 : profile().character_level[std::size_t(c)];
        _manager->SetCharacterType(s, c, level);
        // The carousel's slides are indexed by type, so the shown character is brought to the same
        // level as the seat's.
        if (std::size_t(c) < _carousel->_slide.size()) {
            if (auto* character =
                    _carousel->_slide[std::size_t(c)]->getComponent<CharacterBehaviour>())
                character->ChangeCharacterLevel(level);
        }
        availableCharacterType.erase(availableCharacterType.begin() + r);
    }
}

}  // namespace mt
