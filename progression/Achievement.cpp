#include "progression/Achievement.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/MatchSetup.h"
#include "core/RunState.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// The platform reports go to in a run.
struct ServicesBinding {
    platform::GameServices* services = nullptr;
};

platform::GameServices*& BoundServices() {
    return RunState::Current().part<ServicesBinding>().services;
}

// Lets the counter grow as far as an int holds without the percentage wrapping round.
int Percent(int count, int divisor) {
    std::int64_t value = static_cast<std::int64_t>(count) * 100 / divisor;
    return static_cast<int>(value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : value));
}

void Unlock(const char* id) {
    if (BoundServices()) BoundServices()->unlockAchievement(id);
}

bool IsHumanSeat(int playerId) {
    if (playerId < 0 || playerId >= MAX_PLAYER) return false;
    return !setup().playerIsBot[static_cast<std::size_t>(playerId)];
}

}  // namespace

void Achievement::SetServices(platform::GameServices& services) {
    BoundServices() = &services;
}

void Achievement::UnbindServices() {
    BoundServices() = nullptr;
}

platform::GameServices* Achievement::GetServices() {
    return BoundServices();
}

// The platform counts in steps, while the game states where the progress stands, so only the
// missing steps are sent.
void Achievement::ReportProgress(const char* id, int value) {
    if (!BoundServices()) return;
    // In 64 bits: a platform may report any progress at all.
    const std::int64_t steps =
        static_cast<std::int64_t>(value) - static_cast<std::int64_t>(BoundServices()->progress(id));
    if (steps > 0)
        BoundServices()->incrementAchievement(
            id, static_cast<int>(std::min<std::int64_t>(steps, INT_MAX)));
}

void Achievement::UpdateGameStats() {
    // The counter and the progress it drives are one save.
    ProfileData::SaveBatch batch;
    if (setup().isCampaign) {
        Unlock("lets_go_to_the_school");
        return;
    }
    if (profile().achievement_multiplayer_play_count < INT_MAX) {
        profile().achievement_multiplayer_play_count += 1;
    }
    profile().SaveAchievementData();
    int count = profile().achievement_multiplayer_play_count;
    ReportProgress("lets_play_together", Percent(count, 5));
    ReportProgress("lets_play_together_2", Percent(count, 10));
}

void Achievement::UpdateRollDiceStats(int playerId, bool isPaired) {
    if (isPaired && setup().isCampaign && playerId == setup().playerIdTurn) {
        Unlock("why_the_dice_is_cube");
    }
}

void Achievement::UpdateWinStats(bool isWin, int turnCount) {
    // The match's outcome and its pace are one save.
    ProfileData::SaveBatch batch;
    if (setup().isCampaign) {
        Unlock(isWin ? "mommy_i_win_yeaaay" : "i_lose_because_youre_cheating");
    }
    Unlock(turnCount < 30 ? "im_speedrunner" : "its_really_tough_competition");
}

void Achievement::UpdateCardUsed(int playerId, int cardType, bool isUseSpecial) {
    if (!isUseSpecial || !IsHumanSeat(playerId)) return;
    switch (cardType) {
        case 4:
            Unlock("secret_ninjutsu");
            break;
        case 6:
            Unlock("anyone_want_snack");
            break;
        case 8:
            Unlock("dont_forget_to_pay_debt");
            break;
        case 10:
            Unlock("lets_play_skipping_rope");
            break;
        default:
            break;
    }
}

}  // namespace mt
