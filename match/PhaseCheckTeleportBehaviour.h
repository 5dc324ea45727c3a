#pragma once
// The tile effects: ladders, snakes, regroup and trap tiles, one effect per pass.

#include <array>
#include <string>
#include <vector>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class MapBehaviour;
class PhaseCheckTeleportMoveBehaviour;
class CharacterBehaviour;

// Picks the first tile effect among the four seats and sets it going; none left: knock-outs.
class PhaseCheckTeleportBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseCheckTeleportMoveBehaviour* _checkTeleportMove = nullptr;
    std::vector<CharacterBehaviour*> target;
    std::string ladderText = "Yeay!";
    std::string snakeText = "Oh No!";
    std::string regroupText = "Regroup!";
    std::string trapText = "It's a Trap!";
    std::array<bool, MAX_PLAYER> hasMoved{};

    // Finds the root, the seats, the screen, the board and the glide phase.
    void onCreate() override;
    // Looks at the seats in order and starts the first effect found.
    void onActivate() override;

    // A seat's walk ended (true) or its piece set off a regroup or trap (false).
    void SetHasMoved(int playerId, bool cond);
    bool GetHasMoved(int playerId) const;
    // The pieces about to glide up play the ladder reaction.
    void LadderAnimation();
    MT_OPERATION(PhaseCheckTeleportBehaviour, LadderAnimation);
    // The piece about to slide down plays the snake reaction.
    void SnakeAnimation();
    MT_OPERATION(PhaseCheckTeleportBehaviour, SnakeAnimation);
    // Goes on to the glide.
    void CheckTeleportMovePhase();
    MT_OPERATION(PhaseCheckTeleportBehaviour, CheckTeleportMovePhase);
    // Goes on to the knock-out check.
    void CheckKOPhase();
    MT_OPERATION(PhaseCheckTeleportBehaviour, CheckKOPhase);

private:
    // Announces the effect and schedules its animation and the glide.
    void StartGlide(const CharacterBehaviour& piece, const std::string& title,
                    const std::string& desc,
                    const platform::Operation<PhaseCheckTeleportBehaviour>& animationCall);
    float NotificationDelay() const;
};

}  // namespace mt
