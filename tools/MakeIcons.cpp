// mt_icons: paints the game's icon at the sizes asked for and writes them as PNG files laid
// out as an icon theme, OUTDIR/NxN/apps/marbletrail.png, for the install to copy. Run by
// the build, so the desktop icon is always the same picture as the window's.

#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "art/Art.h"
#include "platform/PictureRegistry.h"
#include "platform/sdl/PictureLibrary.h"
#include "platform/sdl/Screenshot.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: mt_icons OUTDIR SIZE...\n";
        return 2;
    }
    mt::platform::PictureRegistry pictures;
    mt::art::RegisterPictures(pictures);
    const mt::platform::PictureRecipe* icon = pictures.find(mt::art::kAppIconPicture);
    if (!icon) {
        std::cerr << "mt_icons: no picture '" << mt::art::kAppIconPicture << "'\n";
        return 1;
    }
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::cerr << "mt_icons: a size is a number of pixels from 16 to 1024, not '" << text
                      << "'\n";
            return 2;
        }
        mt::platform::PictureRecipe recipe = *icon;
        recipe.width = size;
        recipe.height = size;
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = out / (n + 'x').append(n) / "apps";
        std::error_code made;
        std::filesystem::create_directories(dir, made);
        SDL_Surface* surface = mt::platform::sdl::PictureLibrary::PaintSurface(recipe);
        std::string error;
        bool ok =
            mt::platform::sdl::SaveSurfacePng(surface, (dir / "marbletrail.png").string(), error);
        if (surface) SDL_FreeSurface(surface);
        if (!ok) {
            std::cerr << "mt_icons: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
