#pragma once
// The one player profile of the installation. Its fields live in the run (core/RunState.h): the
// rest of the game reads and writes them through profile(), and they go to the preference store
// one group at a time.

#include <array>
#include <string>

#include "content/TextCatalog.h"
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

    float settings_music = 0.0f;
    float settings_sfx = 0.0f;
    // Options of this desktop game beyond the audio settings, in their own group of keys.
    // The duel difficulty: DUEL_NORMAL keeps the computer's answer times, DUEL_RELAXED gives a
    // person longer to answer in duels against the computer.
    static constexpr int DUEL_NORMAL = 0;
    static constexpr int DUEL_RELAXED = 1;
    int settings_duel_difficulty = 0;
    // The player has been asked once which duels they want (after the tutorial, or before the
    // first campaign match); until then a new profile is asked.
    bool settings_duel_asked = false;
    // The window's size in desktop pixels when last closed (0: never stored), and whether it
    // was fullscreen.
    int settings_window_width = 0;
    int settings_window_height = 0;
    bool settings_window_fullscreen = false;
    // Each free-play computer seat's strength as last chosen (AILevel; Normal on a new profile).
    std::array<int, MAX_PLAYER> settings_cpu_level{1, 1, 1, 1};
    // The interface's language as the player chose it in the settings: LANGUAGE_SYSTEM follows
    // the system's locale, else a content::Language. `language_of_system` is what following the
    // system means on this run and `language_of_run` a language the command line asks for on
    // this run only (LANGUAGE_SYSTEM: none); the app sets both at start.
    static constexpr int LANGUAGE_SYSTEM = -1;
    int settings_language = LANGUAGE_SYSTEM;
    // Less motion on screen (no board shake, no breathing or squash of the pieces), and
    // vibration on or off.
    bool settings_reduced_motion = false;
    bool settings_vibration = true;
    // The size of the interface's text in percent: 100, 125 or 150.
    static constexpr std::array<int, 3> TEXT_SIZES{100, 125, 150};
    int settings_text_size = 100;
    // A tap starts and ends the rush of a computer turn instead of a held press, and the dice
    // meter runs at normal speed whatever the chosen speed (both off on a new profile).
    bool settings_rush_by_tap = false;
    bool settings_meter_normal_speed = false;
    // A card between the turns of two people on this device ("Player 2's turn", Ready).
    bool settings_hand_off_card = true;
    // The address last joined online ("HOST:PORT"; "" before the first), offered again.
    std::string online_last_address;
    int language_of_system = 0;
    int language_of_run = LANGUAGE_SYSTEM;
    std::array<bool, AVAILABLE_CAMPAIGN_MAP> map_unlocked{};
    std::array<int, AVAILABLE_CAMPAIGN_MAP> map_win_difficulty{};
    std::array<bool, AVAILABLE_CAMPAIGN_MAP> map_storyline_done{};
    std::array<bool, AVAILABLE_CHARACTER> character_unlocked{};
    std::array<int, AVAILABLE_CHARACTER> character_level{};
    std::array<int, AVAILABLE_CHARACTER> character_campaign_lastMapUnlocked{};
    int profile_coin = 0;
    int profile_campaign_playerId = 0;
    int profile_campaign_lastMap = 0;
    std::array<int, MAX_PLAYER> profile_campaign_lastCharacters{};
    int achievement_multiplayer_play_count = 0;

    // Binds the store every load and save of the current run goes to; it must outlive its use
    // here.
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

    // Writes the two audio levels, then commits.
    void SaveSettingsData();
    // Reads the two audio levels.
    void LoadSettingsData();
    // Writes the duel difficulty (and whether it was asked), the language and the window's size
    // and fullscreen choice, then commits.
    void SaveOptionsData();
    // Reads them; a difficulty or size outside what the game writes reads as its default.
    void LoadOptionsData();
    // Writes the four computer seats' strengths, then commits.
    void SaveCpuLevelData();
    // Reads them (as part of the options); a number no strength has reads as Normal.
    void LoadCpuLevelData();
    // Copies the options that change what a match does with a person's input (the duels, the
    // rush, the meter, the hand-off card) into the match set-up: a match takes them when it is set
    // up, so a change later never reaches it or its replay.
    void CopyMatchOptions() const;
    // The next text size, after the largest back to 100 %, saved at once.
    void NextTextSize();
    // The other duel difficulty, saved at once (the settings' and the pause panel's toggle).
    void ToggleDuelDifficulty();
    // The answer to the one-time question: that difficulty, remembered as asked, saved.
    void ChooseDuelDifficulty(int difficulty);
    // The language the interface speaks: the command line's, else the player's choice, else the
    // system's.
    content::Language Language() const;
    // The other language, chosen and saved at once (the settings' language button).
    void ToggleLanguage();
    // Writes all 27 map keys, then commits.
    void SaveMapData();
    // Reads the unlock, difficulty and storyline entries of every map.
    void LoadMapData();
    // Writes all 18 character keys, then commits.
    void SaveCharacterData();
    // Reads the unlock, level and campaign progress of every character.
    void LoadCharacterData();
    // Writes the coins and the saved campaign, then commits.
    void SaveProfileData();
    // Reads the coins and the saved campaign.
    void LoadProfileData();
    // Writes the match counter, then commits.
    void SaveAchievementData();
    // Reads the match counter.
    void LoadAchievementData();
    // Reads the five groups a profile keeps: maps, characters, settings, profile, achievements.
    void LoadAllData();
};

// The profile of the current run.
ProfileData& profile();

}  // namespace mt
