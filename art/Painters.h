#pragma once
// The painters of the game's pictures, one registration per kind of picture.

#include "platform/PictureRegistry.h"

namespace mt::art {

// Each kind of picture registers its painters.
void RegisterTilePictures(platform::PictureRegistry& registry);
void RegisterCharacterPictures(platform::PictureRegistry& registry);
void RegisterBossPictures(platform::PictureRegistry& registry);
void RegisterPropPictures(platform::PictureRegistry& registry);
void RegisterSceneryPictures(platform::PictureRegistry& registry);
void RegisterInterfacePictures(platform::PictureRegistry& registry);
// The menus' icons (lock, stars, arrows, audio, trophy) and their backdrop.
void RegisterMenuPictures(platform::PictureRegistry& registry);
// The game's own icon (kAppIconPicture), for the window and the desktop.
void RegisterAppIconPicture(platform::PictureRegistry& registry);

// Paints a ladder (rails and rungs) or a snake (a curved body, head at the left end) lying
// along the x axis, as a platform::LinkPainter does.
void PaintLadder(platform::Raster& r, float lengthUnits, float widthUnits, platform::Rgba color);
void PaintSnake(platform::Raster& r, float lengthUnits, float widthUnits, platform::Rgba color);

}  // namespace mt::art
