// The pieces, states and maps built from content records.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "content/ContentLoader.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"
#include "platform/RigidBody.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/MapBuilder.h"
#include "scenes/StateTemplates.h"
#include "tests/Harness.h"

using namespace mt;
using namespace mt::scenes;
using mt::test::Harness;

namespace {

// Content records are turned into pieces, states and maps by the template builders, and the
// results are compared with the records they came from. Kancil() and SmallMap() supply small
// records with known numbers, while one test runs the shipped data through the same builders. Most
// tests load the built objects into a Harness scene, then step it or advance an animator before
// reading pictures, texts and positions. Builders hand back a template or an object; a template is
// called to get a fresh object, and the scene takes that object over.
content::CharacterData Kancil() {
    content::CharacterData data;
    data.characterType = 2;
    data.characterName = "Kancil";
    data.initialPoint = 7;
    for (int i = 0; i < 4; ++i) data.characterLevels[std::size_t(i)].maxHP = 4 + i;
    return data;
}

// A scene holding nothing but one Kancil piece copied from its template.
CharacterBehaviour& LoadKancil(Harness& h) {
    // Filled in by the builder that load() runs, so it is set by the time of the return. The piece
    // belongs to the scene in h, so the returned reference must not outlive the harness.
    CharacterBehaviour* piece = nullptr;
    h.load([&](platform::Scene& s) {
        // The first call makes the template from the record, the second makes an object from that
        // template.
        piece = s.root()
                    .addChild(CharacterTemplates::Character(Kancil())())
                    .getComponent<CharacterBehaviour>();
    });
    return *piece;
}

TEST(BoardTemplatesTest, CharacterPieceHasItsNamedChildrenPictureAndEffects) {
    Harness h;
    CharacterBehaviour* piece = &LoadKancil(h);
    ASSERT_NE(piece, nullptr);
    platform::Object& o = piece->object();
    ASSERT_NE(piece->_sprites, nullptr);
    ASSERT_NE(piece->_cards, nullptr);
    ASSERT_NE(piece->_states, nullptr);
    ASSERT_NE(piece->_playerCanvas, nullptr);
    EXPECT_NE(o.getComponent<platform::RigidBody>(), nullptr);
    EXPECT_NE(o.getComponent<platform::AudioSource>(), nullptr);
    // The picture name is built from characterType, here 2.
    EXPECT_EQ(piece->_sprites->child(0).getComponent<platform::Sprite>()->picture, "character.2");
    // Stamina starts at the level-0 maximum, 4, and points at the record's initialPoint, 7.
    EXPECT_EQ(piece->currentHP, 4);
    EXPECT_EQ(piece->currentPoint, 7);
    piece->SetPlayerNameText("Ani");
    EXPECT_EQ(piece->_playerCanvas->child(0).getComponent<platform::UiText>()->text, "Ani");

    // Compared by index with PARTICLE_PRESETS, so the order here must stay the same as in that
    // table.
    const platform::Template* particles[8] = {
        &piece->_cardInParticle,    &piece->_cardOutParticle,   &piece->_marbleInParticle,
        &piece->_marbleOutParticle, &piece->_staminaInParticle, &piece->_staminaOutParticle,
        &piece->_skipInParticle,    &piece->_diceInParticle};
    for (int i = 0; i < 8; ++i) {
        // An empty template must stop the test here, because the next line calls it and reads the
        // object it returns.
        ASSERT_TRUE(*particles[i]);
        EXPECT_EQ((*particles[i])()->getComponent<platform::Particles>()->preset,
                  CharacterTemplates::PARTICLE_PRESETS[i]);
    }
    // Playing Lose also puts a floating text on the piece's canvas, as a side effect of
    // SetAnimation.
    piece->SetAnimation(AnimationType::Lose);
    ASSERT_NE(piece->_playerCanvas->findChild("Floating Text"), nullptr);
    EXPECT_EQ(
        piece->_playerCanvas->findChild("Floating Text")->getComponent<platform::UiText>()->text,
        "Lose ...");
}

TEST(BoardTemplatesTest, PieceAnimatorAnswersEveryTriggerAndUsesRepeatsUp) {
    struct Case {
        AnimationType animation;
        const char* state;
    };
    // Several animations share a state: TakeCard plays Positive, while Hit and Overluck both play
    // Negative. The value 99 names no animation and must fall back to Idle.
    const Case cases[] = {
        {AnimationType::Idle, "Idle"},         {AnimationType::Run, "Run"},
        {AnimationType::Ladder, "Ladder"},     {AnimationType::Snake, "Snake"},
        {AnimationType::Win, "Win"},           {AnimationType::Lose, "Lose"},
        {AnimationType::TakeCard, "Positive"}, {AnimationType::Hit, "Negative"},
        {AnimationType::Overluck, "Negative"}, {AnimationType(99), "Idle"},
    };
    Harness h;
    CharacterBehaviour* piece = &LoadKancil(h);
    auto& animator = *piece->object().getComponent<platform::Animator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Each case starts from Run, so that a request which did nothing could not pass as Idle or
        // keep the state of the case before.
        animator.play("Run");
        piece->SetAnimation(c.animation);
        // A step of zero length lets the animator act on the trigger without playing any of the
        // new state.
        animator.advance(0.0);
        EXPECT_EQ(animator.currentStateName(), c.state);
    }
    // A cheer asked for twice plays once more at once, not again after it has ended.
    piece->SetAnimation(AnimationType::UseCard);
    // The first trigger has to be used up before the second request, so that the second one
    // arrives while the cheer is already playing.
    animator.advance(0.0);
    piece->SetAnimation(AnimationType::UseCard);
    animator.advance(0.0);
    animator.advance(1.0);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // A trigger left over from the second request would be taken on this step and start the cheer
    // again.
    animator.advance(0.0);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST(BoardTemplatesTest, StateTemplatesCarryTheirKindAndCounts) {
    content::StateTemplates states;
    // The two numbers are the turns the state lasts, 2, and the dice multiplier, 3.
    states.rollDice = {"Ngebut", content::StateKind::RollDice, 2, 3, false};
    states.overluck = {"Overluck", content::StateKind::Skip, 2, 1, false};
    auto rollDice = StateTemplates::State(states.rollDice)();
    EXPECT_EQ(rollDice->getComponent<StateBehaviour>()->turnRemain, 2);
    ASSERT_NE(rollDice->getComponent<StateRollDiceBehaviour>(), nullptr);
    EXPECT_EQ(rollDice->getComponent<StateRollDiceBehaviour>()->multiplier, 3);
    EXPECT_EQ(rollDice->getComponent<StateSkipBehaviour>(), nullptr);
    // Overluck takes its entry from the whole set of state templates. It is built as a skip state
    // that also carries the overluck mark.
    auto overluck = StateTemplates::Overluck(states)();
    ASSERT_NE(overluck->getComponent<StateSkipBehaviour>(), nullptr);
    EXPECT_TRUE(overluck->getComponent<StateSkipBehaviour>()->isOverluckState);
}

// Five tiles in a row, two units apart at height 1, with ids equal to their index. The ladder on
// tile 1 leads to tile 3 and the trap on tile 2 costs 2; tile 4 is the finish.
content::MapData SmallMap() {
    content::MapData map;
    map.mapName = "kecil";
    map.botLevel = 1;
    map.rewardCoin = 500;
    const TileType kinds[] = {TileType::Normal, TileType::Ladder, TileType::Trap,
                              TileType::Checkpoint, TileType::Finish};
    for (int i = 0; i < 5; ++i) {
        content::MapTileData tile;
        tile.tileId = i;
        tile.tileType = kinds[i];
        tile.position = {float(i) * 2.0f, 1.0f};
        // Offsets are relative to the tile's centre, one for each of the four seats.
        tile.characterSlotOffsets = {
            {{-0.5f, 0.25f}, {0.5f, 0.25f}, {-0.5f, -0.25f}, {0.5f, -0.25f}}};
        map.tiles.push_back(tile);
    }
    map.tiles[1].connectedTileId = 3;
    map.tiles[2].trapDamage = 2;
    map.decorations = {{"tree", {1.0f, 2.5f}, 1.5f}, {"rock", {3.0f, -1.0f}, 1.0f}};
    return map;
}

TEST(BoardTemplatesTest, MapIsBuiltWithTrackSlotsSceneryAndBoss) {
    content::BossData bossData;
    bossData.characterName = "Harimau";
    bossData.maxHP = 10;
    Harness h;
    MapBehaviour* map = nullptr;
    h.load([&](platform::Scene& s) {
        map = s.root()
                  .addChild(MapBuilder::Build(SmallMap(), CharacterTemplates::Boss(bossData, 0)))
                  .getComponent<MapBehaviour>();
    });
    EXPECT_EQ(map->GetMapName(), "kecil");
    EXPECT_EQ(map->GetBotLevel(), 1);
    EXPECT_EQ(map->GetMapRewardCoin(), 500);
    ASSERT_EQ(map->GetMapTileCount(), 5);
    // Addresses are compared, so the ladder must point at the track's own tile 3 and not at a copy
    // of it.
    EXPECT_EQ(map->GetMapTile(1).GetConnectedMapTile(), &map->GetMapTile(3));
    EXPECT_EQ(map->GetMapTile(2).GetTrapDamage(), 2);
    EXPECT_EQ(map->GetMapTile(2).object().getComponent<platform::Sprite>()->picture, "tile.trap");
    EXPECT_EQ(map->GetMapTile(3).object().getComponent<platform::Sprite>()->picture,
              "tile.checkpoint");
    // Tile 4 stands at (8, 1) and its last slot is offset by (0.5, -0.25), which gives (8.5,
    // 0.75).
    EXPECT_EQ(map->GetMapTile(4).GetCharacterSlot(3).position(),
              (platform::Vec3{8.5f, 0.75f, 0.0f}));
    platform::Object* scenery = map->object().findChild("Sprites");
    ASSERT_NE(scenery, nullptr);
    ASSERT_EQ(scenery->childCount(), 2u);
    EXPECT_EQ(scenery->child(0).getComponent<platform::Sprite>()->picture, "deco.tree");
    EXPECT_EQ(scenery->child(1).position(), (platform::Vec3{3.0f, -1.0f, 0.0f}));
    CharacterBehaviour* boss = map->GetBossCharacter();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->currentHP, 10);
    // The boss belongs to no seat; seats are numbered from 0.
    EXPECT_EQ(boss->playerId, -1);
    EXPECT_EQ(boss->_sprites->child(0).getComponent<platform::Sprite>()->picture, "boss.0");
    // The finish is at x = 8, and the boss must stand within one unit of it to either side.
    EXPECT_LT(std::abs(boss->object().position().x - 8.0f), 1.0f);
}

TEST(BoardTemplatesTest, LadderLeadingOffTheTrackIsRefused) {
    content::MapData map = SmallMap();
    // Ids run from 0 to 4, so 5 is the first one past the end. The build must throw instead of
    // returning a map with a ladder that leads nowhere.
    map.tiles[1].connectedTileId = 5;
    EXPECT_THROW(MapBuilder::Build(map, platform::Template{}), std::out_of_range);
}

// The shipped data: every map builds into a track whose tiles all have their slots, and every
// character into a piece with its level-0 stamina.
TEST(BoardTemplatesTest, ShippedMapsAndCharactersBuild) {
    const content::GameContent content = content::LoadContent(MT_TEST_DATA_DIR);
    for (const content::MapData& data : content.maps) {
        SCOPED_TRACE(data.mapName);
        Harness h;
        MapBehaviour* map = nullptr;
        h.load([&](platform::Scene& s) {
            map = s.root().addChild(MapBuilder::Build(data, content)).getComponent<MapBehaviour>();
        });
        ASSERT_EQ(map->GetMapTileCount(), int(data.tiles.size()));
        for (int i = 0; i < map->GetMapTileCount(); ++i) {
            const MapTileBehaviour& tile = map->GetMapTile(i);
            for (int seat = 0; seat < 4; ++seat) EXPECT_NO_THROW(tile.GetCharacterSlot(seat));
            // Checked in both directions: ladders and snakes must have a target, and tiles of
            // other kinds must not.
            const bool leads =
                tile.GetTileType() == TileType::Ladder || tile.GetTileType() == TileType::Snake;
            EXPECT_EQ(tile.GetConnectedMapTile() != nullptr, leads) << "tile " << i;
            const platform::Object* number = tile.object().findChild("Number");
            ASSERT_NE(number, nullptr) << "tile " << i;
            EXPECT_EQ(number->getComponent<platform::WorldText>()->text, std::to_string(i));
        }
        // One link per ladder and snake, lying from its tile (a snake's head) to the tile it
        // leads to, and no others.
        int leading = 0;
        // Adds 1 for each tile with a link; a negative id means the tile leads nowhere.
        for (const content::MapTileData& t : data.tiles) leading += t.connectedTileId >= 0;
        auto links = map->object().getComponentsInChildren<platform::WorldLink>();
        ASSERT_EQ(int(links.size()), leading);
        for (const platform::WorldLink* link : links) {
            // Link ends are stored relative to the link's own object, so its position is added to
            // get scene coordinates that can be compared with tiles.
            const platform::Vec3 at = link->object().position();
            const platform::Vec2 from{at.x + link->from.x, at.y + link->from.y};
            const platform::Vec2 to{at.x + link->to.x, at.y + link->to.y};
            const MapTileBehaviour* start = nullptr;
            for (int i = 0; i < map->GetMapTileCount(); ++i) {
                const platform::Vec3 p = map->GetMapTile(i).object().position();
                // The link does not name its tile, so the start is found by place: the tile less
                // than half a unit from the link's first end.
                if (std::hypot(p.x - from.x, p.y - from.y) < 0.5f) start = &map->GetMapTile(i);
            }
            ASSERT_NE(start, nullptr) << link->object().name();
            ASSERT_NE(start->GetConnectedMapTile(), nullptr) << link->object().name();
            const platform::Vec3 end = start->GetConnectedMapTile()->object().position();
            EXPECT_LT(std::hypot(end.x - to.x, end.y - to.y), 0.5f) << link->object().name();
            EXPECT_EQ(link->painter,
                      start->GetTileType() == TileType::Snake ? "link.snake" : "link.ladder");
            // Links must draw above the tiles they cross.
            EXPECT_GT(link->sortingOrder, MapBuilder::TILE_SORTING_ORDER);
        }
        ASSERT_NE(map->GetBossCharacter(), nullptr);
        // The record's bossIndex picks the boss, and its stamina comes from that entry.
        EXPECT_EQ(map->GetBossCharacter()->currentHP,
                  content.bosses[std::size_t(data.bossIndex)].maxHP);
    }
    for (const content::CharacterData& data : content.characters) {
        SCOPED_TRACE(data.characterName);
        auto piece = CharacterTemplates::Character(data)();
        EXPECT_EQ(piece->getComponent<CharacterBehaviour>()->GetMaxHP(),
                  data.characterLevels[0].maxHP);
    }
}

// Requires a piece built with its sprites child, whose first child carries the picture; nothing is
// checked for null here.
platform::Sprite& Body(CharacterBehaviour& piece) {
    return *piece._sprites->child(0).getComponent<platform::Sprite>();
}

TEST(BoardTemplatesTest, PiecePictureMovesWithItsAnimationAndSettlesBackAtRest) {
    struct Case {
        const char* state;
        float seconds;
        bool lifted, shaken, slumped;
    };
    // Each time falls inside the reaction, when its effect is large enough to measure. Exactly one
    // of the three effects is expected per state.
    const Case cases[] = {
        {"Positive", 0.4f, true, false, false},
        {"Negative", 0.12f, false, true, false},
        {"Win", 0.25f, true, false, false},
        {"Lose", 0.6f, false, false, true},
    };
    Harness h;
    CharacterBehaviour* piece = &LoadKancil(h);
    auto& animator = *piece->object().getComponent<platform::Animator>();
    platform::Sprite& body = Body(*piece);
    // Size and place are taken before any reaction plays, as the values everything later is
    // measured against.
    const platform::Vec2 rest = body.size;
    const platform::Vec3 place = piece->object().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        animator.play(c.state);
        // Seconds become frames at 60 a second, rounded down: 0.25 gives 15 and 0.12 gives 7.
        h.step(int(c.seconds * 60.0f));
        // Comparing with the expected flag also fails an effect that should be absent, such as a
        // shake that lifts the picture.
        EXPECT_EQ(body.offset.y > 0.1f, c.lifted);
        EXPECT_EQ(std::abs(body.offset.x) > 0.02f, c.shaken);
        EXPECT_EQ(body.size.y < rest.y * 0.9f, c.slumped);
        EXPECT_EQ(piece->object().position(), place) << "the motion moved the piece itself";
        // Back at rest: nothing of the reaction is left over.
        animator.play("Idle");
        h.step();
        EXPECT_LT(std::abs(body.offset.x) + std::abs(body.offset.y), 0.01f);
        EXPECT_NEAR(body.size.y, rest.y, rest.y * 0.02f);
    }
    // Facing left mirrors the picture.
    piece->_sprites->localScale = {-1.0f, 1.0f};
    // The flip is carried from the parent's scale to the sprite during a step, so it cannot be
    // read straight after the assignment.
    h.step();
    EXPECT_TRUE(body.flipX);
}

TEST(BoardTemplatesTest, FloatingTextRisesAndFadesOverItsSecond) {
    Harness h;
    CharacterBehaviour* piece = &LoadKancil(h);
    piece->ShowTextEffect("Turn-");
    platform::Object* text = piece->_playerCanvas->findChild("Floating Text");
    ASSERT_NE(text, nullptr);
    auto& label = *text->getComponent<platform::UiText>();
    h.step();
    const float start = text->position().y;
    EXPECT_EQ(label.color.a, 255);
    // After 16 frames, about 0.27 seconds, the text has risen but is still fully opaque, so fading
    // must not begin at once.
    h.step(15);
    const float early = text->position().y;
    EXPECT_GT(early, start);
    EXPECT_EQ(label.color.a, 255);
    // This brings the total to 54 frames, or 0.9 seconds: nearly faded, but still within the
    // text's one second.
    h.step(38);
    EXPECT_GT(text->position().y, early);
    EXPECT_LT(label.color.a, 100);
    EXPECT_EQ(label.text, "Turn-");
}

TEST(BoardTemplatesTest, NameTagsShowTheSeatSymbolAndMakeRoomWhenPiecesCrowd) {
    // Shared match setup, filled before the pieces are made, since their name tags show these
    // names.
    setup().playerName = {"Ani", "Budi", "Citra", "Dewi"};
    Harness h;
    CharacterManagerBehaviour* manager = nullptr;
    h.load([&](platform::Scene& s) {
        manager = &s.root().createChild("Characters").addComponent<CharacterManagerBehaviour>();
    });
    std::array<platform::Template, 4> seats;
    // All four seats use the same character, so the tags can differ only by seat and player name.
    seats.fill(CharacterTemplates::Character(Kancil()));
    manager->InstantiateInitialCharacter(seats, {0, 0, 0, 0});
    // Seats 0 and 1 share a tile; 2 and 3 stand alone, far apart.
    const platform::Vec3 places[4] = {{-0.2f, 0.17f, 0}, {0.2f, 0.17f, 0}, {6, 0, 0}, {-6, 0, 0}};
    for (int i = 0; i < 4; ++i)
        manager->_characters[std::size_t(i)]->object().setPosition(places[i]);
    // Tags are laid out during a step, so moved pieces need one before their tags are read.
    h.step();
    auto tagOf = [&](int seat) -> platform::Object& {
        return *manager->_characters[std::size_t(seat)]->_playerCanvas;
    };
    auto badge = [&](int seat) {
        return tagOf(seat).findChild("Seat Badge")->getComponent<platform::Sprite>();
    };
    auto name = [&](int seat) { return tagOf(seat).child(0).getComponent<platform::UiText>(); };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(badge(seat)->picture, "seat." + std::to_string(seat));
        EXPECT_GT(badge(seat)->color.a, 0);
    }
    // Alone: the name in full, the badge just left of it.
    EXPECT_EQ(name(2)->text, "Citra");
    EXPECT_GT(name(2)->color.a, 0);
    EXPECT_LT(badge(2)->object().position().x, name(2)->object().position().x);
    // Crowded: badges only, side by side and not on top of each other, in standing order.
    EXPECT_EQ(name(0)->color.a, 0);
    EXPECT_EQ(name(1)->color.a, 0);
    // The two pieces stand only 0.4 apart. The gap must be positive, which keeps seat 0 on the
    // left, and at least one badge wide, so the badges do not overlap.
    const float gap = badge(1)->object().position().x - badge(0)->object().position().x;
    EXPECT_GE(gap, badge(0)->size.x);
    EXPECT_NEAR(badge(0)->object().position().y, badge(1)->object().position().y, 1e-4f);
    // Moving apart brings the names back.
    manager->_characters[1]->object().setPosition({3, 0, 0});
    h.step();
    EXPECT_GT(name(0)->color.a, 0);
    EXPECT_GT(name(1)->color.a, 0);
}

}  // namespace
