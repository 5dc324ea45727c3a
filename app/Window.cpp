#include "app/Window.h"

#ifdef MT_HAVE_SDL
#include "art/Art.h"
#include "frontend/SceneNames.h"
#include "platform/PictureRegistry.h"
#include "platform/SoundRegistry.h"
#include "scenes/CardFaceLooks.h"

namespace mt::app {

int RunGameWindow(platform::Engine& engine, const content::GameContent& content,
                  platform::sdl::WindowOptions& window) {
    platform::PictureRegistry pictures;
    platform::SoundRegistry sounds;
    art::RegisterPictures(pictures);
    art::RegisterCardFaces(pictures, scenes::CardFaceLooks(content.cards));
    art::RegisterSounds(sounds);
    window.pictures = &pictures;
    // The interface kit the screens are built of is small and shown on nearly every screen.
    for (const std::string& name : pictures.names())
        if (name.starts_with("ui.")) window.picturesAhead.push_back(name);
    // While a loading screen shows, every picture not made yet is painted on the side: the match
    // after it shows most of them (the board, the pieces, the cards later), and its first frame
    // then only uploads them.
    window.picturesAheadOf = [&pictures](const std::string& scene) {
        return scene == SceneNames::LOADING ? pictures.names() : std::vector<std::string>{};
    };
    window.iconPicture = art::kAppIconPicture;
    window.sounds = &sounds;
    return platform::sdl::RunWindow(engine, window);
}

void ApplyRunOptions(const Options& options, platform::sdl::WindowOptions& window) {
    // No frame count on the command line becomes -1.
    window.frames = options.frames.value_or(-1);
    window.screenshot = options.screenshot;
    window.screenshotEvery = options.screenshotEvery;
    window.screenshotDir = options.screenshotDir;
    window.frameStats = options.frameStats;
    window.drawShotsOnly = options.drawShotsOnly;
    window.redrawAll = options.redrawAll;
}

}  // namespace mt::app
#endif
