#pragma once
// Shows a die's face from its animator: a face state ("dice_4") shows that face, any other
// state tumbles through the faces while the roll is under way and shows a blank die before it,
// so a roll about to be made never shows the last one's faces.

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiImage.h"

namespace mt::scenes {

class DiceFaceBinding : public platform::Component {
public:
    // Only the picture changes.
    DiceFaceBinding() { onlyFeedsDrawing(); }
    // Tumble only while this says so (the panel's "rollDice"); always when null.
    platform::Animator* tumbleWhile = nullptr;

    void onCreate() override {
        _image = object().getComponent<platform::UiImage>();
        _animator = object().getComponent<platform::Animator>();
    }

    // Also on being switched on, so the first frame drawn shows this roll's face, not the last.
    void onActivate() override { onLateUpdate(); }

    void onLateUpdate() override {
        if (!_image || !_animator) return;
        // A face state names its face; what it shows is worked out once per state entered.
        if (_animator->stateEntries() != _entries) {
            _entries = _animator->stateEntries();
            _face = FaceOf(_animator->currentStateName());
        }
        if (_face >= 0) {
            Show(_face >= 1 && _face <= 6 ? _face : 6);
            return;
        }
        if (tumbleWhile && !tumbleWhile->getBool("rollDice")) {
            Show(0);
            return;
        }
        Show(1 + int(engine().time().realTime * 12.0) % 6);
    }

private:
    // The number a face state names ("dice_4" names 4), or -1 for a state that names none.
    static int FaceOf(const std::string& state) {
        if (state.rfind("dice_", 0) != 0) return -1;
        const std::string face = state.substr(5);
        if (face.empty() || face.find_first_not_of("0123456789") != std::string::npos) return -1;
        return std::stoi(face);
    }
    void Show(int face) {
        if (face == _shown && _image->picture == _shownPicture) return;
        _shown = face;
        _shownPicture = "dice." + std::to_string(face);
        _image->picture = _shownPicture;
    }

    platform::UiImage* _image = nullptr;
    platform::Animator* _animator = nullptr;
    unsigned _entries = ~0u;
    int _face = -1;
    int _shown = -1;
    std::string _shownPicture;
};

}  // namespace mt::scenes
