#pragma once
// Small pieces, states and maps built in code for the board tests.

#include <memory>
#include <string>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "board/StateBehaviour.h"
#include "board/StateRollDiceBehaviour.h"
#include "board/StateSkipBehaviour.h"
#include "core/Types.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/RigidBody.h"
#include "platform/Sprite.h"
#include "platform/UiText.h"

namespace mt::test {

// The least a piece is in any scene: its animator (without a graph it shows no poses), its rigid
// body and its behaviour, which the caller fills; no children.
inline std::unique_ptr<platform::Object> BarePiece(const std::string& name) {
    auto piece = std::make_unique<platform::Object>(name);
    piece->addComponent<platform::Animator>();
    piece->addComponent<platform::RigidBody>();
    piece->addComponent<CharacterBehaviour>().characterName = name;
    return piece;
}

// A piece with the four named children and an animator that answers "positive" and "idle".
inline std::unique_ptr<platform::Object> MakePiece(const std::string& name = "Piece",
                                                   std::vector<int> levelHP = {3, 5, 7, 9},
                                                   int initialPoint = 0) {
    auto piece = BarePiece(name);
    auto& animator = *piece->getComponent<platform::Animator>();
    platform::AnimatorGraph graph;
    graph.states = {{"Idle", 1.0f, true, {}}, {"Positive", 1.0f, false, {}}};
    graph.transitions = {
        {"", "Positive", {{"positive", platform::AnimatorCondition::Op::Trigger}}, false},
        {"", "Idle", {{"idle", platform::AnimatorCondition::Op::Trigger}}, false}};
    animator.setGraph(graph);
    auto& character = *piece->getComponent<CharacterBehaviour>();
    character.initialPoint = initialPoint;
    for (std::size_t i = 0; i < character.characterLevels.size() && i < levelHP.size(); ++i) {
        character.characterLevels[i].maxHP = levelHP[i];
        character.characterLevels[i].specialDesc = "special " + std::to_string(i);
    }
    piece->createChild("Sprites").createChild("Body").addComponent<platform::Sprite>();
    piece->createChild("Cards");
    piece->createChild("States");
    piece->createChild("Player Canvas").createChild("Name").addComponent<platform::UiText>();
    return piece;
}

// A bare state object: a count-down plus a skip or a roll-dice kind.
inline std::unique_ptr<platform::Object> MakeRollDiceState(int turnRemain, int multiplier) {
    auto state = std::make_unique<platform::Object>("Roll Dice State");
    // The count-down and the kind are separate components on one object, so the turns left are
    // handled alike for roll-dice and skip states.
    state->addComponent<StateBehaviour>().turnRemain = turnRemain;
    state->addComponent<StateRollDiceBehaviour>().multiplier = multiplier;
    return state;
}

inline std::unique_ptr<platform::Object> MakeSkipState(int turnRemain) {
    auto state = std::make_unique<platform::Object>("Skip State");
    state->addComponent<StateBehaviour>().turnRemain = turnRemain;
    state->addComponent<StateSkipBehaviour>();
    return state;
}

// A map object whose track has one tile per kind given, each with its four slots one unit apart.
inline std::unique_ptr<platform::Object> MakeMap(const std::vector<TileType>& kinds) {
    auto map = std::make_unique<platform::Object>("Map");
    map->addComponent<MapBehaviour>();
    platform::Object& tiles = map->createChild("Tiles");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        platform::Object& tile = tiles.createChild("Tile " + std::to_string(i));
        // Tiles lie two units apart along x, so tile 3 is at x = 6.
        tile.localPosition = {float(i) * 2.0f, 0.0f, 0.0f};
        tile.addComponent<MapTileBehaviour>().tileType = kinds[i];
        // Slot names count from 1, while seats count from 0. Offsets are relative to the tile:
        // slots sit at x 0.25, 0.5, 0.75 and 1.0, which keeps them short of the next tile two
        // units on.
        for (int s = 1; s <= 4; ++s) {
            tile.createChild("Slot " + std::to_string(s)).localPosition = {0.25f * float(s), 0.5f,
                                                                           0.0f};
        }
    }
    return map;
}

}  // namespace mt::test
