// The campaign's set-up from the profile: the map, the seats, the storyline, and what the
// sub-screen offers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MatchSetup.h"
#include "frontend/CampaignScreenBehaviour.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "platform/Animator.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/ProfileData.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// Nine maps named "map 0" ... "map 8"; even ones tell a story; map i's computers play level i/3.
std::vector<CampaignScreenBehaviour::CampaignMap> Maps() {
    std::vector<CampaignScreenBehaviour::CampaignMap> maps;
    // The level uses integer division, so maps 0 to 2 get 0, maps 3 to 5 get 1 and maps 6 to 8 get
    // 2; map 7, for example, is an odd map without a story at level 2.
    for (int i = 0; i < AVAILABLE_CAMPAIGN_MAP; ++i)
        maps.push_back({"map " + std::to_string(i), i % 2 == 0, i / 3});
    return maps;
}

std::vector<CharacterChoice> Characters() {
    std::vector<CharacterChoice> all;
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        CharacterChoice c;
        // Captures t by value because the factory is called long after the loop has ended. The
        // type also goes into the object's name, so a test can tell which factory a seat received.
        c.characterTemplate = [t] {
            return std::make_unique<platform::Object>("piece " + std::to_string(t));
        };
        c.data.characterType = t;
        c.data.characterName = "char " + std::to_string(t);
        all.push_back(c);
    }
    return all;
}

class CampaignScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store comes first, so that the loads below read this test's own store.
        ProfileData::SetStore(store);
        profile().LoadMapData();
        profile().LoadCharacterData();
        profile().LoadProfileData();
    }
    // The campaign sub-screen, switched on (opened) when `open`.
    CampaignScreenBehaviour& Screen(bool open) {
        h.load([open](platform::Scene& s) {
            auto& o = s.root().createChild("Campaign Screen");
            o.addComponent<platform::Animator>();
            auto& c = o.addComponent<CampaignScreenBehaviour>();
            c._campaignMaps = Maps();
            c._characterTemplates = Characters();
            // Comes after both lists are filled, since opening may already prepare a map from
            // them: with lastMap at 0 it chooses "map 0".
            o.setActive(open);
        });
        // The component belongs to the scene just loaded, so a test that loads again has to use
        // the newly returned reference.
        return *h.engine.scene()->findComponent<CampaignScreenBehaviour>();
    }
    platform::Animator& Animator() const {
        return *h.find("Campaign Screen")->getComponent<platform::Animator>();
    }

    // Declared before the harness, so it is destroyed after it and outlasts the scenes that may
    // still use it.
    platform::MemoryPreferenceStore store;
    test::Harness h;
};

TEST_F(CampaignScreenTest, ContinueWritesTheSavedCampaignIntoTheMatchSetUp) {
    profile().profile_campaign_lastMap = 4;
    profile().profile_campaign_playerId = 0;
    // The position is the seat and the value is the character type. The order differs from 0, 1,
    // 2, 3, so mixing up seat and type would show.
    profile().profile_campaign_lastCharacters = {2, 0, 1, 3};
    profile().character_level[2] = 1;
    profile().map_storyline_done[4] = false;
    CampaignScreenBehaviour& c = Screen(false);
    // The list gives map 4 level 4 / 3 = 1, the same as the person's character; 3 keeps the two
    // sources of levels apart in the check below.
    c._campaignMaps[4].botLevel = 3;
    setup().isCampaign = true;
    ASSERT_TRUE(c.ContinueButton());

    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "map 4");
    EXPECT_FALSE(LoadingScreenBehaviour::skipStoryline()) << "map 4's story is still to be seen";
    EXPECT_EQ(setup().initialGameSpeed, 2);
    EXPECT_EQ(setup().playerIdTurn, 0);
    EXPECT_EQ(setup().playerName, (std::array<std::string, 4>{"Player", "CPU", "CPU", "CPU"}));
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_EQ(setup().initialCharacterLevel, (std::array<int, 4>{1, 3, 3, 3}));
    const std::array<int, 4> types{2, 0, 1, 3};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(setup().initialCharacterData[s].characterType, types[s]);
        // Stops the test here if the factory is empty, because the next line calls it.
        ASSERT_TRUE(setup().initialCharacter[s]);
        EXPECT_EQ(setup().initialCharacter[s]()->name(), "piece " + std::to_string(types[s]));
    }
}

TEST_F(CampaignScreenTest, ThePersonMayPlayFromAnySeat) {
    profile().profile_campaign_lastMap = 7;
    profile().profile_campaign_playerId = 2;
    profile().profile_campaign_lastCharacters = {0, 1, 5, 3};
    profile().character_level[5] = 2;
    ASSERT_TRUE(Screen(false).ContinueButton());
    EXPECT_EQ(setup().playerIdTurn, 2);
    EXPECT_EQ(setup().playerName, (std::array<std::string, 4>{"CPU", "CPU", "Player", "CPU"}));
    EXPECT_EQ(setup().playerIsBot, (std::array<bool, 4>{true, true, false, true}));
    // Seat 2 takes character_level[5], which is 2, and the computer seats take map 7's level, 7 /
    // 3 = 2.
    EXPECT_EQ(setup().initialCharacterLevel, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(setup().initialCharacterData[2].characterName, "char 5");
}

TEST_F(CampaignScreenTest, TheStorylinePlaysOnlyInTheCampaignOnAStoryMapNotYetSeen) {
    struct Case {
        bool campaign;
        int map;  // even maps have a story
        bool seen;
        bool skip;
    };
    // The first case meets all three conditions for the story. Each of the others breaks just one:
    // already seen, a map without a story, or not in the campaign.
    for (const Case& c : {Case{true, 2, false, false}, Case{true, 2, true, true},
                          Case{true, 3, false, true}, Case{false, 2, false, true}}) {
        SCOPED_TRACE(std::to_string(c.campaign) + " map " + std::to_string(c.map));
        // Written for every case because the profile is shared between them: the second case
        // leaves map 2 marked as seen, and the fourth needs it unseen.
        profile().map_storyline_done[std::size_t(c.map)] = c.seen;
        CampaignScreenBehaviour& screen = Screen(false);
        // Has to precede the next call, which decides from this flag whether the story is skipped.
        CampaignScreenBehaviour::SetIsCampaign(c.campaign);
        screen.HandleMapLoadingVariable(c.map);
        EXPECT_EQ(LoadingScreenBehaviour::skipStoryline(), c.skip);
    }
}

// The sub-screen reads the campaign flag on opening; it sets the flag first, so a menu that came
// from free play still gets the first map's storyline.
TEST_F(CampaignScreenTest, OpeningWithoutASavedCampaignStartsOneAsACampaign) {
    CampaignScreenBehaviour::SetIsCampaign(false);
    // Index 0 counts as no saved campaign, whereas 3 is offered for continuing and 9 means
    // complete.
    profile().profile_campaign_lastMap = 0;
    profile().map_storyline_done[0] = false;
    Screen(true);
    EXPECT_TRUE(setup().isCampaign);
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "map 0");
    EXPECT_FALSE(LoadingScreenBehaviour::skipStoryline());
    EXPECT_FALSE(Animator().getBool("loadIsExist"));
    // Looks in the store and not in the profile, so the new campaign must have been committed, not
    // just held in memory.
    EXPECT_EQ(store.committed().at("profile_campaign_lastMap"),
              platform::MemoryPreferenceStore::Value(0));
}

TEST_F(CampaignScreenTest, ASavedCampaignIsOfferedAndLeftAsItIs) {
    profile().profile_campaign_lastMap = 3;
    Screen(true);
    EXPECT_TRUE(Animator().getBool("loadIsExist"));
    EXPECT_FALSE(Animator().getBool("campaignComplete"));
    EXPECT_EQ(profile().profile_campaign_lastMap, 3);
    // Had opening prepared the saved map, this would read "map 3".
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis") << "nothing prepared yet";
}

// The last map won leaves index 9: there is no tenth map to continue into.
TEST_F(CampaignScreenTest, ACompleteCampaignOffersNoContinueAndPreparesNothing) {
    profile().profile_campaign_lastMap = 9;
    CampaignScreenBehaviour& c = Screen(true);
    EXPECT_FALSE(Animator().getBool("loadIsExist"));
    EXPECT_TRUE(Animator().getBool("campaignComplete"));
    // No seat has this number, so the check after the refused call shows whether the set-up was
    // touched.
    setup().playerIdTurn = -1;
    // The map list ends at index 8, so the button has to refuse before looking up entry 9.
    EXPECT_FALSE(c.ContinueButton());
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "hutan tropis");
    EXPECT_EQ(setup().playerIdTurn, -1);
    EXPECT_EQ(profile().profile_campaign_lastMap, 9) << "opening the screen keeps the progress";
    // Starting a new one is what closes it.
    c.NewGameButton();
    EXPECT_EQ(profile().profile_campaign_lastMap, 0);
    EXPECT_EQ(store.committed().at("profile_campaign_lastMap"),
              platform::MemoryPreferenceStore::Value(0));
    EXPECT_EQ(LoadingScreenBehaviour::changeScene(), "map 0");
}

}  // namespace
}  // namespace mt
