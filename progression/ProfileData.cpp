/*
 * Keeps the player's progress and options as plain fields and moves them, one group at a time,
 * between those fields and a key-value preference store. The store's pointer and the last save
 * problem shown to the player live in the current run, apart from the fields. A save writes a
 * group's keys and then asks the store to save; a load passes each number through a range check,
 * so the fields hold usable values whatever the store answers. The store has to be bound before
 * the loads, or they fill in defaults. A SaveBatch around several saves holds the store back until
 * it ends.
 */
#include "progression/ProfileData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/RunState.h"
#include "core/UserMessages.h"
#include "platform/PreferenceStore.h"

namespace mt {

namespace {

// What the profile is bound to in a run: the store, and what the player was last told about
// saving, so that a run of failing saves says it once.
struct ProfileBinding {
    // Borrowed, not owned. Null means no store is bound: loads then take defaults and saves return
    // early.
    platform::PreferenceStore* store = nullptr;
    // Empty means no problem is on record, so the next one is shown whatever its text.
    std::string toldProblem;
};

// Asks the current run on each call instead of caching a reference, so a new run never works with
// an earlier run's store.
ProfileBinding& Binding() {
    return RunState::Current().part<ProfileBinding>();
}

constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// Key("map_unlocked", 3) gives "map_unlocked3"; the save and the load of a group have to use the
// same prefix. The result is a temporary that lasts until the end of the calling statement, which
// is enough for the string_view readers below, but a view of it must not be kept.
std::string Key(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

// Maps 0, 4 and 8 open with a storyline still to be seen; every other map counts as seen.
bool StorylineDoneByDefault(int map) {
    return map != 0 && map != 4 && map != 8;
}

// With no store bound every read answers its default, exactly as an empty store would.
int ReadInt(std::string_view key, int fallback) {
    platform::PreferenceStore* boundStore = Binding().store;
    return boundStore ? boundStore->getInt(key, fallback) : fallback;
}

float ReadFloat(std::string_view key, float fallback) {
    platform::PreferenceStore* boundStore = Binding().store;
    return boundStore ? boundStore->getFloat(key, fallback) : fallback;
}

// Only the exact string "True" is true: "true" or "1" written by anything else reads false.
bool ReadBool(std::string_view key, bool fallback) {
    platform::PreferenceStore* boundStore = Binding().store;
    // The default goes to the store as text, so a missing key and a written one pass through the
    // same comparison.
    std::string_view fallbackText = fallback ? kTrue : kFalse;
    if (!boundStore) return fallbackText == kTrue;
    return boundStore->getString(key, fallbackText) == kTrue;
}

// Needs a bound store: unlike the readers it does not test for null, so the save methods return
// early before they get here.
void WriteBool(std::string_view key, bool value) {
    Binding().store->setString(key, value ? kTrue : kFalse);
}

// Other screens index arrays with these values, so one outside what the game writes is pulled
// back into range instead of reaching them.
int Clamped(int value, int low, int high) {
    // Moves a value to the nearer end: in a range of 0 to 5, 9 becomes 5 and -2 becomes 0. It
    // suits levels and progress, where the nearest valid value still means something; identifiers
    // go through InRangeOr instead.
    return std::clamp(value, low, high);
}

// Coins, counters and other free numbers stay this far from the ends of an int, so the game's
// additions and subtractions on them cannot overflow whatever a file holds.
constexpr int kStoredNumberLimit = 1000000000;

// The default floor lets negative numbers through: -5 stays -5 unless the caller passes a floor of
// 0. A stored 2000000000 becomes 1000000000, which leaves 1147483647 to add before a 32-bit int
// overflows.
int Bounded(int value, int low = -kStoredNumberLimit) {
    return std::clamp(value, low, kStoredNumberLimit);
}

// A mixer level between off and full; anything else (NaN written by hand, say) reads as on.
float Level(float value) {
    // NaN is tested first because its comparisons are false, so std::clamp would hand it back
    // unchanged. Of the other values, -100 becomes -80 and 6 becomes 0.
    return std::isnan(value) ? 0.0f : std::clamp(value, -80.0f, 0.0f);
}

// Shows a problem only when its text differs from the last one told. An empty problem shows
// nothing but wipes the record, so the same reason coming back later is told again.
void Tell(const std::string& problem) {
    std::string& toldProblem = Binding().toldProblem;
    if (problem == toldProblem) return;
    toldProblem = problem;
    if (!problem.empty()) UserMessages::Show("Progress cannot be saved: " + problem);
}

// Commits the group just written, and tells the player when it did not reach the disk.
void Commit() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (boundStore->save()) {
        // The record is wiped only when the store names no problem either. While it still names
        // one, the record stays, and a later failure for the same reason is not shown twice.
        if (boundStore->saveProblem().empty()) Binding().toldProblem.clear();
        return;
    }
    const std::string problem = boundStore->saveProblem();
    // Tell takes empty text to mean that all is well, so a failure without a reason needs this
    // general text to be shown at all.
    Tell(problem.empty() ? "the profile could not be written" : problem);
}

// An identifier outside its range carries no meaning to keep; the key's default stands in.
int InRangeOr(int value, int low, int high, int fallback) {
    // Both ends are included. With a largest size of 16384, a stored 20000 becomes the fallback 0,
    // where Clamped would have made it 16384.
    return value < low || value > high ? fallback : value;
}

}  // namespace

ProfileData& profile() {
    return RunState::Current().part<ProfileData>();
}

void ProfileData::SetStore(platform::PreferenceStore& store) {
    // Replaces the whole binding, so the record of told problems starts empty and a new store's
    // problem is shown even if the previous store had the same one.
    Binding() = {&store, ""};
}

void ProfileData::UnbindStore() {
    Binding() = {};
}

void ProfileData::TellStoreProblems() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    const std::string recovery = boundStore->recoveryMessage();
    if (!recovery.empty()) UserMessages::Show(recovery);
    // Going through Tell records the problem, so the next failing save does not repeat it; with no
    // problem, the empty text clears the record.
    Tell(boundStore->saveProblem());
}

// Remembers the store bound at this moment, so the hold is released on the same store even if the
// binding changes in between. With no store the batch does nothing.
ProfileData::SaveBatch::SaveBatch() : store_(Binding().store) {
    if (store_) store_->holdSaves();
}

ProfileData::SaveBatch::~SaveBatch() {
    // If another store, or none, has been bound since, the hold is still released but nothing is
    // told: the record now belongs to the new binding. The remembered store has to outlive the
    // batch for this call.
    if (!store_ || store_ != Binding().store) {
        if (store_) store_->releaseSaves();
        return;
    }
    if (store_->releaseSaves()) return;
    const std::string problem = store_->saveProblem();
    Tell(problem.empty() ? "the profile could not be written" : problem);
}

platform::PreferenceStore* ProfileData::GetStore() {
    return Binding().store;
}

void ProfileData::SaveSettingsData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    boundStore->setFloat("settings_music", settings_music);
    boundStore->setFloat("settings_sfx", settings_sfx);
    Commit();
}

void ProfileData::LoadSettingsData() {
    // The scale ends at 0 for full, so the default of 0.0 gives a new profile full volume.
    settings_music = Level(ReadFloat("settings_music", 0.0f));
    settings_sfx = Level(ReadFloat("settings_sfx", 0.0f));
}

void ProfileData::SaveOptionsData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    boundStore->setInt("settings_duel_difficulty", settings_duel_difficulty);
    WriteBool("settings_duel_asked", settings_duel_asked);
    boundStore->setInt("settings_window_width", settings_window_width);
    boundStore->setInt("settings_window_height", settings_window_height);
    WriteBool("settings_window_fullscreen", settings_window_fullscreen);
    // Only the player's own choice is stored. language_of_run and language_of_system stay out of
    // the store, so a language asked for on the command line does not outlast the run by itself.
    boundStore->setInt("settings_language", settings_language);
    WriteBool("settings_reduced_motion", settings_reduced_motion);
    WriteBool("settings_vibration", settings_vibration);
    boundStore->setInt("settings_text_size", settings_text_size);
    WriteBool("settings_rush_by_tap", settings_rush_by_tap);
    WriteBool("settings_meter_normal_speed", settings_meter_normal_speed);
    WriteBool("settings_hand_off_card", settings_hand_off_card);
    boundStore->setString("online_last_address", online_last_address);
    boundStore->save();
}

void ProfileData::LoadOptionsData() {
    settings_duel_difficulty = InRangeOr(ReadInt("settings_duel_difficulty", DUEL_NORMAL),
                                         DUEL_NORMAL, DUEL_RELAXED, DUEL_NORMAL);
    settings_duel_asked = ReadBool("settings_duel_asked", false);
    // A size no screen has (negative, or beyond any display) is not a size to open at.
    constexpr int kLargest = 16384;
    // 0 already means that no size was stored, so it serves as both the lowest value and the
    // fallback.
    settings_window_width = InRangeOr(ReadInt("settings_window_width", 0), 0, kLargest, 0);
    settings_window_height = InRangeOr(ReadInt("settings_window_height", 0), 0, kLargest, 0);
    settings_window_fullscreen = ReadBool("settings_window_fullscreen", false);
    // The range starts at LANGUAGE_SYSTEM, which is -1, so that following the system passes the
    // check. A number past the last language falls back to it.
    settings_language = InRangeOr(ReadInt("settings_language", LANGUAGE_SYSTEM), LANGUAGE_SYSTEM,
                                  content::LANGUAGE_COUNT - 1, LANGUAGE_SYSTEM);
    settings_reduced_motion = ReadBool("settings_reduced_motion", false);
    settings_vibration = ReadBool("settings_vibration", true);
    // A size the settings never offer reads as 100 %.
    settings_text_size = ReadInt("settings_text_size", TEXT_SIZES[0]);
    // This is a search, not a range check: 110 lies between 100 and 150 but is not in the list, so
    // it becomes 100.
    if (std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), settings_text_size) == TEXT_SIZES.end())
        settings_text_size = TEXT_SIZES[0];
    settings_rush_by_tap = ReadBool("settings_rush_by_tap", false);
    settings_meter_normal_speed = ReadBool("settings_meter_normal_speed", false);
    settings_hand_off_card = ReadBool("settings_hand_off_card", true);
    // An address is a host and a port: anything else in the store is not offered.
    online_last_address =
        Binding().store ? Binding().store->getString("online_last_address", "") : std::string();
    // Only lower-case letters, digits, dots, colons and hyphens pass, up to 64 characters. One
    // other character, such as a space, empties the whole address rather than being cut out of it.
    if (online_last_address.size() > 64 ||
        online_last_address.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz.:-") !=
            std::string::npos)
        online_last_address.clear();
    // The seats' levels are read with the options but written only by SaveCpuLevelData, so
    // changing one and calling SaveOptionsData does not store it.
    LoadCpuLevelData();
}

void ProfileData::SaveCpuLevelData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    for (int seat = 0; seat < MAX_PLAYER; ++seat)
        boundStore->setInt(Key("settings_cpu_level", seat), settings_cpu_level[std::size_t(seat)]);
    Commit();
}

void ProfileData::LoadCpuLevelData() {
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        settings_cpu_level[std::size_t(seat)] =
            int(AILevelFromInt(ReadInt(Key("settings_cpu_level", seat), int(AILevel::Normal))));
    }
}

content::Language ProfileData::Language() const {
    // The first choice that is not LANGUAGE_SYSTEM wins. language_of_system is used without such a
    // test, so it has to hold a real language.
    if (language_of_run != LANGUAGE_SYSTEM) return content::Language(language_of_run);
    if (settings_language != LANGUAGE_SYSTEM) return content::Language(settings_language);
    return content::Language(language_of_system);
}

void ProfileData::ToggleLanguage() {
    // Taken before any field changes, because the toggle starts from the language in effect and
    // not from the stored choice: with the system's language in effect as English, the choice
    // becomes Indonesian.
    const content::Language now = Language();
    settings_language = int(now == content::Language::English ? content::Language::Indonesian
                                                              : content::Language::English);
    // language_of_run outranks the player's choice in Language(), so leaving it set would make the
    // button appear to do nothing.
    language_of_run = LANGUAGE_SYSTEM;
    SaveOptionsData();
}

void ProfileData::ChooseDuelDifficulty(int difficulty) {
    // A number other than DUEL_RELAXED counts as normal, so the field holds one of the two known
    // values.
    settings_duel_difficulty = difficulty == DUEL_RELAXED ? DUEL_RELAXED : DUEL_NORMAL;
    settings_duel_asked = true;
    SaveOptionsData();
}

void ProfileData::CopyMatchOptions() const {
    setup().duelDifficulty = settings_duel_difficulty;
    setup().rushByTap = settings_rush_by_tap;
    setup().meterAtNormalSpeed = settings_meter_normal_speed;
    setup().handOffCard = settings_hand_off_card;
}

void ProfileData::NextTextSize() {
    const auto at = std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), settings_text_size);
    // 100 goes to 125, 125 to 150, and 150 back to 100, as does a size not in the list. The test
    // for a failed search comes first, since stepping past end() is not allowed.
    settings_text_size =
        (at == TEXT_SIZES.end() || at + 1 == TEXT_SIZES.end()) ? TEXT_SIZES[0] : *(at + 1);
    SaveOptionsData();
}

void ProfileData::ToggleDuelDifficulty() {
    settings_duel_difficulty =
        settings_duel_difficulty == DUEL_RELAXED ? DUEL_NORMAL : DUEL_RELAXED;
    // Chosen in the settings: there is nothing left to ask.
    settings_duel_asked = true;
    SaveOptionsData();
}

void ProfileData::SaveMapData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    for (int i = 0; i < AVAILABLE_CAMPAIGN_MAP; ++i) {
        auto at = static_cast<std::size_t>(i);
        WriteBool(Key("map_unlocked", i), map_unlocked[at]);
        boundStore->setInt(Key("map_win_difficulty", i), map_win_difficulty[at]);
        WriteBool(Key("map_storyline_done", i), map_storyline_done[at]);
    }
    Commit();
}

void ProfileData::LoadMapData() {
    for (int i = 0; i < AVAILABLE_CAMPAIGN_MAP; ++i) {
        auto at = static_cast<std::size_t>(i);
        // The index itself decides the default: with INITIAL_AVAILABLE_MAP at 1, only map 0 is
        // open when nothing is stored.
        map_unlocked[at] = ReadBool(Key("map_unlocked", i), i < INITIAL_AVAILABLE_MAP);
        map_win_difficulty[at] = Bounded(ReadInt(Key("map_win_difficulty", i), 0));
        map_storyline_done[at] = ReadBool(Key("map_storyline_done", i), StorylineDoneByDefault(i));
    }
}

void ProfileData::SaveCharacterData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    for (int i = 0; i < AVAILABLE_CHARACTER; ++i) {
        auto at = static_cast<std::size_t>(i);
        WriteBool(Key("character_unlocked", i), character_unlocked[at]);
        boundStore->setInt(Key("character_level", i), character_level[at]);
        boundStore->setInt(Key("character_campaign_lastMapUnlocked", i),
                           character_campaign_lastMapUnlocked[at]);
    }
    Commit();
}

void ProfileData::LoadCharacterData() {
    for (int i = 0; i < AVAILABLE_CHARACTER; ++i) {
        auto at = static_cast<std::size_t>(i);
        character_unlocked[at] =
            ReadBool(Key("character_unlocked", i), i < INITIAL_AVAILABLE_CHARACTER);
        // The top is one below MAX_CHARACTER_LEVEL because levels count from 0.
        character_level[at] =
            Clamped(ReadInt(Key("character_level", i), 0), 0, MAX_CHARACTER_LEVEL - 1);
        // The top is AVAILABLE_CAMPAIGN_MAP itself, one past the last map's index, because that
        // value marks a finished campaign. Check for it before using this field as a map index.
        character_campaign_lastMapUnlocked[at] = Clamped(
            ReadInt(Key("character_campaign_lastMapUnlocked", i), 0), 0, AVAILABLE_CAMPAIGN_MAP);
    }
}

void ProfileData::SaveProfileData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    boundStore->setInt("profile_coin", profile_coin);
    boundStore->setInt("profile_campaign_playerId", profile_campaign_playerId);
    boundStore->setInt("profile_campaign_lastMap", profile_campaign_lastMap);
    for (int i = 0; i < MAX_PLAYER; ++i) {
        boundStore->setInt(Key("profile_campaign_lastCharacter", i),
                           profile_campaign_lastCharacters[static_cast<std::size_t>(i)]);
    }
    Commit();
}

void ProfileData::LoadProfileData() {
    profile_coin = Bounded(ReadInt("profile_coin", 0));
    profile_campaign_playerId =
        InRangeOr(ReadInt("profile_campaign_playerId", 0), 0, MAX_PLAYER - 1, 0);
    profile_campaign_lastMap =
        Clamped(ReadInt("profile_campaign_lastMap", 0), 0, AVAILABLE_CAMPAIGN_MAP);
    for (int i = 0; i < MAX_PLAYER; ++i) {
        // Seat i falls back to character i, so on a new profile the seats start with different
        // characters.
        profile_campaign_lastCharacters[static_cast<std::size_t>(i)] = InRangeOr(
            ReadInt(Key("profile_campaign_lastCharacter", i), i), 0, AVAILABLE_CHARACTER - 1, i);
    }
}

void ProfileData::SaveAchievementData() {
    platform::PreferenceStore* boundStore = Binding().store;
    if (!boundStore) return;
    boundStore->setInt("achievement_multiplayer_play_count", achievement_multiplayer_play_count);
    Commit();
}

void ProfileData::LoadAchievementData() {
    // A count cannot be negative, so the floor is 0 here: a stored -3 reads as 0.
    achievement_multiplayer_play_count =
        Bounded(ReadInt("achievement_multiplayer_play_count", 0), 0);
}

// The options and the computer seats' levels are not among these groups; they need a call to
// LoadOptionsData.
void ProfileData::LoadAllData() {
    LoadMapData();
    LoadCharacterData();
    LoadSettingsData();
    LoadProfileData();
    LoadAchievementData();
}

}  // namespace mt
