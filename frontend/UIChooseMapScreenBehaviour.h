#pragma once
// Map selection for free play: the nine boards on a carousel, only maps won in the campaign
// can be chosen, and whichever map is on screen is the one the loading scene will open.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class Animator;
class UiButton;
class UiText;
}  // namespace mt::platform

namespace mt {

class SwipeToChangeObjectBehaviour;

class UIChooseMapScreenBehaviour : public platform::Component {
public:
    platform::Animator* _animator = nullptr;
    platform::Template _transition;
    float transitionTime = 1.0f;
    SwipeToChangeObjectBehaviour* _swipeToChangeObject = nullptr;
    // Child "Stage Name" / "Text"; its first child holds the lock description.
    platform::UiText* _stageNameText = nullptr;
    platform::UiButton* _nextButton = nullptr;
    std::string lockedStr = "Terkunci";
    std::string lockedDescStr;
    // The names players see for the carousel's maps, by slide; a map beyond them shows its id.
    std::vector<std::string> stageTitles;

    // Finds the own animator, the carousel, the stage name and the "Next" button.
    void onCreate() override;
    // Writes the shown map into the loading target and shows whether it can be chosen.
    void onUpdate() override;

    // Goes on to character selection after the transition (a locked map goes nowhere).
    void NextButton();
    // Back to the menu at once.
    void BackButton();
    // The name of the carousel's map with that index.
    std::string GetStageName(int mapId) const;
    bool GetStageHasStoryline(int mapId) const;
    // The loading target, the game speed and whether the storyline is skipped, for this map.
    void HandleMapLoadingVariable(int currentSlide);

private:
    void ShowStage(int slide, bool unlocked);

    int shownSlide_ = -1;
    int shownUnlocked_ = -1;
    bool changing_ = false;
};

}  // namespace mt
