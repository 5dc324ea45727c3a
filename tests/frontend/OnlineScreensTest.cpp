// The menu's online screens against a lobby of the test's own: free play offers "Play online";
// hosting shows where to join, the code and the seats, steps the map, and starts only once a
// friend has joined; joining takes the address and the code from the keyboard and the on-screen
// keys, keeps to what each line holds, remembers the address, and says why a join failed.

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/UiButton.h"
#include "progression/ProfileData.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/frontend/TestLobby.h"

namespace mt {
namespace {

const std::string kOnline = "Canvas/Menu/Online Screen/Panel/";

// Starts each test on the online screen, reached by tapping through free play, with a lobby whose
// state the test writes itself.
class OnlineScreensTest : public test::FrontendFixture {
protected:
    void SetUp() override {
        test::FrontendFixture::SetUp();
        // Bound before the menu is opened, so the screens find this lobby from their first frame.
        OnlineLobby::Bind(&lobby);
        Open("menuscreen");
        Tap("Canvas/Menu/Main Menu Screen/Buttons/Free Play Button");
        Seconds(0.5);
        Tap("Canvas/Menu/Multiplayer Screen/Panel/Play Online Button");
        Seconds(0.2);
    }
    // The bound pointer refers to a member of the fixture, which is destroyed after TearDown, so
    // it must be let go here.
    void TearDown() override { OnlineLobby::Bind(nullptr); }
    // Asks for the whole chain of parents, as a page can be switched on itself while something
    // above it is off.
    bool Shown(const std::string& page) const { return Find(kOnline + page).activeInHierarchy(); }
    void Keys(const std::string& keys) {
        // One character a frame, the way typing arrives.
        for (char k : keys) {
            h.engine.input().feedShortcut(k);
            h.step();
        }
    }
    // Records what the screens ask for, and shows them whatever a test puts into its view. A
    // changed view needs a step before the texts follow.
    test::TestLobby lobby;
};

TEST_F(OnlineScreensTest, HostingShowsWhereToJoinAndStartsOnceAFriendHasJoined) {
    ASSERT_TRUE(Shown("Choice Panel"));
    Tap(kOnline + "Choice Panel/Host Button");
    EXPECT_TRUE(lobby.hosted);
    ASSERT_TRUE(Shown("Host Panel"));
    const std::string host = kOnline + "Host Panel/";
    EXPECT_EQ(TextOf(host + "Where"), "Join at 10.0.0.5:7377");
    EXPECT_EQ(TextOf(host + "Code"), "Join code: 0427");
    const std::string first = test::ShippedContent().characters[0].characterName;
    EXPECT_EQ(TextOf(host + "Seat 1"), "Player 1: Ana (you), " + first);
    EXPECT_EQ(TextOf(host + "Seat 2"), "Player 2: computer");
    EXPECT_EQ(TextOf(host + "Status"),
              "Waiting for friends to join. Seats without a device are played by the computer.");
    // With no friend in a seat the button is off, and the tap that follows must not reach the
    // lobby.
    EXPECT_FALSE(ButtonAt(host + "Start Button").interactable);
    Tap(host + "Start Button");
    EXPECT_FALSE(lobby.started) << "nobody to play with yet";
    Tap(host + "Map/Next");
    Tap(host + "Map/Previous");
    // The lobby only notes the requests and its view stays on map 0, so each step is counted from
    // there: Next asks for 1, Previous wraps round to the last map, which is 8 when there are
    // nine.
    EXPECT_EQ(lobby.maps, (std::vector<int>{1, int(test::ShippedContent().maps.size()) - 1}));
    // The third value is the character, here index 1. The number of joined friends is a field of
    // its own and has to be set as well.
    lobby.view.seats[1] = {"Budi", false, 1, 0};
    lobby.view.joined = 1;
    h.step();
    EXPECT_EQ(TextOf(host + "Seat 2"),
              "Player 2: Budi, " + test::ShippedContent().characters[1].characterName);
    EXPECT_EQ(TextOf(host + "Status"), "1 friend joined. Start when ready.");
    // The host's own character steps past the one a friend has.
    Tap(host + "Character/Next");
    // The host has character 0 and Budi has 1, so one step forward lands on 2.
    EXPECT_EQ(lobby.characters, (std::vector<int>{2}));
    Tap(host + "Start Button");
    EXPECT_TRUE(lobby.started);
    Tap(host + "Back Button");
    EXPECT_TRUE(lobby.left);
    EXPECT_TRUE(Shown("Choice Panel"));
}

TEST_F(OnlineScreensTest, JoiningTakesTheAddressAndTheCodeFromKeysAndRemembersTheAddress) {
    Tap(kOnline + "Choice Panel/Join Choice Button");
    ASSERT_TRUE(Shown("Join Panel"));
    const std::string join = kOnline + "Join Panel/";
    // The keyboard types the address; what no address holds is left out, Backspace erases.
    Keys("127.0.0.1:74");
    Keys(std::string(1, platform::kEraseSymbol));
    Keys("3 77");
    // The underscore marks the line being typed into; once the code line is picked, the address is
    // shown without it.
    EXPECT_EQ(TextOf(join + "Form/Address Field/Text"), "Address: 127.0.0.1:7377_");
    // The on-screen keys type into the line picked: four digits at most.
    Tap(join + "Form/Code Field");
    // The first four keys fill the code as 4711. The 9 is then one digit too many, and neither the
    // point nor the x typed after it belongs in a code.
    for (const char* key : {"Key 4", "Key 7", "Key 1", "Key 1", "Key 9", "Key ."})
        Tap(join + "Form/" + key);
    Keys("x");
    EXPECT_EQ(TextOf(join + "Form/Code Field/Text"), "Code: 4711_");
    EXPECT_EQ(TextOf(join + "Form/Address Field/Text"), "Address: 127.0.0.1:7377");
    Tap(join + "Join Button");
    EXPECT_EQ(lobby.joinedAddress, "127.0.0.1:7377");
    EXPECT_EQ(lobby.joinedCode, "4711");
    // Joining stores the address in the profile.
    EXPECT_EQ(profile().online_last_address, "127.0.0.1:7377");
}

TEST_F(OnlineScreensTest, AJoinThatFailsSaysWhyAndASeatShowsTheLobby) {
    Tap(kOnline + "Choice Panel/Join Choice Button");
    const std::string join = kOnline + "Join Panel/";
    using F = OnlineLobby::Failure;
    // Each case pairs a failure and its detail with the full status line. For a refusal the detail
    // is the host's own reason and ends the sentence; for a missing answer the address comes from
    // the view.
    const struct {
        F failure;
        std::string detail;
        std::string says;
    } cases[] = {
        {F::NoAnswer, "", "No answer from 10.1.2.3:7377"},
        {F::Refused, "the match is full", "The host said no: the match is full"},
        {F::Refused, "that is not this match's join code",
         "The host said no: that is not this match's join code"},
        {F::HostGone, "", "The host has closed the match."},
        {F::BadAddress, "", "Type the address as HOST:PORT, for example 192.168.1.20:7377"},
    };
    for (const auto& c : cases) {
        // Starts from an empty view, so nothing of the previous case can leak into this one.
        lobby.view = {};
        lobby.view.role = OnlineLobby::Role::Join;
        lobby.view.state = OnlineLobby::State::Failed;
        lobby.view.address = "10.1.2.3:7377";
        lobby.view.failure = c.failure;
        lobby.view.detail = c.detail;
        h.step();
        EXPECT_EQ(TextOf(join + "Status"), c.says);
        EXPECT_TRUE(Find(join + "Join Button").activeSelf()) << "a failed join may be tried again";
    }
    lobby.view.failure = F::None;
    lobby.view.state = OnlineLobby::State::Seated;
    // Seats count from 0 here and from 1 on the screen, so seat 1 is "Player 2" and its row
    // carries "(you)".
    lobby.view.seat = 1;
    lobby.view.seats[0] = {"Ana", false, 0, 0};
    lobby.view.seats[1] = {"Budi", false, 3, 0};
    h.step();
    EXPECT_FALSE(Find(join + "Form").activeSelf());
    EXPECT_FALSE(Find(join + "Join Button").activeSelf());
    EXPECT_EQ(TextOf(join + "Status"), "Joined as Player 2: waiting for the host to start");
    EXPECT_EQ(TextOf(join + "Lobby/Seat 2"),
              "Player 2: Budi (you), " + test::ShippedContent().characters[3].characterName);
    Tap(join + "Lobby/Character/Previous");
    // One step back from character 3 gives 2, which is free because Ana holds 0.
    EXPECT_EQ(lobby.characters, (std::vector<int>{2}));
}

}  // namespace
}  // namespace mt
