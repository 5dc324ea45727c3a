/*
 * Keeps picture recipes and link painters in two separate tables, so a picture and a link may
 * share a name, and answers lookups with a pointer into the table or null.
 */
#include "platform/PictureRegistry.h"

#include <stdexcept>

namespace mt::platform {

void PictureRegistry::add(std::string name, PictureRecipe recipe) {
    // Checked first because emplace() alone would quietly keep the old recipe and ignore the new
    // one.
    if (pictures_.count(name) > 0)
        throw std::logic_error("the picture '" + name + "' is registered twice");
    pictures_.emplace(std::move(name), std::move(recipe));
}

// Packs the loose values into a recipe and hands it to the other overload, which does the
// duplicate check.
void PictureRegistry::add(std::string name, int w, int h, float unitsW, float unitsH,
                          std::function<void(Raster&)> paint, int slice) {
    PictureRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.unitsW = unitsW;
    recipe.unitsH = unitsH;
    recipe.slice = slice;
    recipe.paint = std::move(paint);
    add(std::move(name), std::move(recipe));
}

void PictureRegistry::addLink(std::string name, LinkPainter painter) {
    if (links_.count(name) > 0)
        throw std::logic_error("the link painter '" + name + "' is registered twice");
    links_.emplace(std::move(name), std::move(painter));
}

// Later add() calls do not move the map's nodes, so the pointer stays good as long as the entry
// exists.
const PictureRecipe* PictureRegistry::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

const LinkPainter* PictureRegistry::findLink(std::string_view name) const {
    auto it = links_.find(name);
    return it == links_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(pictures_.size());
    for (const auto& [name, recipe] : pictures_) out.push_back(name);
    return out;
}

std::vector<std::string> PictureRegistry::linkNames() const {
    std::vector<std::string> out;
    out.reserve(links_.size());
    for (const auto& [name, painter] : links_) out.push_back(name);
    return out;
}

}  // namespace mt::platform
