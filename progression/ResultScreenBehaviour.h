#pragma once
// The result step after a campaign match: the won map opens, the saved campaign moves on, the
// coins are paid, the character's campaign progress grows and the two extra characters unlock.

#include <array>
#include <string>

#include "core/CharacterLevel.h"
#include "platform/Component.h"

namespace mt {

class CampaignStage;

// One place of the match just played, as the result screen lists it.
struct ResultStanding {
    // False for a place nobody took.
    bool taken = false;
    std::string playerName;
    std::string characterName;
    int characterType = 0;
    // The tile the piece ended on, and the match's Finish tile.
    int tile = 0;
    int finishTile = 0;
    int marbles = 0;
};

// Turns a campaign match's outcome into progress; the match fills the class-wide fields first.
class ResultScreenBehaviour : public platform::Component {
public:
    // The hand-over from the match, class-wide and kept in the run (core/RunState.h).
    // The device owner's finishing place, 0 = won.
    static int& playerOrder();
    // Perfect rolls the device owner made in the match.
    static int& gamePerfectCount();
    // The reward coin of the map just played.
    static int& mapRewardCoin();
    // Result screens opened in this run of the program.
    static int& currentRepeatGame();
    // The four places of the match just played, first to last.
    static std::array<ResultStanding, 4>& standings();

    // Coins per perfect roll.
    int perfectRollDiceMultiplier = 100;
    // The advertising offer comes on every this-many-th result screen (the 1st, 4th, 7th ...).
    int watchAdsRepeatGame = 3;
    // Coins for a watched advert when the viewer is a paid audience, and otherwise.
    int paidAudienceAdsCoin = 25000;
    int rewardWatchAdsCoin = 10000;

    // Finds the campaign set-up on the same object.
    void onCreate() override;
    // The whole result step: the advert count, then the map, profile and character steps.
    void onActivate() override;

    // Opens the won map for free play; the map data is saved win or lose.
    void HandleMapData();
    // The saved campaign (seat, next map, seat characters) and the coins; then saved.
    void HandleProfileData();
    // The character's campaign progress, the level it earns, and the two extra characters.
    void HandleCharacterData();
    // The completion of a watched advert: its coins, then the profile is saved.
    void GiveRewardWatchAds(bool isPaidAudience);
    // Prepares the next stage (the next map after a win, the same one after a loss) through the
    // campaign set-up; false when the campaign is complete or no set-up is beside this component.
    bool NextStage();

    int GetRewardCoin() const { return rewardCoin; }
    int GetPerfectRollDiceRewardCoin() const { return perfectRollDiceRewardCoin; }
    int GetTotalCoin() const { return totalCoin; }
    // The level this match made available for purchase, or null.
    const CharacterLevel* GetNewCharacterLevel() const { return newCharacterLevel; }
    // The character this match unlocked, or "".
    const std::string& GetNewCharacterUnlocked() const { return newCharacterUnlocked; }
    bool GetAdsAvailable() const { return adsAvailable; }

    int rewardCoin = 0;
    int perfectRollDiceRewardCoin = 0;
    int totalCoin = 0;
    const CharacterLevel* newCharacterLevel = nullptr;
    std::string newCharacterUnlocked;
    bool adsAvailable = false;

private:
    CampaignStage* _campaign = nullptr;
};

}  // namespace mt
