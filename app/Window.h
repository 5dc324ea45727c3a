#pragma once
// The game's window with the game's pictures, sounds and icon.

#ifdef MT_HAVE_SDL
#include "app/CommandLine.h"
#include "content/ContentTypes.h"
#include "platform/sdl/SdlApp.h"

namespace mt::app {

// Registers the art (the card faces from the content) into the options and runs the window;
// the process exit code.
int RunGameWindow(platform::Engine& engine, const content::GameContent& content,
                  platform::sdl::WindowOptions& window);

// Copies what the command line asks of any window run into the window's options: the frames
// to run, the screenshots, the frame statistics.
void ApplyRunOptions(const Options& options, platform::sdl::WindowOptions& window);

}  // namespace mt::app
#endif
