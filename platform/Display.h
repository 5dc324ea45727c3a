#pragma once
// What the game asks of the window it is shown in. The window backend follows `fullscreen`
// every frame and writes it back when the player switches by other means (F11).

namespace mt::platform {

class Display {
public:
    // Set by a backend that can switch between a window and the full screen.
    bool canFullscreen = false;
    // The mode wanted now.
    bool fullscreen = false;
    // The window's size in desktop points the last time it was not fullscreen (0: not known),
    // written by the backend, so the game can open at it next time.
    int windowWidth = 0;
    int windowHeight = 0;
    // The player's options the window follows: no shake of the board view, and no rumble of a
    // pad or phone.
    bool reducedMotion = false;
    bool vibration = true;
    // How large the interface's text is drawn against its set size (1, 1.25 or 1.5). A text
    // grows as far as its box allows and never below its set size; it is never cut.
    float textScale = 1.0f;
};

}  // namespace mt::platform
