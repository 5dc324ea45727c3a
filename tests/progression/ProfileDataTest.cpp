/*
 * Checks how the profile passes to and from the preference store: key names, raw types and
 * defaults, which keys a save writes, what a load does with values out of range, and what the
 * player hears when saving fails. ProfileKeys is the table at the centre, pairing a key with its
 * default, a reader and a changer; the tests of defaults, round trip, groups and booleans walk
 * through it. A store has to be bound with SetStore before a load or save reaches it, and the
 * fields are those of the current run's profile.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/RunState.h"
#include "core/UserMessages.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/ProfileData.h"

namespace mt {
namespace {

using platform::MemoryPreferenceStore;
using Value = MemoryPreferenceStore::Value;

// One stored key: its raw default, and how to read and write the field behind it.
struct KeyRow {
    std::string key;
    Value stored;  // the raw value a missing key stands for
    // Gives the field in the form the store keeps, a bool as "True" or "False", so that it
    // compares directly with a stored value.
    std::function<Value()> field;
    std::function<void(int)> setDistinct;  // puts a value unlike the default into the field
};

Value B(bool b) {
    return std::string(b ? "True" : "False");
}

// The rows name fields by member, so they read whichever run is current when they are used.
template <std::size_t N>
void AddBoolRows(std::vector<KeyRow>& rows, const std::string& prefix,
                 std::array<bool, N> ProfileData::*arr, const std::function<bool(int)>& def) {
    for (int i = 0; i < int(N); ++i) {
        // The lambdas copy arr and i, since they run long after this loop has ended. The index
        // follows the prefix with no separator, as in map_unlocked0, and the changer writes the
        // opposite of the default.
        rows.push_back({prefix + std::to_string(i), B(def(i)),
                        [arr, i] { return B((profile().*arr)[std::size_t(i)]); },
                        [arr, i, def](int) { (profile().*arr)[std::size_t(i)] = !def(i); }});
    }
}

// distinct(i, seed) must differ from def(i) and stay inside what a load accepts. A value equal to
// the default would hide a key that was never written, and one out of range would come back
// changed and fail the round trip.
template <std::size_t N>
void AddIntRows(std::vector<KeyRow>& rows, const std::string& prefix,
                std::array<int, N> ProfileData::*arr, const std::function<int(int)>& def,
                const std::function<int(int, int)>& distinct) {
    for (int i = 0; i < int(N); ++i) {
        rows.push_back({prefix + std::to_string(i), Value(def(i)),
                        [arr, i] { return Value((profile().*arr)[std::size_t(i)]); },
                        [arr, i, distinct](int seed) {
                            (profile().*arr)[std::size_t(i)] = distinct(i, seed);
                        }});
    }
}

void AddIntRow(std::vector<KeyRow>& rows, const std::string& key, int ProfileData::*field, int def,
               int distinct) {
    rows.push_back({key, Value(def), [field] { return Value(profile().*field); },
                    [field, distinct](int) { profile().*field = distinct; }});
}

// Every key of the profile with the default a new profile reads.
std::vector<KeyRow> ProfileKeys() {
    using P = ProfileData;
    std::vector<KeyRow> rows;
    // -80 is the lowest level a load lets through and 0 the highest, so both changed levels
    // survive the reload.
    rows.push_back({"settings_music", Value(0.0f), [] { return Value(profile().settings_music); },
                    [](int) { profile().settings_music = -80.0f; }});
    rows.push_back({"settings_sfx", Value(0.0f), [] { return Value(profile().settings_sfx); },
                    [](int) { profile().settings_sfx = -20.0f; }});
    AddBoolRows(rows, "map_unlocked", &P::map_unlocked, [](int i) { return i == 0; });
    // With seed 0 the nine maps get 10 to 18, a different number each, so a mixed-up index would
    // show.
    AddIntRows(
        rows, "map_win_difficulty", &P::map_win_difficulty, [](int) { return 0; },
        [](int i, int seed) { return 10 + i + seed; });
    // Maps 0, 4 and 8 start with their storyline not done, the other six with it done.
    AddBoolRows(rows, "map_storyline_done", &P::map_storyline_done,
                [](int i) { return i != 0 && i != 4 && i != 8; });
    AddBoolRows(rows, "character_unlocked", &P::character_unlocked, [](int i) { return i < 4; });
    AddIntRows(
        rows, "character_level", &P::character_level, [](int) { return 0; },
        [](int i, int) { return 1 + i % 3; });
    // 4 + i gives 4 to 9; 9 is the last map index a load keeps, so one more character would need
    // another formula.
    AddIntRows(
        rows, "character_campaign_lastMapUnlocked", &P::character_campaign_lastMapUnlocked,
        [](int) { return 0; }, [](int i, int) { return 4 + i; });
    AddIntRow(rows, "profile_coin", &P::profile_coin, 0, 123456);
    AddIntRow(rows, "profile_campaign_playerId", &P::profile_campaign_playerId, 0, 2);
    AddIntRow(rows, "profile_campaign_lastMap", &P::profile_campaign_lastMap, 0, 9);
    // The key is singular though the field is plural. 5 - i gives 5, 4, 3, 2 for seats whose
    // defaults are 0, 1, 2, 3, so no seat keeps its default.
    AddIntRows(
        rows, "profile_campaign_lastCharacter", &P::profile_campaign_lastCharacters,
        [](int i) { return i; }, [](int i, int) { return 5 - i; });
    AddIntRow(rows, "achievement_multiplayer_play_count", &P::achievement_multiplayer_play_count, 0,
              11);
    AddIntRow(rows, "settings_duel_difficulty", &P::settings_duel_difficulty, 0, 1);
    rows.push_back({"settings_duel_asked", B(false),
                    [] { return B(profile().settings_duel_asked); },
                    [](int) { profile().settings_duel_asked = true; }});
    AddIntRow(rows, "settings_language", &P::settings_language, -1, 1);
    AddIntRow(rows, "settings_window_width", &P::settings_window_width, 0, 1024);
    AddIntRow(rows, "settings_window_height", &P::settings_window_height, 0, 576);
    rows.push_back({"settings_window_fullscreen", B(false),
                    [] { return B(profile().settings_window_fullscreen); },
                    [](int) { profile().settings_window_fullscreen = true; }});
    rows.push_back({"settings_reduced_motion", B(false),
                    [] { return B(profile().settings_reduced_motion); },
                    [](int) { profile().settings_reduced_motion = true; }});
    // Vibration is on for a new profile.
    rows.push_back({"settings_vibration", B(true), [] { return B(profile().settings_vibration); },
                    [](int) { profile().settings_vibration = false; }});
    AddIntRow(rows, "settings_text_size", &P::settings_text_size, 100, 150);
    rows.push_back({"settings_rush_by_tap", B(false),
                    [] { return B(profile().settings_rush_by_tap); },
                    [](int) { profile().settings_rush_by_tap = true; }});
    rows.push_back({"settings_meter_normal_speed", B(false),
                    [] { return B(profile().settings_meter_normal_speed); },
                    [](int) { profile().settings_meter_normal_speed = true; }});
    // So is the card between two people's turns.
    rows.push_back({"settings_hand_off_card", B(true),
                    [] { return B(profile().settings_hand_off_card); },
                    [](int) { profile().settings_hand_off_card = false; }});
    rows.push_back({"online_last_address", Value(std::string()),
                    [] { return Value(profile().online_last_address); },
                    [](int) { profile().online_last_address = "192.168.1.20:7377"; }});
    return rows;
}

// Makes both load calls, so that afterwards any row of ProfileKeys can be read, the options among
// them.
void LoadAll() {
    profile().LoadAllData();
    profile().LoadOptionsData();
}

// Names the type as well as the value, so that a failure shows an int 0 where a float 0 was
// wanted. A fourth type in Value would make std::get throw here.
std::string Describe(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

// Binds an empty memory store before each test. Tests that go through a table of cases bind a new
// store for each one, so that keys and save counts do not carry over.
class ProfileDataTest : public ::testing::Test {
protected:
    void SetUp() override { ProfileData::SetStore(store); }
    MemoryPreferenceStore store;
};

// With no key stored, a load has to fall back to the default in the row, and it leaves the gap as
// it is rather than writing the default out.
TEST_F(ProfileDataTest, EmptyStoreLoadsNewProfileDefaults) {
    LoadAll();
    for (const KeyRow& row : ProfileKeys()) {
        EXPECT_TRUE(MemoryPreferenceStore::sameValue(row.field(), row.stored))
            << row.key << ": got " << Describe(row.field()) << ", want " << Describe(row.stored);
    }
    EXPECT_EQ(store.saveCount(), 0) << "a load only reads";
    EXPECT_TRUE(store.values().empty()) << "a load only reads";
}

TEST_F(ProfileDataTest, SavedProfileWritesExactKeysAndReloadsUnchanged) {
    auto rows = ProfileKeys();
    // Every field is moved off its default first, so a key that a save or a load skips shows up as
    // a difference.
    for (const KeyRow& row : rows) row.setDistinct(0);
    std::vector<Value> written;
    // Read out now, because the rows follow the current run: once laterRun exists, field() gives
    // the later profile and no longer what was saved.
    for (const KeyRow& row : rows) written.push_back(row.field());

    // These six saves together cover the 68 rows. Without one of them its keys are missing and the
    // size check fails.
    profile().SaveSettingsData();
    profile().SaveMapData();
    profile().SaveCharacterData();
    profile().SaveProfileData();
    profile().SaveAchievementData();
    profile().SaveOptionsData();

    // The committed store holds exactly these keys with these raw types and values.
    EXPECT_EQ(store.committed().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto it = store.committed().find(rows[i].key);
        ASSERT_NE(it, store.committed().end()) << "missing key " << rows[i].key;
        EXPECT_TRUE(MemoryPreferenceStore::sameValue(it->second, written[i]))
            << rows[i].key << ": stored " << Describe(it->second);
    }

    // A later run reopens the file and sees the same profile.
    RunState laterRun;
    // Starts from the committed values alone, and laterRun has a profile of its own, so the
    // changed values that LoadAll brings back can have come only from the store.
    MemoryPreferenceStore reopened(store.committed());
    ProfileData::SetStore(reopened);
    LoadAll();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(MemoryPreferenceStore::sameValue(rows[i].field(), written[i]))
            << rows[i].key << ": reloaded " << Describe(rows[i].field());
    }
}

TEST_F(ProfileDataTest, RawKeysUseNoSeparatorAndSingularSeatKey) {
    profile().profile_campaign_lastCharacters = {3, 2, 1, 0};
    profile().map_unlocked[8] = true;
    profile().SaveProfileData();
    profile().SaveMapData();
    EXPECT_EQ(store.getInt("profile_campaign_lastCharacter0", -1), 3);
    // The fallback of -1 keeps a missing key apart from a stored 0, which is what seat 3 holds
    // here.
    EXPECT_EQ(store.getInt("profile_campaign_lastCharacter3", -1), 0);
    EXPECT_FALSE(store.hasKey("profile_campaign_lastCharacters0"));
    EXPECT_EQ(store.getString("map_unlocked8", ""), "True");
    EXPECT_EQ(store.getString("map_unlocked7", ""), "False");
    EXPECT_FALSE(store.hasKey("map_unlocked_8"));
}

// Each group's save writes every key of the group, changed or not, and commits once.
TEST_F(ProfileDataTest, EachSaveWritesItsWholeGroupAndCommitsOnce) {
    // Picks the keys of a group out of the table: the prefix itself, or the prefix followed by a
    // digit. So map_unlocked takes map_unlocked0 to map_unlocked8, but would not take
    // map_unlocked_8.
    auto keysWithPrefix = [](std::initializer_list<const char*> prefixes) {
        std::set<std::string> keys;
        for (const KeyRow& row : ProfileKeys()) {
            for (const char* p : prefixes) {
                std::string prefix = p;
                // The length is checked first so that the index stays inside the key, and the cast
                // is there because isdigit is undefined for a negative char.
                bool indexed = row.key.size() > prefix.size() &&
                               std::isdigit(static_cast<unsigned char>(row.key[prefix.size()]));
                if (row.key.rfind(prefix, 0) == 0 && (row.key == prefix || indexed)) {
                    keys.insert(row.key);
                }
            }
        }
        return keys;
    };
    struct Case {
        const char* name;
        void (ProfileData::*save)();
        std::set<std::string> keys;
    };
    const Case cases[] = {
        {"settings", &ProfileData::SaveSettingsData,
         keysWithPrefix({"settings_music", "settings_sfx"})},
        {"map", &ProfileData::SaveMapData,
         keysWithPrefix({"map_unlocked", "map_win_difficulty", "map_storyline_done"})},
        {"character", &ProfileData::SaveCharacterData,
         keysWithPrefix(
             {"character_unlocked", "character_level", "character_campaign_lastMapUnlocked"})},
        {"profile", &ProfileData::SaveProfileData,
         keysWithPrefix({"profile_coin", "profile_campaign_playerId", "profile_campaign_lastMap",
                         "profile_campaign_lastCharacter"})},
        {"achievement", &ProfileData::SaveAchievementData,
         keysWithPrefix({"achievement_multiplayer_play_count"})},
        {"options", &ProfileData::SaveOptionsData,
         keysWithPrefix({"settings_duel_difficulty", "settings_duel_asked", "settings_window_width",
                         "settings_window_height", "settings_window_fullscreen",
                         "settings_language", "settings_reduced_motion", "settings_vibration",
                         "settings_text_size", "settings_rush_by_tap",
                         "settings_meter_normal_speed", "settings_hand_off_card",
                         "online_last_address"})},
    };
    // In the order of the cases: 3 arrays of 9 maps make 27, 3 of 6 characters make 18, and 3
    // single values with 4 seats make 7. The rows take their number from the arrays, so a
    // shortened array would shrink both sets compared below; these counts would still notice. A
    // new key needs a row, a prefix above and a higher count here.
    const std::size_t sizes[] = {2, 27, 18, 7, 1, 13};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].name);
        MemoryPreferenceStore fresh;
        ProfileData::SetStore(fresh);
        profile().map_unlocked[3] = true;  // one change still writes the whole group
        (profile().*cases[c].save)();
        EXPECT_EQ(fresh.saveCount(), 1);
        EXPECT_FALSE(fresh.hasUnsavedChanges());
        std::set<std::string> written;
        for (const auto& [key, value] : fresh.committed()) written.insert(key);
        EXPECT_EQ(written, cases[c].keys);
        EXPECT_EQ(written.size(), sizes[c]);
    }
}

TEST_F(ProfileDataTest, OnlyTheExactStringTrueReadsAsTrue) {
    struct Case {
        const char* key;
        const char* stored;
        bool expected;
    };
    // map_storyline_done1 is the telling row: its default is true, yet "true" in small letters
    // reads as false. A stored string that is not "True" is therefore not replaced by the default;
    // the default is for missing keys.
    const Case cases[] = {
        {"map_unlocked3", "true", false},        {"map_unlocked3", "1", false},
        {"map_unlocked3", "TRUE", false},        {"map_unlocked3", "True", true},
        {"map_storyline_done1", "true", false},  {"map_storyline_done0", "True", true},
        {"character_unlocked0", "False", false}, {"character_unlocked5", "True", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        MemoryPreferenceStore s;
        s.setString(c.key, c.stored);
        ProfileData::SetStore(s);
        LoadAll();
        bool got = false;
        for (const KeyRow& row : ProfileKeys()) {
            if (row.key == c.key) got = std::get<std::string>(row.field()) == "True";
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Values the game never writes would index past the arrays of other screens; they are pulled
// into range, while every value the game writes loads unchanged.
TEST_F(ProfileDataTest, StoredValuesOutsideWhatTheGameWritesAreBroughtIntoRange) {
    struct Case {
        const char* key;
        int stored;
        std::function<int()> field;
        int expected;
    };
    // Two kinds of repair. Counts and levels go to the nearest end: map 12 becomes 9, level 7
    // becomes 3. Choices out of range go back to their default instead: player 4 becomes 0, the
    // character of seat 2 becomes 2 rather than 5, text size 120 becomes 100 though 125 is nearer.
    // Coins may be negative, so -50 stays, but the match count stops at 0. The limit of 1000000000
    // leaves room below INT_MAX, 2147483647, for as much again.
    const Case cases[] = {
        {"profile_campaign_lastMap", 9, [] { return profile().profile_campaign_lastMap; }, 9},
        {"profile_campaign_lastMap", 12, [] { return profile().profile_campaign_lastMap; }, 9},
        {"profile_campaign_lastMap", -1, [] { return profile().profile_campaign_lastMap; }, 0},
        {"character_level2", 3, [] { return profile().character_level[2]; }, 3},
        {"character_level2", 7, [] { return profile().character_level[2]; }, 3},
        {"character_level2", -2, [] { return profile().character_level[2]; }, 0},
        {"character_campaign_lastMapUnlocked1", 40,
         [] { return profile().character_campaign_lastMapUnlocked[1]; }, 9},
        {"profile_campaign_playerId", 3, [] { return profile().profile_campaign_playerId; }, 3},
        {"profile_campaign_playerId", 4, [] { return profile().profile_campaign_playerId; }, 0},
        {"profile_campaign_lastCharacter2", 5,
         [] { return profile().profile_campaign_lastCharacters[2]; }, 5},
        {"profile_campaign_lastCharacter2", 6,
         [] { return profile().profile_campaign_lastCharacters[2]; }, 2},
        {"profile_coin", -50, [] { return profile().profile_coin; }, -50},
        // The ends of an int would overflow the first coin or match added to them.
        {"profile_coin", INT_MAX, [] { return profile().profile_coin; }, 1000000000},
        {"profile_coin", INT_MIN, [] { return profile().profile_coin; }, -1000000000},
        {"achievement_multiplayer_play_count", INT_MAX,
         [] { return profile().achievement_multiplayer_play_count; }, 1000000000},
        {"achievement_multiplayer_play_count", INT_MIN,
         [] { return profile().achievement_multiplayer_play_count; }, 0},
        {"achievement_multiplayer_play_count", 12,
         [] { return profile().achievement_multiplayer_play_count; }, 12},
        {"map_win_difficulty4", INT_MIN, [] { return profile().map_win_difficulty[4]; },
         -1000000000},
        {"character_level1", INT_MIN, [] { return profile().character_level[1]; }, 0},
        {"settings_duel_difficulty", 1, [] { return profile().settings_duel_difficulty; }, 1},
        {"settings_duel_difficulty", 2, [] { return profile().settings_duel_difficulty; }, 0},
        // A language the game does not have follows the system's.
        {"settings_language", 1, [] { return profile().settings_language; }, 1},
        {"settings_language", 2, [] { return profile().settings_language; }, -1},
        {"settings_language", -7, [] { return profile().settings_language; }, -1},
        {"settings_window_width", 1600, [] { return profile().settings_window_width; }, 1600},
        {"settings_window_width", -3, [] { return profile().settings_window_width; }, 0},
        {"settings_window_height", 999999, [] { return profile().settings_window_height; }, 0},
        // Only the sizes the settings offer.
        {"settings_text_size", 125, [] { return profile().settings_text_size; }, 125},
        {"settings_text_size", 120, [] { return profile().settings_text_size; }, 100},
        {"settings_text_size", 400, [] { return profile().settings_text_size; }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        MemoryPreferenceStore s;
        s.setInt(c.key, c.stored);
        ProfileData::SetStore(s);
        LoadAll();
        EXPECT_EQ(c.field(), c.expected);
    }
}

// Infinities and levels out of range go to the nearer end, so -1e30 becomes -80 and 6 becomes 0.
// NaN needs handling of its own: it compares false with both ends and a plain clamp would pass it
// on, so it becomes 0, the default.
TEST_F(ProfileDataTest, MixerLevelsLoadBetweenOffAndOn) {
    const std::pair<float, float> cases[] = {
        {-20.0f, -20.0f},
        {-80.0f, -80.0f},
        {0.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), -80.0f},
        {-1e30f, -80.0f},
        {6.0f, 0.0f},
    };
    for (auto [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        MemoryPreferenceStore s;
        s.setFloat("settings_music", stored);
        s.setFloat("settings_sfx", stored);
        ProfileData::SetStore(s);
        profile().LoadSettingsData();
        EXPECT_EQ(profile().settings_music, expected);
        EXPECT_EQ(profile().settings_sfx, expected);
    }
}

// The player hears about a save that did not reach the disk, once for as long as the reason
// stays the same, and again when saving fails anew after it had worked.
TEST_F(ProfileDataTest, FailedSavesAreToldOncePerReason) {
    std::vector<std::string> told;
    auto previous = UserMessages::sink();
    UserMessages::sink() = [&told](const std::string& m) { told.push_back(m); };
    store.setSaveFails(true);
    profile().SaveMapData();
    profile().SaveProfileData();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Progress cannot be saved: the store refuses every save");
    store.setSaveFails(false);
    // This save works, which brings no message but lets the same reason be told again later.
    profile().SaveSettingsData();
    EXPECT_EQ(told.size(), 1u);
    store.setSaveFails(true);
    {
        // Both saves in the batch are held back until it ends at the closing brace. They fail
        // together there and give one message, so the total goes from 1 to 2, not 3.
        ProfileData::SaveBatch batch;
        profile().SaveCharacterData();
        profile().SaveAchievementData();
        EXPECT_EQ(told.size(), 1u) << "nothing is written until the batch ends";
    }
    EXPECT_EQ(told.size(), 2u);
    // The sink set above refers to told, which ends with this test, so the earlier one is put
    // back.
    UserMessages::sink() = previous;
}

// The first toggle leads to relaxed, so a new profile starts at normal. The fallback of -1 would
// show a key that had not been written.
TEST_F(ProfileDataTest, TheDuelDifficultyTogglesBetweenItsTwoValuesAndIsSavedAtOnce) {
    profile().ToggleDuelDifficulty();
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_RELAXED);
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(store.getInt("settings_duel_difficulty", -1), ProfileData::DUEL_RELAXED);
    profile().ToggleDuelDifficulty();
    EXPECT_EQ(profile().settings_duel_difficulty, ProfileData::DUEL_NORMAL);
    EXPECT_EQ(store.getInt("settings_duel_difficulty", -1), ProfileData::DUEL_NORMAL);
}

// A load with no store does not leave the fields as they are: the 77 coins give way to 0. The
// fixture's store is unbound but still there, so it can show that the save did not reach it.
TEST_F(ProfileDataTest, WithoutAStoreLoadsGiveDefaultsAndSavesWriteNothing) {
    ProfileData::UnbindStore();
    profile().profile_coin = 77;
    profile().SaveProfileData();
    LoadAll();
    EXPECT_EQ(profile().profile_coin, 0);
    EXPECT_TRUE(profile().map_unlocked[0]);
    EXPECT_EQ(profile().profile_campaign_lastCharacters[3], 3);
    EXPECT_TRUE(store.values().empty());
}

}  // namespace
}  // namespace mt
