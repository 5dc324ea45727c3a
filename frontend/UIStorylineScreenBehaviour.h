#pragma once
// The storyline before a campaign map: its lines typed one character at a time, a tap that goes
// on to the next line (cutting a half-typed one short), a skip, the storyline remembered as seen,
// then the map's match.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt::platform {
class Animator;
class Object;
class UiText;
}  // namespace mt::platform

namespace mt {

class UIStorylineScreenBehaviour : public platform::Component {
public:
    // The scene's confirmation panel ("Tutorial Confirmation"); found, never switched here.
    platform::Object* _tutorialConfirmation = nullptr;
    // Where the lines are typed: the first child of "Storyline Box".
    platform::UiText* _storyText = nullptr;
    // The screen's own controller: trigger "quit" plays the closing, which calls ExitStoryline.
    // The closing animation, whose end leaves the screen; absent, the screen leaves at once.
    platform::Animator* _animator = nullptr;
    // Shows the story's pictures; receives the integer "storyCount".
    platform::Animator* _storyAnimator = nullptr;
    // The map this storyline belongs to (its index into the seen flags).
    int mapType = 0;
    std::vector<std::string> storyDialogue;
    // Typing delay factor: each character waits this many frames' worth of game time.
    float storySpeed = 0.25f;
    // The line shown; the number of lines once the storyline has ended.
    int storyCount = 0;

    // Finds the confirmation panel, the text and the screen's controller.
    void onCreate() override;
    // Starts typing the first line.
    void onActivate() override;
    // Every frame: the story pictures follow the line shown.
    void onUpdate() override;

    // A tap: the next line, typed from its first character (a half-typed one is cut short), or
    // after the last line the end.
    void NextDialogueButton();
    MT_OPERATION(UIStorylineScreenBehaviour, NextDialogueButton);
    // Marks the storyline seen, saves it and plays the closing.
    void SkipStorylineButton();
    MT_OPERATION(UIStorylineScreenBehaviour, SkipStorylineButton);
    // The closing has played: the map's match opens.
    void ExitStoryline();
    MT_OPERATION(UIStorylineScreenBehaviour, ExitStoryline);

    // True while a line is still being typed.
    bool IsTyping() const { return typing_; }
    // True once the storyline has been marked seen (by the last tap or the skip).
    bool HasEnded() const { return ended_; }

private:
    // The typewriter: appends one character at a time to `text`, waiting `speed` frames' worth
    // of game time after each; a newer line (or a finished one) stops it.
    platform::Routine ShowWithAnimateText(platform::UiText* text, std::string strComplete,
                                          float speed, int line);
    // Starts typing the line `line` of the dialogue.
    void TypeLine(int line);

    bool typing_ = false;
    bool ended_ = false;
    // Which typewriter is the current one; an older one stops at its next step.
    int typewriter_ = 0;
};

}  // namespace mt
