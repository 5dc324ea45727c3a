#include "battle/PanelBattleBehaviour.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"

namespace mt {

PanelBattleBehaviour::PanelBattleBehaviour() { registerOperation("ResetBattle", [this] { ResetBattle(); }); }

void PanelBattleBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _checkBattle_battle = scene().findComponent<PhaseCheckBattleBattleBehaviour>();
}

void PanelBattleBehaviour::onActivate() {}
void PanelBattleBehaviour::onUpdate() {}
void PanelBattleBehaviour::SetupPlayerUI(bool) {}
bool PanelBattleBehaviour::GenerateIsMultiplayerBattle() const { return false; }
std::string PanelBattleBehaviour::GenerateQuestionText() { return ""; }
void PanelBattleBehaviour::StartBattle() {}
void PanelBattleBehaviour::ReadyBattleButton(bool) {}
void PanelBattleBehaviour::SetPlayerChoiceButton(int) {}
void PanelBattleBehaviour::SetPlayerUserChallengerChoiceButton(int) {}
void PanelBattleBehaviour::SetPlayerUserChallengedChoiceButton(int) {}
void PanelBattleBehaviour::ResetBattle() {}
std::array<platform::UiButton*, 6> PanelBattleBehaviour::AllChoiceButtons() const { return {}; }
void PanelBattleBehaviour::ShowButton(platform::UiButton*, bool) {}
platform::UiText* PanelBattleBehaviour::ButtonText(platform::UiButton*) { return nullptr; }
void PanelBattleBehaviour::HitChallenger() {}
void PanelBattleBehaviour::HitChallenged() {}
void PanelBattleBehaviour::HandleCheckExit() {}
bool PanelBattleBehaviour::ChallengerIsHuman() const { return false; }
bool PanelBattleBehaviour::ChallengedIsHuman() const { return false; }

}  // namespace mt
