#pragma once
// The one player profile of the installation. It lives in class-wide fields that the rest of the
// game reads and writes directly, and goes to the preference store one group at a time.

#include <array>

#include "core/MatchSetup.h"

namespace mt::platform {
class PreferenceStore;
}

namespace mt {

// Audio settings, map and character progress, coins, the saved campaign and one counter.
class ProfileData {
public:
    // Maps below this index are open on a new profile.
    static constexpr int INITIAL_AVAILABLE_MAP = 1;
    // Character types below this index are open on a new profile.
    static constexpr int INITIAL_AVAILABLE_CHARACTER = 4;

    static float settings_music;
    static float settings_sfx;
    // Options of this desktop game beyond the audio settings, in their own group of keys.
    // The duel difficulty: DUEL_NORMAL keeps the computer's answer times, DUEL_RELAXED gives a
    // person longer to answer in duels against the computer.
    static constexpr int DUEL_NORMAL = 0;
    static constexpr int DUEL_RELAXED = 1;
    static int settings_duel_difficulty;
    // The player has been asked once which duels they want (after the tutorial, or before the
    // first campaign match); until then a new profile is asked.
    static bool settings_duel_asked;
    // The window's size in desktop pixels when last closed (0: never stored), and whether it
    // was fullscreen.
    static int settings_window_width;
    static int settings_window_height;
    static bool settings_window_fullscreen;
    static std::array<bool, AVAILABLE_CAMPAIGN_MAP> map_unlocked;
    static std::array<int, AVAILABLE_CAMPAIGN_MAP> map_win_difficulty;
    static std::array<bool, AVAILABLE_CAMPAIGN_MAP> map_storyline_done;
    static std::array<bool, AVAILABLE_CHARACTER> character_unlocked;
    static std::array<int, AVAILABLE_CHARACTER> character_level;
    static std::array<int, AVAILABLE_CHARACTER> character_campaign_lastMapUnlocked;
    static int profile_coin;
    static int profile_campaign_playerId;
    static int profile_campaign_lastMap;
    static std::array<int, MAX_PLAYER> profile_campaign_lastCharacters;
    static int achievement_multiplayer_play_count;

    // Binds the store every load and save goes to; it must outlive its use here.
    static void SetStore(platform::PreferenceStore& store);
    // Unbinds the store: loads then read the new-profile defaults and saves write nothing.
    static void UnbindStore();
    // The bound store, or null.
    static platform::PreferenceStore* GetStore();
    // Tells the player, through the user messages, what the bound store found when it opened
    // (a file set aside, one from a newer version) and why progress cannot be saved, if so.
    // Later saves that fail say so the same way, once per reason.
    static void TellStoreProblems();

    // The saves made while one lives (the group saves here, the local game services' rows)
    // reach the store as one commit when it ends, so a crash keeps all of them or none.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        platform::PreferenceStore* store_;
    };

    // Puts every field back to its value before the first load (tests start from it).
    static void ResetData();

    // Writes the two audio levels, then commits.
    static void SaveSettingsData();
    // Reads the two audio levels.
    static void LoadSettingsData();
    // Writes the duel difficulty (and whether it was asked) and the window's size and
    // fullscreen choice, then commits.
    static void SaveOptionsData();
    // Reads them; a difficulty or size outside what the game writes reads as its default.
    static void LoadOptionsData();
    // The other duel difficulty, saved at once (the settings' and the pause panel's toggle).
    static void ToggleDuelDifficulty();
    // The answer to the one-time question: that difficulty, remembered as asked, saved.
    static void ChooseDuelDifficulty(int difficulty);
    // Writes all 27 map keys, then commits.
    static void SaveMapData();
    // Reads the unlock, difficulty and storyline entries of every map.
    static void LoadMapData();
    // Writes all 18 character keys, then commits.
    static void SaveCharacterData();
    // Reads the unlock, level and campaign progress of every character.
    static void LoadCharacterData();
    // Writes the coins and the saved campaign, then commits.
    static void SaveProfileData();
    // Reads the coins and the saved campaign.
    static void LoadProfileData();
    // Writes the match counter, then commits.
    static void SaveAchievementData();
    // Reads the match counter.
    static void LoadAchievementData();
    // Reads the five groups a profile keeps: maps, characters, settings, profile, achievements.
    static void LoadAllData();
};

}  // namespace mt
