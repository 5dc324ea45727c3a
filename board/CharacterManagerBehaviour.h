#pragma once
// The four seats' pieces of a match, the seat whose turn it is, and the board queries about them.

#include <array>
#include <vector>

#include "board/CharacterBehaviour.h"
#include "core/MatchSetup.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt {

class MapTileBehaviour;

// Owns the pieces; every move in the match uses its speed and arrival distance.
class CharacterManagerBehaviour : public platform::Component {
public:
    std::array<CharacterBehaviour*, MAX_PLAYER> _characters{};
    float moveSpeed = 3.0f;
    float checkRadius = 0.1f;
    int currentPlayer = 0;

    // Copies one template per seat under this object, then gives each seat its level and name.
    void InstantiateInitialCharacter(const std::array<platform::Template, MAX_PLAYER>& characters,
                                     const std::array<int, MAX_PLAYER>& levels);
    // Puts every piece at once on its own seat's place of the tile; `position` stays as it is.
    void SetCharacterToPosition(const MapTileBehaviour& mapTile);
    // The pieces standing on the tile, in seat order, without `exceptionCharacter` (null: none left
    // out).
    std::vector<CharacterBehaviour*> GetListCharactersInTile(
        const MapTileBehaviour& mapTile, const CharacterBehaviour* exceptionCharacter) const;
    // The knocked-out pieces, in seat order.
    std::vector<CharacterBehaviour*> GetListKOCharacters() const;
    // The other pieces on the tile nearest along the track; a tie goes to the lower seat's tile.
    std::vector<CharacterBehaviour*> GetClosestCharacters(
        const CharacterBehaviour& fromCharacter) const;
    // The first state of kind T on a seat's piece; null when there is none.
    template <class T>
    T* GetCharacterState(int playerId) const {
        return GetCharacter(playerId).GetState<T>();
    }
    // Passes the turn to the next seat, after seat 3 back to seat 0.
    void NextPlayerIdTurn();
    // A seat's piece; throws for a seat outside 0-3 or before the pieces exist.
    CharacterBehaviour& GetCharacter(int playerId) const;
    // The seat whose turn it is.
    int GetCurrentPlayer() const { return currentPlayer; }
    // Distance per game second of every piece move.
    float GetMoveSpeed() const { return moveSpeed; }
    // A moving piece has arrived when it is closer than this to its target.
    float GetCheckRadius() const { return checkRadius; }
};

}  // namespace mt
