#pragma once
// Pictures by name and how each is painted. The game registers its painters at start-up; a
// drawing backend paints them into textures when a name is asked for, so no image files are
// needed.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Raster.h"

namespace mt::platform {

// How one picture is made.
struct PictureRecipe {
    int width = 128;
    int height = 128;
    float unitsW = 100.0f;
    float unitsH = 100.0f;
    // Border in pixels kept at its size when the picture is stretched (0: stretch it all).
    int slice = 0;
    std::function<void(Raster&)> paint;
};

// Paints a link between two points (a WorldLink) lying along the x axis: its ends
// `lengthUnits` apart, half a width in from the raster's sides, on a raster
// lengthUnits + widthUnits long and widthUnits across; the link's start is at the left.
using LinkPainter = std::function<void(Raster& r, float lengthUnits, float widthUnits, Rgba color)>;

class PictureRegistry {
public:
    // Registers a picture; a name registered twice throws std::logic_error.
    void add(std::string name, PictureRecipe recipe);
    // Registers a picture of `w` x `h` pixels that stands for `unitsW` x `unitsH` design units.
    void add(std::string name, int w, int h, float unitsW, float unitsH,
             std::function<void(Raster&)> paint, int slice = 0);
    // Registers how links of this name are painted; a name registered twice throws.
    void addLink(std::string name, LinkPainter painter);

    // The recipe of a name, or null.
    const PictureRecipe* find(std::string_view name) const;
    // The link painter of a name, or null.
    const LinkPainter* findLink(std::string_view name) const;
    bool knows(std::string_view name) const { return find(name) != nullptr; }
    bool knowsLink(std::string_view name) const { return findLink(name) != nullptr; }
    // Every picture name, in order.
    std::vector<std::string> names() const;
    // Every link name, in order.
    std::vector<std::string> linkNames() const;

private:
    std::map<std::string, PictureRecipe, std::less<>> pictures_;
    std::map<std::string, LinkPainter, std::less<>> links_;
};

}  // namespace mt::platform
