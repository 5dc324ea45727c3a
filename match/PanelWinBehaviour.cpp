/*
 * Fills in the final ranking once when the panel starts, then waits for the button. The places
 * come from the win phase's character order, and the HUD's animator is triggered for both the
 * cheer and the exit. Two flags carry state between frames: one blocks the button during an old
 * hold, the other marks that the camera still frames the winner.
 */
#include "match/PanelWinBehaviour.h"

#include <string>

#include "board/CharacterBehaviour.h"
#include "match/GameplayCamera.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "match/PhaseWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiText.h"

namespace mt {

void PanelWinBehaviour::onCreate() {
    _playerHUD = &requireComponent<PanelPlayerHUDBehaviour>();
    _win = &requireComponent<PhaseWinBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    _audioSource = &requireOwnComponent<platform::AudioSource>();
    _camera = &requireComponent<GameplayCamera>();
    _playerUI = object().findChild("Player UI");
    for (int i = 0; i < MAX_PLAYER; ++i) {
        _playerRank[std::size_t(i)] = object().findChild("Rank " + std::to_string(i + 1));
    }
}

void PanelWinBehaviour::onActivate() {
    // The pointer stands for the keyboard's Space and a pad's X too: each holds it.
    heldSinceBefore_ = engine().input().pointerHeld();
}

void PanelWinBehaviour::onStart() {
    if (_playerHUD->_animator) _playerHUD->_animator->setTrigger("win");
    // The winning moment: the piece that beat the boss, while the pieces cheer and sulk.
    if (!_win->GetWinnerByRanking()) {
        _camera->SetCameraType(CameraType::CurrentPlayer);
        framingWinner_ = true;
    }
    const auto& order = _win->GetCharacterOrder();
    auto* portrait = _playerUI ? _playerUI->getComponent<platform::Animator>() : nullptr;
    if (portrait && order[0]) portrait->setInteger("characterType", order[0]->characterType);

    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object* rank = _playerRank[std::size_t(i)];
        const CharacterBehaviour* piece = order[std::size_t(i)];
        // Scene objects and order entries may both be missing, and such a place is left as the
        // scene has it.
        if (!rank || !piece) continue;
        if (platform::Object* point = rank->findChild("Point Text")) {
            if (auto* text = point->getComponent<platform::UiText>()) {
                text->text = std::to_string(piece->currentPoint) + " " + pointCurrency;
            }
        }
        // What the place was decided by, so more Marbles below someone reads as fair.
        if (platform::Object* reason = rank->findChild("Reason")) {
            if (auto* text = reason->getComponent<platform::UiText>())
                text->text = _win->GetPlaceReason(i);
        }
        platform::Object* mask = rank->findChild("Mask");
        // The face is the mask's first child, so an empty mask has nothing to animate.
        if (!mask || mask->childCount() == 0) continue;
        if (auto* face = mask->child(0).getComponent<platform::Animator>()) {
            face->setInteger("characterType", piece->characterType);
            // Index 0 is first place, so only that face cheers.
            face->setTrigger(i == 0 ? "win" : "lose");
        }
    }
}

void PanelWinBehaviour::onUpdate() {
    // Once cleared, the flag stays false until the panel is activated again, so later holds don't
    // block the button.
    if (heldSinceBefore_ && !engine().input().pointerHeld()) heldSinceBefore_ = false;
    if (framingWinner_ && !_animator->isInState("cheer")) {
        // Cleared so the board view is requested once and not on every later frame.
        framingWinner_ = false;
        _camera->SetCameraType(CameraType::Board);
    }
}

void PanelWinBehaviour::NextButton() {
    if (heldSinceBefore_) return;
    // The count lives in the animator, which can move the panel by it. Starting from 0, the first
    // press stores 1 and the second stores 2, which passes the test below and triggers the HUD's
    // exit.
    const int next = _animator->getInteger("next") + 1;
    _animator->setInteger("next", next);
    if (next > 1 && _playerHUD->_animator) _playerHUD->_animator->setTrigger("quit");
}

void PanelWinBehaviour::PlaySound(const std::string& clip) {
    _audioSource->playClip(clip);
}

}  // namespace mt
