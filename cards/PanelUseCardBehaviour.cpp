#include "cards/PanelUseCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelUseCardBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCard = scene().findComponent<PhaseUseCardBehaviour>();
    _animator = object().getComponent<platform::Animator>();
    _speedController = scene().findComponent<GameplaySpeedController>();
    _rollDiceButton = object().findChild("Roll Dice Button");
    _pauseButton = object().findChild("Pause Button");
    _gameSpeedButton = object().findChild("Game Speed Button");
    _deckDetailButton = object().findChild("Deck Detail Button");
}

void PanelUseCardBehaviour::onActivate() {
    const bool human = PanelBehaviour::userCanInput;
    for (platform::Object* b :
         {_rollDiceButton, _pauseButton, _gameSpeedButton, _deckDetailButton}) {
        if (b) b->setActive(human);
    }
    if (_animator) _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
}

void PanelUseCardBehaviour::RollDiceButton() {
    if (_useCard) _useCard->RollDicePhase();
}

void PanelUseCardBehaviour::ChangeGameSpeedButton() {
    if (_speedController) _speedController->ChangeGameSpeed();
    if (_animator) _animator->setInteger("timeScale", GameplaySpeedController::GetGameSpeed());
}

}  // namespace mt
