#include "platform/sdl/PictureLibrary.h"

#include <cstddef>
#include <cstring>

#include "platform/sdl/TextRenderer.h"

namespace mt::platform::sdl {

SDL_Surface* PictureLibrary::PaintSurface(const PictureRecipe& recipe) {
    Raster raster(recipe.width, recipe.height, recipe.unitsW, recipe.unitsH);
    if (recipe.paint) recipe.paint(raster);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, raster.width(), raster.height(), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    std::vector<std::uint32_t> px = raster.argb();
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    &px[std::size_t(y) * s->w], std::size_t(s->w) * 4);
    }
    return s;
}

PictureLibrary::PictureLibrary(SDL_Renderer* renderer, TextRenderer* labels, bool paintNow)
    : renderer_(renderer), labels_(labels) {
    if (!paintNow) return;
    for (const auto& [name, recipe] : Painters()) pictures_[name] = make(recipe, false, "");
}

PictureLibrary::~PictureLibrary() {
    for (auto& [name, p] : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, c] : custom_) {
        if (c.picture.texture) SDL_DestroyTexture(c.picture.texture);
    }
}

Picture PictureLibrary::make(const PictureRecipe& recipe, bool fallback, const std::string& label) {
    Picture p;
    p.fallback = fallback;
    p.slice = recipe.slice;
    SDL_Surface* s = PaintSurface(recipe);
    if (!s) return p;
    if (!label.empty() && labels_ && labels_->available()) {
        // The stand-in says which picture is missing, so a wrong name is easy to spot.
        TextStyle style;
        style.runs = {{label, 18}};
        style.color = {255, 255, 255, 255};
        SDL_Surface* text = labels_->renderBlock(style, float(s->w - 12), float(s->h - 12), 1.0f);
        if (text) {
            SDL_Rect dst{(s->w - text->w) / 2, (s->h - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, s, &dst);
            SDL_FreeSurface(text);
        }
    }
    p.width = s->w;
    p.height = s->h;
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(s);
    return p;
}

const Picture& PictureLibrary::get(std::string_view name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    std::string key(name);
    auto known = Painters().find(name);
    if (known != Painters().end()) return pictures_[key] = make(known->second, false, "");
    std::string label =
        key.substr(key.find_last_of('.') == std::string::npos ? 0 : key.find_last_of('.') + 1);
    return pictures_[key] = make(FallbackPainter(key), true, label.empty() ? key : label);
}

bool PictureLibrary::knows(std::string_view name) const {
    return Painters().find(name) != Painters().end();
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Painters()) out.push_back(name);
    return out;
}

const Picture& PictureLibrary::custom(const std::string& key, const PictureRecipe& recipe) {
    auto it = custom_.find(key);
    if (it == custom_.end()) it = custom_.emplace(key, Custom{make(recipe, false, ""), true}).first;
    it->second.used = true;
    return it->second.picture;
}

void PictureLibrary::sweepCustom() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (!it->second.used) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = custom_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace mt::platform::sdl
