#pragma once
// The camera director: each phase names how the match's camera looks at the board.

#include <optional>

#include "core/Types.h"
#include "match/GameplayCamera.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace mt::platform {
class Camera;
}  // namespace mt::platform

namespace mt {

class CharacterManagerBehaviour;
class GameplayManagerBehaviour;
class MapBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseCheckKOBehaviour;
class PhaseCheckBattleBattleBehaviour;
class PhaseCheckTeleportMoveBehaviour;
class CharacterBehaviour;
class TouchCamera;

// Glides and zooms the match camera onto the pieces that matter in the current mode.
class CameraManagerBehaviour : public platform::Component, public GameplayCamera {
public:
    // Where the camera looks changes only the picture.
    CameraManagerBehaviour() { onlyFeedsDrawing(); }
    // An axis-aligned box in world units, grown point by point from its first point.
    struct Bounds {
        platform::Vec2 min{};
        platform::Vec2 max{};

        // A box of zero size at one point.
        explicit Bounds(platform::Vec2 at) : min(at), max(at) {}
        // Grows the box just enough to contain the point.
        void Encapsulate(platform::Vec2 at);
        platform::Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
        platform::Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    };

    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattle_Battle = nullptr;
    PhaseCheckTeleportMoveBehaviour* _checkTeleportMove = nullptr;
    float cameraMoveSpeed = 3.0f;
    float cameraMinSize = 4.0f;
    float cameraMaxSize = 20.0f;
    float cameraMinX = -10.0f;
    float cameraMaxX = 10.0f;
    float cameraMinY = -5.0f;
    float cameraMaxY = 5.0f;
    bool canFreeRoam = true;
    CameraType _cameraType = CameraType::AllPlayer;
    TouchCamera* touchCamera = nullptr;
    // The board view: the share of the view's height the HUD covers at the top, the world
    // units kept free around the outermost tiles, and whether the match opens on it.
    MapBehaviour* _map = nullptr;
    float topInset = 0.0f;
    float boardMargin = 1.0f;
    bool openOnBoard = true;
    // Looking around: in a person's own choosing phases (using a card, choosing its target, the
    // roll) the person may pan and zoom the view (drag and pinch, the wheel, the pad's right
    // stick and triggers, Shift and the arrows, + and -); the view comes back to the framing
    // when the phase moves on or on a centre call. A drag does not look around during the
    // roll, where a held pointer is the dice meter.
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    // The view has been moved by the person in this phase.
    bool lookingAround = false;
    // View heights a second at a full push, and the zoom of one notch (or a second held).
    float lookPanSpeed = 1.2f;
    float lookZoomStep = 0.85f;
    // The look may open this far beyond the board view's size.
    float lookMaxZoomOut = 1.25f;

    // Finds the seats, the phases it follows, the board, the camera and the touch camera.
    void onCreate() override;
    // The first frame shows the whole board below the HUD, whatever the first mode is.
    void onStart() override;
    // Each frame: frames the mode's pieces, or lets a human player roam the board.
    void onUpdate() override;

    // The phase machine sets the mode on every phase activation.
    void SetCameraType(CameraType cameraType) override;
    // The mode asked for last.
    CameraType GetCameraType() const { return _cameraType; }
    // True while the person whose turn it is may look around (see `lookingAround`).
    bool MayLookAround() const;
    // Whether touch control is allowed in free roam.
    void SetCanFreeRoam(bool cond) { canFreeRoam = cond; }

    // The box the current mode frames this frame; empty when the mode has nothing to frame.
    std::optional<Bounds> GetCameraBounds() const;
    // Where the camera looks and how large its view is to show every tile below the HUD with
    // the margin around them; empty before the board exists.
    struct View {
        platform::Vec2 centre;
        float size = 0.0f;
    };
    std::optional<View> GetBoardView() const;
    // Puts the camera on the board view at once.
    void FrameBoardNow();
    // Glides the camera towards the box centre, at most cameraMoveSpeed x frame time.
    void HandleCameraBoundsCenterView(const Bounds& box);
    // Zooms the camera towards the box, at most cameraMoveSpeed x frame time.
    void HandleCameraBoundsSize(const Bounds& box);

private:
    // Touch control on a human turn, then the fixed limits; nothing on a computer turn.
    void HandleFreeRoam();
    // With less motion: true while the view may stay where it is for this box (the box well
    // inside it, the view at most kStillViewSlack times the size the box needs).
    bool FramesWithoutMoving(const Bounds& box) const;
    static constexpr float kStillViewSlack = 1.5f;
    // One frame of looking around; true while the person's view holds the camera.
    bool HandleLookAround();
    // Keeps the camera inside where a look may go: the board view (or the free-roam limits
    // without a board).
    void ClampLook();
    // True when the seat whose turn it is belongs to a person on this device.
    bool HumanTurn() const;
    // The current seat's piece, or null before the pieces exist.
    CharacterBehaviour* CurrentCharacter() const;

    platform::Camera* _camera = nullptr;
};

}  // namespace mt
