/*
 * Turns the outcome of a campaign match into saved progress when the result screen is activated.
 * The match leaves its outcome in fields kept by the run, and the steps combine them with the
 * match set-up and write to the profile, saving each group in turn. The order matters: the map
 * step needs the saved campaign index before the profile step advances it, and the character step
 * needs it afterwards. Each activation pays and advances again, so there should be one per match.
 */
#include "progression/ResultScreenBehaviour.h"

#include "core/MatchSetup.h"
#include "core/RunState.h"
#include "platform/Object.h"
#include "progression/CampaignStage.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// The class-wide fields, kept in the run.
struct ResultHandOver {
    // 0 means won, so a match that does not set its place is counted as a win.
    int playerOrder = 0;
    int gamePerfectCount = 0;
    int mapRewardCoin = 10000;
    int currentRepeatGame = 0;
    std::array<ResultStanding, 4> standings{};
};

}  // namespace

int& ResultScreenBehaviour::playerOrder() {
    return RunState::Current().part<ResultHandOver>().playerOrder;
}

int& ResultScreenBehaviour::gamePerfectCount() {
    return RunState::Current().part<ResultHandOver>().gamePerfectCount;
}

int& ResultScreenBehaviour::mapRewardCoin() {
    return RunState::Current().part<ResultHandOver>().mapRewardCoin;
}

int& ResultScreenBehaviour::currentRepeatGame() {
    return RunState::Current().part<ResultHandOver>().currentRepeatGame;
}

std::array<ResultStanding, 4>& ResultScreenBehaviour::standings() {
    return RunState::Current().part<ResultHandOver>().standings;
}

namespace {

// The index after the last campaign map: the saved campaign holds it once the last map is won.
constexpr int kCampaignComplete = AVAILABLE_CAMPAIGN_MAP;

// Guards the uses of playerIdTurn as an array index and as the saved seat; a value outside the
// seats leaves the saved seat as it was.
bool OwnerSeated() {
    return setup().playerIdTurn >= 0 && setup().playerIdTurn < MAX_PLAYER;
}

// Null when the seat or its character type is out of range, so a caller may index the
// per-character arrays with the type of a non-null result.
const SeatCharacter* OwnerCharacter() {
    if (!OwnerSeated()) return nullptr;
    const SeatCharacter& seat = setup().initialCharacterData[std::size_t(setup().playerIdTurn)];
    if (seat.characterType < 0 || seat.characterType >= AVAILABLE_CHARACTER) return nullptr;
    return &seat;
}

bool CompletedCampaign(int characterType) {
    // Does not check the type, so callers pass one below AVAILABLE_CHARACTER.
    return profile().character_campaign_lastMapUnlocked[std::size_t(characterType)] >=
           kCampaignComplete;
}

}  // namespace

void ResultScreenBehaviour::onCreate() {
    _campaign = &requireOwnComponent<CampaignStage>();
}

void ResultScreenBehaviour::onActivate() {
    currentRepeatGame() += 1;
    // With 3, the counts 1, 4 and 7 leave remainder 1 and match. The right side is a remainder
    // too, so that 1 works: both sides are then 0 and every screen offers an advert. The test for
    // a positive number comes first to avoid dividing by zero.
    adsAvailable = watchAdsRepeatGame > 0 &&
                   currentRepeatGame() % watchAdsRepeatGame == 1 % watchAdsRepeatGame;
    HandleMapData();
    HandleProfileData();
    HandleCharacterData();
}

void ResultScreenBehaviour::HandleMapData() {
    // The saved index still names the map just played; a complete campaign names none.
    const int played = profile().profile_campaign_lastMap;
    if (playerOrder() == 0 && played >= 0 && played < AVAILABLE_CAMPAIGN_MAP) {
        profile().map_unlocked[std::size_t(played)] = true;
    }
    profile().SaveMapData();
}

void ResultScreenBehaviour::HandleProfileData() {
    if (OwnerSeated()) profile().profile_campaign_playerId = setup().playerIdTurn;
    // Stops at kCampaignComplete, so replaying after the last map cannot push the index further.
    if (playerOrder() == 0 && profile().profile_campaign_lastMap < kCampaignComplete) {
        profile().profile_campaign_lastMap += 1;
    }
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const int type = setup().initialCharacterData[std::size_t(seat)].characterType;
        // A seat without a known character keeps what the saved campaign had for it.
        if (type >= 0 && type < AVAILABLE_CHARACTER) {
            profile().profile_campaign_lastCharacters[std::size_t(seat)] = type;
        }
    }
    // Perfect rolls pay even after a loss: with a map reward of 10000, a multiplier of 100 and 3
    // perfect rolls, a win pays 10300 and a loss 300.
    rewardCoin = playerOrder() == 0 ? mapRewardCoin() : 0;
    perfectRollDiceRewardCoin = perfectRollDiceMultiplier * gamePerfectCount();
    totalCoin = rewardCoin + perfectRollDiceRewardCoin;
    profile().profile_coin += totalCoin;
    profile().SaveProfileData();
}

void ResultScreenBehaviour::HandleCharacterData() {
    if (const SeatCharacter* owner = OwnerCharacter()) {
        const int m = profile().profile_campaign_lastMap;
        int& progress =
            profile().character_campaign_lastMapUnlocked[std::size_t(owner->characterType)];
        // m already includes this match's win. Progress only rises: a character that has come
        // further than the saved campaign keeps its own mark.
        if (progress < m) {
            // Progress moves one map at a time, so this is the level whose requirement is m;
            // should it ever jump, the first level it passed is still the one announced.
            const int before = progress;
            progress = m;
            for (const CharacterLevel& level : owner->characterLevels) {
                // Going from 2 to 3 announces the level that requires map 3, not the one for map
                // 2, which was passed before. The pointer refers to an element of the seat's level
                // list, so it is valid only while that list stays in place.
                if (level.GetMapIdRequirement() > before && level.GetMapIdRequirement() <= m) {
                    newCharacterLevel = &level;
                    break;
                }
            }
        }
    }
    bool startersDone = true;
    for (int type = 0; type < AVAILABLE_CHARACTER_DEFAULT; ++type) {
        startersDone = startersDone && CompletedCampaign(type);
    }
    // Testing the flag first means a character is announced only in the match that unlocks it, not
    // on each later screen.
    if (!profile().character_unlocked[4] && startersDone) {
        profile().character_unlocked[4] = true;
        newCharacterUnlocked = UNLOCKED_CHARACTER_4_NAME;
    }
    if (!profile().character_unlocked[5] && CompletedCampaign(4)) {
        profile().character_unlocked[5] = true;
        newCharacterUnlocked = UNLOCKED_CHARACTER_5_NAME;
    }
    profile().SaveCharacterData();
}

void ResultScreenBehaviour::GiveRewardWatchAds(bool isPaidAudience) {
    // Pays on each call, so call it once per watched advert. totalCoin keeps the match's own
    // earnings.
    profile().profile_coin += isPaidAudience ? paidAudienceAdsCoin : rewardWatchAdsCoin;
    profile().SaveProfileData();
}

bool ResultScreenBehaviour::NextStage() {
    // A finished campaign's index is one past the last map, so it must not be used to set up a
    // stage.
    if (profile().profile_campaign_lastMap >= kCampaignComplete) return false;
    return _campaign->ContinueButton();
}

}  // namespace mt
