#include "scenes/MapBuilder.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "board/GameplaySpriteOrderController.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"
#include "scenes/CharacterTemplates.h"

namespace mt::scenes {

namespace {

using platform::Object;

constexpr platform::Vec2 kTileSize{1.1f, 0.8f};
// The boss waits just behind the Finish tile so the pieces arriving there stand in front of it.
constexpr platform::Vec3 kBossOffset{0.0f, 0.35f, 0.0f};

void AddTile(Object& tiles, const content::MapTileData& data, int index) {
    Object& tile = tiles.createChild("Tile " + std::to_string(index));
    tile.localPosition = {data.position.x, data.position.y, 0.0f};
    auto& behaviour = tile.addComponent<MapTileBehaviour>();
    behaviour.tileType = data.tileType;
    behaviour.tileId = index;
    behaviour.tileDesc = data.tileDesc;
    behaviour.trapDamage = data.trapDamage;
    auto& sprite = tile.addComponent<platform::Sprite>();
    sprite.picture = MapBuilder::TilePicture(data.tileType);
    sprite.size = kTileSize;
    sprite.sortingOrder = MapBuilder::TILE_SORTING_ORDER;
    auto& number = tile.createChild("Number").addComponent<platform::UiText>();
    number.text = std::to_string(index);
    number.fontSize = 16;
    for (int s = 0; s < content::SLOTS_PER_TILE; ++s) {
        const content::WorldPoint offset = data.characterSlotOffsets[std::size_t(s)];
        tile.createChild("Slot " + std::to_string(s + 1)).localPosition = {offset.x, offset.y,
                                                                           0.0f};
    }
}

void ConnectTiles(Object& tiles, const content::MapData& map) {
    const int count = int(map.tiles.size());
    for (int i = 0; i < count; ++i) {
        const int to = map.tiles[std::size_t(i)].connectedTileId;
        if (to < 0) continue;
        if (to >= count) {
            throw std::out_of_range("map '" + map.mapName + "' tile " + std::to_string(i) +
                                    " leads to tile " + std::to_string(to) + ", off the track");
        }
        tiles.child(std::size_t(i)).getComponent<MapTileBehaviour>()->_connectedMapTile =
            tiles.child(std::size_t(to)).getComponent<MapTileBehaviour>();
    }
}

void AddDecorations(Object& mapObject, const content::MapData& map) {
    Object& sprites = mapObject.createChild("Sprites");
    for (std::size_t i = 0; i < map.decorations.size(); ++i) {
        const content::Decoration& d = map.decorations[i];
        Object& deco = sprites.createChild(d.kind + " " + std::to_string(i));
        deco.localPosition = {d.position.x, d.position.y, 0.0f};
        auto& sprite = deco.addComponent<platform::Sprite>();
        sprite.picture = "deco." + d.kind;
        sprite.size = {d.scale, d.scale};
        sprite.pivot = {0.5f, 0.0f};
        // Set here as well, so a map shown without the ordering controller still draws right.
        sprite.sortingOrder = GameplaySpriteOrderController::GetSortingOrder(d.position.y, 1);
    }
}

void AddBoss(Object& mapObject, MapBehaviour& behaviour, const content::MapData& map,
             const platform::Template& boss) {
    if (!boss || map.tiles.empty()) return;
    std::unique_ptr<Object> piece = boss();
    piece->setName("Boss");
    const content::WorldPoint finish = map.tiles.back().position;
    piece->localPosition = {finish.x + kBossOffset.x, finish.y + kBossOffset.y, 0.0f};
    auto* character = piece->getComponent<CharacterBehaviour>();
    if (!character)
        throw std::logic_error("map '" + map.mapName + "': the boss template is no character");
    if (Object* sprites = piece->findChild("Sprites"); sprites && sprites->childCount() > 0) {
        if (auto* sprite = sprites->child(0).getComponent<platform::Sprite>()) {
            sprite->sortingOrder =
                GameplaySpriteOrderController::GetSortingOrder(piece->localPosition.y, 1);
        }
    }
    behaviour._bossCharacter = character;
    mapObject.addChild(std::move(piece));
}

}  // namespace

std::string MapBuilder::TilePicture(TileType type) {
    std::string name = TileTypeName(type);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "tile." + name;
}

std::unique_ptr<Object> MapBuilder::Build(const content::MapData& map,
                                          const platform::Template& boss) {
    auto mapObject = std::make_unique<Object>("Map");
    auto& behaviour = mapObject->addComponent<MapBehaviour>();
    behaviour.mapName = map.mapName;
    behaviour.mapHasStoryline = map.mapHasStoryline;
    behaviour.botLevel = map.botLevel;
    behaviour.rewardCoin = map.rewardCoin;

    Object& tiles = mapObject->createChild("Tiles");
    for (std::size_t i = 0; i < map.tiles.size(); ++i) AddTile(tiles, map.tiles[i], int(i));
    ConnectTiles(tiles, map);
    AddDecorations(*mapObject, map);
    AddBoss(*mapObject, behaviour, map, boss);
    return mapObject;
}

std::unique_ptr<Object> MapBuilder::Build(const content::MapData& map,
                                          const content::GameContent& content) {
    if (map.bossIndex < 0 || map.bossIndex >= int(content.bosses.size())) {
        throw std::out_of_range("map '" + map.mapName + "' names boss " +
                                std::to_string(map.bossIndex) + ", which does not exist");
    }
    return Build(
        map, CharacterTemplates::Boss(content.bosses[std::size_t(map.bossIndex)], map.bossIndex));
}

}  // namespace mt::scenes
