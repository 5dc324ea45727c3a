#pragma once
// The painters of every named picture: a raster size, a design box and a drawing routine.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/Raster.h"

namespace mt::platform::sdl {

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

using PainterTable = std::map<std::string, PictureRecipe, std::less<>>;

// Every picture the game asks for by name, plus the backend's own effect pictures ("fx.*").
const PainterTable& Painters();

// Adds a picture of `w` x `h` pixels that stands for `unitsW` x `unitsH` drawing units.
inline void AddPicture(PainterTable& table, const char* name, int w, int h, float unitsW,
                       float unitsH, void (*paint)(Raster&)) {
    PictureRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.unitsW = unitsW;
    recipe.unitsH = unitsH;
    recipe.paint = paint;
    table[name] = recipe;
}

// Each kind of picture adds its painters to the table.
void AddTilePainters(PainterTable& table);
void AddCharacterPainters(PainterTable& table);
void AddBossPainters(PainterTable& table);
void AddPropPainters(PainterTable& table);
void AddSceneryPainters(PainterTable& table);
void AddInterfacePainters(PainterTable& table);

// The picture drawn for a name no painter knows: a rounded card in a colour made from the name.
PictureRecipe FallbackPainter(const std::string& name);

// Paints a ladder (rails and rungs) or a snake (a curved body, head at the left end) lying
// along the x axis: its ends `lengthUnits` apart, half a width in from the raster's sides, on
// a raster lengthUnits + widthUnits long and widthUnits across.
void PaintLadder(Raster& r, float lengthUnits, float widthUnits, Rgba color);
void PaintSnake(Raster& r, float lengthUnits, float widthUnits, Rgba color);

}  // namespace mt::platform::sdl
