/*
 * Types a map's story line by line into one text and moves on at each tap, until the last tap or
 * the back key ends it. Each call to TypeLine takes a new number from typewriter_, and a routine
 * holding an older number stops itself. Ending saves the seen flag, then reaches ExitStoryline
 * through the "quit" animation or directly.
 */
#include "frontend/UIStorylineScreenBehaviour.h"

#include <algorithm>

#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/Singleton.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"

namespace mt {

void UIStorylineScreenBehaviour::onCreate() {
    _tutorialConfirmation = object().findChild("Tutorial Confirmation");
    if (platform::Object* box = object().findChild("Storyline Box"); box && box->childCount() > 0)
        _storyText = box->child(0).getComponent<platform::UiText>();
    _animator = object().getComponent<platform::Animator>();
}

void UIStorylineScreenBehaviour::onActivate() {
    storyCount = 0;
    ended_ = false;
    TypeLine(0);
}

void UIStorylineScreenBehaviour::onUpdate() {
    if (_storyAnimator) _storyAnimator->setInteger("storyCount", storyCount);
    if (engine().input().backPressed()) SkipStorylineButton();
}

void UIStorylineScreenBehaviour::TypeLine(int line) {
    // Raised before the range check, so even a line that cannot be typed retires the routine still
    // running.
    ++typewriter_;
    typing_ = false;
    if (line < 0 || line >= int(storyDialogue.size()) || !_storyText) return;
    typing_ = true;
    startRoutine(
        ShowWithAnimateText(_storyText, storyDialogue[std::size_t(line)], storySpeed, typewriter_));
}

platform::Routine UIStorylineScreenBehaviour::ShowWithAnimateText(platform::UiText* text,
                                                                  std::string strComplete,
                                                                  float speed, int line) {
    std::string shown;
    for (char c : strComplete) {
        // Checked before each write because old and new routines share one text: when a tap raises
        // the number from 1 to 2, routine 1 leaves without adding another character.
        if (line != typewriter_) co_return;
        shown += c;
        text->text = shown;
        // With storySpeed 0.25 and a frame of 0.02 s the wait asked for is 0.005 s.
        co_await platform::WaitSeconds{double(speed) * engine().time().deltaTime};
    }
    // A tap during the last wait may already have started a newer line, whose typing flag must
    // stay set.
    if (line == typewriter_) typing_ = false;
}

void UIStorylineScreenBehaviour::NextDialogueButton() {
    if (ended_) return;
    const int lines = int(storyDialogue.size());
    // A tap always moves on, even over a half-typed line: the next line starts from its first
    // character and the cut one stops where it was (TypeLine retires the old typewriter).
    storyCount = std::min(storyCount + 1, lines);
    // With three lines, taps bring the count to 1, 2 and 3, and the third ends the story.
    if (storyCount >= lines) {
        SkipStorylineButton();
        return;
    }
    TypeLine(storyCount);
}

void UIStorylineScreenBehaviour::SkipStorylineButton() {
    if (ended_) return;
    // Set first, so further taps or back presses neither save nor trigger "quit" again.
    ended_ = true;
    ++typewriter_;
    typing_ = false;
    if (mapType >= 0 && mapType < AVAILABLE_CAMPAIGN_MAP) {
        profile().map_storyline_done[std::size_t(mapType)] = true;
        profile().SaveMapData();
    }
    if (_animator) {
        _animator->setTrigger("quit");
    } else {
        ExitStoryline();
    }
}

void UIStorylineScreenBehaviour::ExitStoryline() {
    // The match scene follows LoadingScreenBehaviour::changeScene(), not mapType, which here just
    // picks the seen flag.
    engine().loadScene(SceneNames::Gameplay(LoadingScreenBehaviour::changeScene()));
    Singleton::DestroyInstance();
}

}  // namespace mt
