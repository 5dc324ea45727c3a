#include "progression/ResultScreenBehaviour.h"

#include "core/MatchSetup.h"
#include "platform/Object.h"
#include "progression/CampaignStage.h"
#include "progression/ProfileData.h"

namespace mt {

int ResultScreenBehaviour::playerOrder = 0;
int ResultScreenBehaviour::gamePerfectCount = 0;
int ResultScreenBehaviour::mapRewardCoin = 10000;
int ResultScreenBehaviour::currentRepeatGame = 0;

namespace {

// The index after the last campaign map: the saved campaign holds it once the last map is won.
constexpr int kCampaignComplete = AVAILABLE_CAMPAIGN_MAP;

bool OwnerSeated() {
    return MatchSetup::playerIdTurn >= 0 && MatchSetup::playerIdTurn < MAX_PLAYER;
}

const SeatCharacter* OwnerCharacter() {
    if (!OwnerSeated()) return nullptr;
    const SeatCharacter& seat =
        MatchSetup::initialCharacterData[std::size_t(MatchSetup::playerIdTurn)];
    if (seat.characterType < 0 || seat.characterType >= AVAILABLE_CHARACTER) return nullptr;
    return &seat;
}

bool CompletedCampaign(int characterType) {
    return ProfileData::character_campaign_lastMapUnlocked[std::size_t(characterType)] >=
           kCampaignComplete;
}

}  // namespace

void ResultScreenBehaviour::onCreate() {
    _campaign = &requireOwnComponent<CampaignStage>();
}

void ResultScreenBehaviour::onActivate() {
    currentRepeatGame += 1;
    adsAvailable =
        watchAdsRepeatGame > 0 && currentRepeatGame % watchAdsRepeatGame == 1 % watchAdsRepeatGame;
    HandleMapData();
    HandleProfileData();
    HandleCharacterData();
}

void ResultScreenBehaviour::HandleMapData() {
    // The saved index still names the map just played; a complete campaign names none.
    const int played = ProfileData::profile_campaign_lastMap;
    if (playerOrder == 0 && played >= 0 && played < AVAILABLE_CAMPAIGN_MAP) {
        ProfileData::map_unlocked[std::size_t(played)] = true;
    }
    ProfileData::SaveMapData();
}

void ResultScreenBehaviour::HandleProfileData() {
    if (OwnerSeated()) ProfileData::profile_campaign_playerId = MatchSetup::playerIdTurn;
    if (playerOrder == 0 && ProfileData::profile_campaign_lastMap < kCampaignComplete) {
        ProfileData::profile_campaign_lastMap += 1;
    }
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const int type = MatchSetup::initialCharacterData[std::size_t(seat)].characterType;
        // A seat without a known character keeps what the saved campaign had for it.
        if (type >= 0 && type < AVAILABLE_CHARACTER) {
            ProfileData::profile_campaign_lastCharacters[std::size_t(seat)] = type;
        }
    }
    rewardCoin = playerOrder == 0 ? mapRewardCoin : 0;
    perfectRollDiceRewardCoin = perfectRollDiceMultiplier * gamePerfectCount;
    totalCoin = rewardCoin + perfectRollDiceRewardCoin;
    ProfileData::profile_coin += totalCoin;
    ProfileData::SaveProfileData();
}

void ResultScreenBehaviour::HandleCharacterData() {
    if (const SeatCharacter* owner = OwnerCharacter()) {
        const int m = ProfileData::profile_campaign_lastMap;
        int& progress =
            ProfileData::character_campaign_lastMapUnlocked[std::size_t(owner->characterType)];
        if (progress < m) {
            // Progress moves one map at a time, so this is the level whose requirement is m;
            // should it ever jump, the first level it passed is still the one announced.
            const int before = progress;
            progress = m;
            for (const CharacterLevel& level : owner->characterLevels) {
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
    if (!ProfileData::character_unlocked[4] && startersDone) {
        ProfileData::character_unlocked[4] = true;
        newCharacterUnlocked = UNLOCKED_CHARACTER_4_NAME;
    }
    if (!ProfileData::character_unlocked[5] && CompletedCampaign(4)) {
        ProfileData::character_unlocked[5] = true;
        newCharacterUnlocked = UNLOCKED_CHARACTER_5_NAME;
    }
    ProfileData::SaveCharacterData();
}

void ResultScreenBehaviour::GiveRewardWatchAds(bool isPaidAudience) {
    ProfileData::profile_coin += isPaidAudience ? paidAudienceAdsCoin : rewardWatchAdsCoin;
    ProfileData::SaveProfileData();
}

bool ResultScreenBehaviour::NextStage() {
    if (ProfileData::profile_campaign_lastMap >= kCampaignComplete) return false;
    return _campaign->ContinueButton();
}

}  // namespace mt
