#pragma once
// The end of the match: the boss is beaten, the pieces are ranked, the result is handed over.

#include <array>
#include <string>

#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt {

class AudioManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseRollDiceBehaviour;
class PhaseNextPlayerBehaviour;
class CharacterBehaviour;

// The last phase of a match; no phase follows it, the win panel leads out of the scene.
class PhaseWinBehaviour : public platform::Component {
public:
    AudioManagerBehaviour* _audioManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    PhaseNextPlayerBehaviour* _nextPlayer = nullptr;
    std::array<CharacterBehaviour*, MAX_PLAYER> characterOrder{};
    bool winnerByRanking = false;
    // The words of a place's reason ("{n}": the tile).
    std::string beatBossStr = "Beat the boss";
    std::string offTrackStr = "Off the track";
    std::string onFinishStr = "On the Finish";
    std::string onTileStr = "Tile {n}";
    std::string sameMarblesStr = ", same Marbles";
    std::string moreMarblesStr = ", more Marbles";
    std::string fewerMarblesStr = ", fewer Marbles";

    // Finds the audio manager, the seats, the board, the roll and next-player phases.
    void onCreate() override;
    // Music off, ranking, animations, the result hand-over and the achievements, in that order.
    void onActivate() override;

    // The winner first, then the others by how far they got, Marbles deciding on one tile.
    void AssignCharacterOrder();
    // When set, nobody beat the boss: the ranking alone decides, first place included.
    void SetWinnerByRanking(bool byRanking) { winnerByRanking = byRanking; }
    bool GetWinnerByRanking() const { return winnerByRanking; }
    // The boss and the losers sulk, the winner cheers; everyone falls silent.
    void HandleCharacterAnimation();
    // The map's reward, the device owner's perfect rolls and finishing place.
    void HandleResultScreenVariable();
    // The ranking, first place first.
    const std::array<CharacterBehaviour*, MAX_PLAYER>& GetCharacterOrder() const {
        return characterOrder;
    }
    // Why a place is where it is, as the win panel says it: "Beat the boss" for the winner,
    // then the tile reached, and Marbles where two places share a tile ("Tile 12, more
    // Marbles"). Empty for a place out of range or not filled.
    std::string GetPlaceReason(int place) const;
};

}  // namespace mt
