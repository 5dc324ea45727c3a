/*
 * Runs the registration of each kind of picture on one registry, then adds the two link painters
 * separately, because they also take a length, a width and a colour.
 */
#include "art/Painters.h"

#include "art/Art.h"
#include "art/CardFaces.h"

namespace mt::art {

void RegisterPictures(platform::PictureRegistry& registry) {
    RegisterTilePictures(registry);
    RegisterCharacterPictures(registry);
    RegisterBossPictures(registry);
    RegisterPropPictures(registry);
    RegisterSceneryPictures(registry);
    RegisterInterfacePictures(registry);
    RegisterMenuPictures(registry);
    RegisterAppIconPicture(registry);
    RegisterCardBasics(registry);
    registry.addLink("link.ladder", PaintLadder);
    registry.addLink("link.snake", PaintSnake);
}

}  // namespace mt::art
