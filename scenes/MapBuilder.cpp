#include "scenes/MapBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "board/GameplaySpriteOrderController.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "platform/Sprite.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/Texts.h"

namespace mt::scenes {

namespace {

using platform::Object;

constexpr platform::Vec2 kTileSize{1.1f, 0.8f};
// The boss waits just behind the Finish tile so the pieces arriving there stand in front of it.
constexpr platform::Vec3 kBossOffset{0.0f, 0.35f, 0.0f};
// Ladders are a little narrower than a tile; snakes a little narrower still, heads excepted.
constexpr float kLadderWidth = 0.55f;
constexpr float kSnakeWidth = 0.62f;
// Share of the way from a tile's centre to its rim at which a link's end lies.
constexpr float kLinkEndOnRim = 0.72f;
constexpr platform::Color kLadderColor{205, 145, 80, 255};
// Neighbouring snakes take turns through these, so two crossing ones are told apart.
constexpr std::array<platform::Color, 4> kSnakeColors{
    {{120, 190, 80, 255}, {235, 150, 60, 255}, {200, 105, 175, 255}, {80, 170, 200, 255}}};

// Scenery in world units at scale 1, in the proportions its picture is painted in.
struct DecorationLook {
    std::string_view kind;
    platform::Vec2 size;
};
constexpr DecorationLook kDecorationLooks[] = {
    {"boat", {1.6f, 0.8f}},     {"bush", {1.1f, 0.825f}},     {"cart", {1.2f, 0.9f}},
    {"crystal", {0.75f, 1.0f}}, {"deadtree", {1.12f, 1.4f}},  {"fern", {1.0f, 0.8f}},
    {"flower", {0.48f, 0.64f}}, {"house", {1.6f, 1.6f}},      {"hut", {1.5f, 1.35f}},
    {"lamp", {0.39f, 1.3f}},    {"lavarock", {0.96f, 0.72f}}, {"lily", {0.9f, 0.45f}},
    {"mangrove", {1.4f, 1.4f}}, {"mushroom", {0.8f, 0.8f}},   {"palm", {1.28f, 1.6f}},
    {"pine", {0.9f, 1.5f}},     {"reed", {0.6f, 1.2f}},       {"rice", {0.9f, 0.72f}},
    {"rock", {0.96f, 0.72f}},   {"ruin", {1.4f, 1.05f}},      {"scarecrow", {0.84f, 1.4f}},
    {"shell", {0.6f, 0.48f}},   {"stalagmite", {0.6f, 1.2f}}, {"starfish", {0.6f, 0.48f}},
    {"statue", {0.715f, 1.3f}}, {"stupa", {1.1f, 1.43f}},     {"tree", {1.2f, 1.5f}},
    {"vent", {0.9f, 0.9f}},
};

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
    auto& number = tile.createChild("Number").addComponent<platform::WorldText>();
    number.text = std::to_string(index);
    number.height = MapBuilder::NUMBER_HEIGHT;
    number.sortingOrder = MapBuilder::NUMBER_SORTING_ORDER;
    for (int s = 0; s < SLOTS_PER_TILE; ++s) {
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

// How far from a tile's centre, in the direction of `along`, a link's end sits: most of the way
// to the rim of the flat disc the tile is drawn as.
float RimDistance(platform::Vec2 along) {
    const float length = std::hypot(along.x, along.y);
    if (length <= 0.0f) return 0.0f;
    const float rx = along.x / length / (kTileSize.x * 0.41f);
    const float ry = along.y / length / (kTileSize.y * 0.41f);
    return kLinkEndOnRim / std::sqrt(rx * rx + ry * ry);
}

// A ladder climbs from its tile up to the connected one; a snake's head lies on its own tile
// and its tail on the tile it sends a piece down to.
void AddLinks(Object& mapObject, const content::MapData& map) {
    Object& links = mapObject.createChild("Links");
    int snakes = 0;
    for (std::size_t i = 0; i < map.tiles.size(); ++i) {
        const content::MapTileData& tile = map.tiles[i];
        const bool ladder = tile.tileType == TileType::Ladder;
        if ((!ladder && tile.tileType != TileType::Snake) || tile.connectedTileId < 0) continue;
        const content::WorldPoint end = map.tiles[std::size_t(tile.connectedTileId)].position;
        Object& o =
            links.createChild(std::string(ladder ? "Ladder " : "Snake ") + std::to_string(i) + "-" +
                              std::to_string(tile.connectedTileId));
        o.localPosition = {tile.position.x, tile.position.y, 0.0f};
        auto& link = o.addComponent<platform::WorldLink>();
        link.painter = ladder ? "link.ladder" : "link.snake";
        const platform::Vec2 along{end.x - tile.position.x, end.y - tile.position.y};
        const float length = std::hypot(along.x, along.y);
        // Both ends stop on the rims of their discs: the numbers and the pieces standing in
        // the middle stay clear of them.
        const float trim =
            length > 0.0f ? std::min(RimDistance(along), length * 0.25f) / length : 0.0f;
        link.from = {along.x * trim, along.y * trim};
        link.to = {along.x * (1.0f - trim), along.y * (1.0f - trim)};
        link.width = ladder ? kLadderWidth : kSnakeWidth;
        link.color =
            ladder ? kLadderColor : kSnakeColors[std::size_t(snakes++) % kSnakeColors.size()];
        link.sortingOrder = MapBuilder::LINK_SORTING_ORDER;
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
        const platform::Vec2 size = MapBuilder::DecorationSize(d.kind);
        sprite.size = {size.x * d.scale, size.y * d.scale};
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

platform::Vec2 MapBuilder::DecorationSize(const std::string& kind) {
    for (const DecorationLook& look : kDecorationLooks) {
        if (look.kind == kind) return look.size;
    }
    return {1.0f, 1.0f};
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
    AddLinks(*mapObject, map);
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
    auto board = Build(
        map, CharacterTemplates::Boss(
                 Localized(content, content.bosses[std::size_t(map.bossIndex)]), map.bossIndex));
    // The shipped maps name their tiles' words by catalog key (a board a test builds in code may
    // give the words themselves).
    for (MapTileBehaviour* tile : board->getComponentsInChildren<MapTileBehaviour>()) {
        if (content.texts.Has(tile->tileDesc)) tile->tileDesc = Tr(content, tile->tileDesc);
    }
    return board;
}

}  // namespace mt::scenes
