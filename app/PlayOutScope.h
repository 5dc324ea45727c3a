#pragma once
// Everything a look-ahead's play-out may touch of the run's shared state, kept aside while it
// plays and put back after: the match set-up it replays with, the result hand-over its win
// writes, the clock's speed, and the profile store, game services, match log and messages,
// which a play-out must never reach (its match counts for nothing and prints nothing).

#include <array>
#include <string>

#include "core/MatchSetup.h"
#include "progression/GameContext.h"

namespace mt::app {

class PlayOutScope {
public:
    PlayOutScope();
    ~PlayOutScope();
    PlayOutScope(const PlayOutScope&) = delete;
    PlayOutScope& operator=(const PlayOutScope&) = delete;

private:
    // Declared before the context, so the context unbinds first and this is put back last.
    struct Keep {
        Keep();
        ~Keep();
        Keep(const Keep&) = delete;
        Keep& operator=(const Keep&) = delete;
        bool isCampaign;
        int playerIdTurn, aiDifficulty, initialGameSpeed;
        std::array<AILevel, MAX_PLAYER> aiLevel;
        std::array<std::string, MAX_PLAYER> playerName;
        std::array<bool, MAX_PLAYER> playerIsBot;
        std::array<platform::Template, MAX_PLAYER> initialCharacter;
        std::array<int, MAX_PLAYER> initialCharacterLevel;
        std::array<SeatCharacter, MAX_PLAYER> initialCharacterData;
        int playerOrder, gamePerfectCount, mapRewardCoin, currentRepeatGame;
        int gameSpeed;
        bool userCanInput;
        std::string changeScene;
        bool skipStoryline;
        int multiplayerPlayCount;
        void* planner;
    } keep_;
    GameContext context_;
};

}  // namespace mt::app
