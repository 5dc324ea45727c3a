#pragma once
// Textures of the named pictures, painted once when the library is made. An unknown name gets
// a readable stand-in (a rounded card in the name's own colour, labelled when a font exists).

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/Painters.h"

namespace mt::platform::sdl {

class TextRenderer;

// One painted picture as a texture.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Border in pixels that keeps its size when the picture is stretched.
    int slice = 0;
    bool fallback = false;
};

class PictureLibrary {
public:
    // Paints every known picture into textures of `renderer` now, or, with `paintNow` false,
    // each one when it is first asked for (tools and tests that show a few).
    explicit PictureLibrary(SDL_Renderer* renderer, TextRenderer* labels = nullptr,
                            bool paintNow = true);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The picture of this name, painted once; an unknown name is given its stand-in.
    const Picture& get(std::string_view name);
    // True for a name a painter exists for (no stand-in needed).
    bool knows(std::string_view name) const;
    // Every name a painter exists for.
    std::vector<std::string> names() const;
    // A texture made outside the painter table (links between tiles), cached under `key`.
    const Picture& custom(const std::string& key, const PictureRecipe& recipe);
    // Drops custom textures not asked for since the last call.
    void sweepCustom();

    // Pixels of a painted recipe as a surface the caller frees (tests, screenshots of pictures).
    static SDL_Surface* PaintSurface(const PictureRecipe& recipe);

private:
    // Paints a recipe into a texture, with a label written on stand-ins.
    Picture make(const PictureRecipe& recipe, bool fallback, const std::string& label);

    SDL_Renderer* renderer_;
    TextRenderer* labels_;
    std::map<std::string, Picture, std::less<>> pictures_;
    struct Custom {
        Picture picture;
        bool used = true;
    };
    std::map<std::string, Custom, std::less<>> custom_;
};

}  // namespace mt::platform::sdl
