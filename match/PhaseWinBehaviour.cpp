#include "match/PhaseWinBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "frontend/AudioManagerBehaviour.h"
#include "match/PhaseNextPlayerBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseWinBehaviour::onCreate() {
    _audioManager = scene().findComponent<AudioManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _map = scene().findComponent<MapBehaviour>();
    _rollDice = scene().findComponent<PhaseRollDiceBehaviour>();
    _nextPlayer = scene().findComponent<PhaseNextPlayerBehaviour>();
}

}  // namespace mt
