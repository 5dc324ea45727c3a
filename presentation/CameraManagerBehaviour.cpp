#include "presentation/CameraManagerBehaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiSystem.h"
#include "presentation/TouchCamera.h"

namespace mt {

namespace {
// A piece that can still be looked at: present and not on its way out.
bool Framable(const CharacterBehaviour* piece) {
    return piece && !piece->destroyed();
}

platform::Vec2 WhereIs(const CharacterBehaviour& piece) {
    platform::Vec3 p = piece.object().position();
    return {p.x, p.y};
}

// The box around the pieces in list order; empty when none can be framed.
std::optional<CameraManagerBehaviour::Bounds> BoxOf(
    const std::vector<CharacterBehaviour*>& pieces) {
    std::optional<CameraManagerBehaviour::Bounds> box;
    for (const CharacterBehaviour* piece : pieces) {
        // Null entries are skipped here, so callers may pass an empty seat or an unset fighter
        // without checking first.
        if (!Framable(piece)) continue;
        if (box) {
            box->Encapsulate(WhereIs(*piece));
        } else {
            // The first piece seeds the box. Starting from a default box would pull the world's
            // origin into the frame.
            box.emplace(WhereIs(*piece));
        }
    }
    return box;
}

// Steps a value towards a target by at most `maxDelta`, landing on it when closer.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Keeps a value within limits; a lower limit above the upper one wins, never undefined.
float Clamp(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}
}  // namespace

void CameraManagerBehaviour::Bounds::Encapsulate(platform::Vec2 at) {
    min = {std::min(min.x, at.x), std::min(min.y, at.y)};
    max = {std::max(max.x, at.x), std::max(max.y, at.y)};
}

void CameraManagerBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardAction = &requireComponent<PhaseUseCardActionBehaviour>();
    _checkKO = &requireComponent<PhaseCheckKOBehaviour>();
    _checkBattle_Battle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
    _checkTeleportMove = &requireComponent<PhaseCheckTeleportMoveBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _camera = &requireOwnComponent<platform::Camera>();
    touchCamera = object().getComponent<TouchCamera>();
    // Absent in scenes without a turn: nobody looks around there.
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
}

void CameraManagerBehaviour::onStart() {
    if (openOnBoard) FrameBoardNow();
}

std::optional<CameraManagerBehaviour::View> CameraManagerBehaviour::GetBoardView() const {
    if (_map->GetMapTileCount() == 0) return std::nullopt;
    std::optional<Bounds> box;
    for (int i = 0; i < _map->GetMapTileCount(); ++i) {
        const platform::Vec3 at = _map->GetMapTile(i).object().position();
        if (box) {
            box->Encapsulate({at.x, at.y});
        } else {
            box.emplace(platform::Vec2{at.x, at.y});
        }
    }
    const float aspect = _camera ? _camera->aspect() : 16.0f / 9.0f;
    const float free = std::clamp(1.0f - topInset, 0.1f, 1.0f);
    const platform::Vec2 size = box->size();
    // Half the view's height: tall enough for the tiles below the HUD, wide enough for them.
    const float half = std::max({(size.y + 2.0f * boardMargin) / (2.0f * free),
                                 (size.x + 2.0f * boardMargin) / (2.0f * aspect), cameraMinSize});
    // The free part of the view lies below the HUD, so its middle is below the camera's.
    const platform::Vec2 c = box->center();
    return View{{c.x, c.y + half * topInset}, half};
}

void CameraManagerBehaviour::FrameBoardNow() {
    std::optional<View> view = GetBoardView();
    if (!view) return;
    object().setPosition({view->centre.x, view->centre.y, object().position().z});
    _camera->orthographicSize = view->size;
}

void CameraManagerBehaviour::onUpdate() {
    if (HandleLookAround()) return;
    if (_cameraType == CameraType::FreeRoam) {
        HandleFreeRoam();
        return;
    }
    if (_cameraType == CameraType::Board) {
        std::optional<View> view = GetBoardView();
        if (!view) return;
        Bounds at(view->centre);
        HandleCameraBoundsCenterView(at);
        if (_camera) {
            const float d = cameraMoveSpeed * float(engine().time().deltaTime);
            _camera->orthographicSize = MoveTowards(_camera->orthographicSize, view->size, d);
        }
        return;
    }
    // With nothing to frame the camera keeps its place.
    std::optional<Bounds> box = GetCameraBounds();
    if (!box) return;
    // Less motion: the view does not sway after every hop; it keeps still while what it frames
    // stays well inside it and it is not far wider than needed, and glides only when it must.
    if (engine().display().reducedMotion && FramesWithoutMoving(*box)) return;
    HandleCameraBoundsCenterView(*box);
    HandleCameraBoundsSize(*box);
}

void CameraManagerBehaviour::SetCameraType(CameraType cameraType) {
    _cameraType = cameraType;
    // A new phase: the director frames it again.
    if (lookingAround && touchCamera) touchCamera->ResetTouch();
    lookingAround = false;
}

bool CameraManagerBehaviour::MayLookAround() const {
    if (!_gameplayManager || !canFreeRoam || !HumanTurn()) return false;
    switch (_gameplayManager->GetCurrentPhase()) {
        case GameplayPhase::UseCard:
        case GameplayPhase::UseCard_SelectTarget:
        case GameplayPhase::RollDice:
            return true;
        default:
            return false;
    }
}

bool CameraManagerBehaviour::HandleLookAround() {
    // Free roam is all looking around already.
    if (!_camera || _cameraType == CameraType::FreeRoam || !MayLookAround()) {
        if (lookingAround && touchCamera) touchCamera->ResetTouch();
        lookingAround = false;
        return false;
    }
    const platform::LookInput& look = engine().input().look();
    if (look.centre) {
        if (touchCamera) touchCamera->ResetTouch();
        lookingAround = false;
        return false;
    }
    const platform::Vec3 before = object().position();
    const float sizeBefore = _camera->orthographicSize;
    // A person's view moves in real time: a sped-up game does not hurry it.
    const float dt = float(engine().time().unscaledDeltaTime);
    // The drag and the pinch, on the board only (a press on the interface is the interface's).
    const bool dragMayLook =
        _gameplayManager->GetCurrentPhase() != GameplayPhase::RollDice && touchCamera;
    if (dragMayLook && !engine().ui().pointerCapturedByUi()) {
        touchCamera->UpdateCamera();
    } else if (touchCamera) {
        touchCamera->ResetTouch();
    }
    float size = _camera->orthographicSize;
    if (look.zoomSteps != 0.0f) size *= std::pow(lookZoomStep, look.zoomSteps);
    if (look.zoom != 0.0f) size *= std::pow(lookZoomStep, look.zoom * dt * 3.0f);
    _camera->orthographicSize = size;
    if (look.pan.x != 0.0f || look.pan.y != 0.0f) {
        const float step = lookPanSpeed * 2.0f * size * dt;
        const platform::Vec3 p = object().position();
        object().setPosition({p.x + look.pan.x * step, p.y + look.pan.y * step, p.z});
    }
    const platform::Vec3 after = object().position();
    if (after.x != before.x || after.y != before.y || _camera->orthographicSize != sizeBefore) {
        lookingAround = true;
    }
    if (!lookingAround) return false;
    ClampLook();
    return true;
}

void CameraManagerBehaviour::ClampLook() {
    float minX = cameraMinX, maxX = cameraMaxX, minY = cameraMinY, maxY = cameraMaxY;
    float maxSize = cameraMaxSize;
    if (std::optional<View> view = GetBoardView()) {
        maxSize = std::max(cameraMinSize, view->size * lookMaxZoomOut);
        _camera->orthographicSize = Clamp(_camera->orthographicSize, cameraMinSize, maxSize);
        // The view's edges stay within the board view's: a view zoomed in may go to any of its
        // corners, one zoomed out past it stays on its middle.
        const float spareY = std::max(0.0f, view->size - _camera->orthographicSize);
        const float spareX = spareY * _camera->aspect();
        minX = view->centre.x - spareX;
        maxX = view->centre.x + spareX;
        minY = view->centre.y - spareY;
        maxY = view->centre.y + spareY;
    }
    const platform::Vec3 p = object().position();
    object().setPosition({Clamp(p.x, minX, maxX), Clamp(p.y, minY, maxY), p.z});
    _camera->orthographicSize = Clamp(_camera->orthographicSize, cameraMinSize, maxSize);
}

CharacterBehaviour* CameraManagerBehaviour::CurrentCharacter() const {
    int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER) return nullptr;
    return _characterManager->_characters[std::size_t(seat)];
}

std::optional<CameraManagerBehaviour::Bounds> CameraManagerBehaviour::GetCameraBounds() const {
    switch (_cameraType) {
        case CameraType::CurrentPlayer:
            return BoxOf({CurrentCharacter()});
        case CameraType::UseCard: {
            // A card without listed targets acts through its user, so the user is framed.
            std::optional<Bounds> box = BoxOf(_useCardAction->GetListTarget());
            return box ? box : BoxOf({CurrentCharacter()});
        }
        case CameraType::CheckKO:
            return BoxOf(_checkKO->GetListKOCharacter());
        case CameraType::Battle:
            return BoxOf({_checkBattle_Battle->_challenger, _checkBattle_Battle->_challenged});
        case CameraType::CheckTeleportMove:
            return BoxOf(_checkTeleportMove->GetListTarget());
        case CameraType::FreeRoam:
        case CameraType::Board:
            return std::nullopt;
        case CameraType::AllPlayer:
        default:
            return BoxOf(
                {_characterManager->_characters.begin(), _characterManager->_characters.end()});
    }
}

bool CameraManagerBehaviour::FramesWithoutMoving(const Bounds& box) const {
    if (!_camera) return false;
    const float halfHeight = _camera->orthographicSize;
    const float halfWidth = halfHeight * _camera->aspect();
    const platform::Vec2 size = box.size();
    const float wanted = std::max({size.x, size.y, cameraMinSize});
    if (halfHeight < wanted || halfHeight > wanted * kStillViewSlack) return false;
    const platform::Vec3 at = object().position();
    // The box's edges stay this share of the view away from the view's edges.
    constexpr float kKeepIn = 0.8f;
    return box.min.x >= at.x - halfWidth * kKeepIn && box.max.x <= at.x + halfWidth * kKeepIn &&
           box.min.y >= at.y - halfHeight * kKeepIn && box.max.y <= at.y + halfHeight * kKeepIn;
}

void CameraManagerBehaviour::HandleCameraBoundsCenterView(const Bounds& box) {
    float d = cameraMoveSpeed * float(engine().time().deltaTime);
    platform::Vec3 from = object().position();
    platform::Vec2 target = box.center();
    float dx = target.x - from.x;
    float dy = target.y - from.y;
    float distance = std::hypot(dx, dy);
    // Landing on the target when it is within one step prevents overshooting back and forth, and
    // keeps a zero distance out of the division below.
    if (distance <= d || distance == 0.0f) {
        object().setPosition({target.x, target.y, from.z});
        return;
    }
    // Scaling both axes by one factor keeps the path straight and the speed equal in all
    // directions. With a step of 0.3 and a target 3 across and 4 up, k is 0.3 / 5 = 0.06 and the
    // move is 0.18 by 0.24, which is 0.3 long.
    float k = d / distance;
    object().setPosition({from.x + dx * k, from.y + dy * k, from.z});
}

void CameraManagerBehaviour::HandleCameraBoundsSize(const Bounds& box) {
    float d = cameraMoveSpeed * float(engine().time().deltaTime);
    platform::Vec2 size = box.size();
    float target = std::max({size.x, size.y, cameraMinSize});
    _camera->orthographicSize = MoveTowards(_camera->orthographicSize, target, d);
}

void CameraManagerBehaviour::HandleFreeRoam() {
    // Leaving here also skips the limits below, so the camera stays put while roaming is not
    // allowed. The touch is reset on each such frame.
    if (!HumanTurn() || !canFreeRoam || !touchCamera) {
        if (touchCamera) touchCamera->ResetTouch();
        return;
    }
    // A press that began on a button or panel belongs to the interface, not the board.
    if (engine().ui().pointerCapturedByUi()) {
        touchCamera->ResetTouch();
    } else {
        touchCamera->UpdateCamera();
    }
    // The position is read after touch control has run, so the limits apply to this frame's
    // movement. They bound the camera's centre, not the edges of its view, and the depth is set to
    // a fixed value here instead of being kept.
    platform::Vec3 p = object().position();
    object().setPosition(
        {Clamp(p.x, cameraMinX, cameraMaxX), Clamp(p.y, cameraMinY, cameraMaxY), -10.0f});
    if (_camera)
        _camera->orthographicSize = Clamp(_camera->orthographicSize, cameraMinSize, cameraMaxSize);
}

bool CameraManagerBehaviour::HumanTurn() const {
    int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER) return false;
    return !setup().playerIsBot[std::size_t(seat)];
}

}  // namespace mt
