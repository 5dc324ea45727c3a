#pragma once
// Plays the game through the on-screen controls with synthetic pointer input, as a person
// would. From the splash to the menu, where it looks at the settings and the achievements
// (leaving them by the back key), then free play: the set-up for two people, the first map,
// each person the next character along the carousel. Or, with `campaign`, the campaign: it
// starts or continues it, reads the storyline, and on each result screen it buys the upgrade
// on offer when the coins cover it, then takes "Next" (or "Retry"). In the match it holds and
// releases on the dice meter, clicks buttons where they are drawn, and holds a finger on the board
// to rush the computer's turns. It plays cards too: it reads one it can pay for, uses it (the
// special move when it may) and picks the target. Back at the menu after the match it quits. It
// says on standard output which scene and sub-screen it is in, when the match reaches the win panel
// and when it is back at the menu, so tests can follow it, and in which frames each duel opens
// and ends, so a run's pictures around them are easy to find.
//
// With `pads` it plays by game pads alone, as a person on a sofa would: the D-pad takes the
// focus to the button it means and A presses it, a button with a face button of its own (a
// duel's answers, the Ready buttons) is pressed by that button of the pad it belongs to, X held
// is the dice meter and the rush, B is back. On the person's first card turn it looks around
// the board with the right stick and the left trigger, and says when the view is the person's
// and when the director frames again. With the pad of the person whose turn it is, when several
// people play (Input::padForTurn). When `pads` are a keyboard's keys (PadPort::isKeyboard) the
// same walk is the arrows and Enter, a button with a key of its own is pressed by that key,
// Space is the meter and the rush, Escape is back, and the look is Shift and an arrow and -.

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/PadPort.h"

namespace mt::platform {
class Engine;
class Scene;
class UiButton;
}  // namespace mt::platform

namespace mt::app {

class Autopilot {
public:
    // Presses the speed button on the person's turns until the match runs at its fastest.
    bool rushHumanSeat = false;
    // Takes the campaign from the menu instead of free play, from result screen to result screen.
    bool campaign = false;
    // With `campaign`: quits when the loading scene after this many result screens opens (0: it
    // goes on until the run ends).
    int stages = 0;
    // With `campaign`: the tutorial offered before the first map is taken, as a newcomer would;
    // it leads on to that map's match.
    bool takeTutorial = false;
    // The number of people in free play (1 to 4).
    int people = 2;
    // Online: the seat this device plays; it acts only when that seat may (-1: every person's).
    int onlineSeat = -1;
    // Online: in the menu it goes through the online screens (Join, or Start once a device has
    // joined) instead of free play, and it quits once it has read the win panel.
    bool online = false;
    // Says where it is on standard output (off when that output is the match log alone).
    bool announce = true;
    // Set: the pads it plays with instead of the pointer and the keys (they must outlive it).
    platform::PadPort* pads = nullptr;
    // Looks at the screen and feeds this frame's pointer input.
    void Drive(platform::Engine& engine);

private:
    // `side`: in a duel between two people, only that side's buttons (1 the challenger, 2 the
    // challenged side; 0 either).
    bool ClickFirstOffered(platform::Engine& engine, platform::Scene& scene, int side = 0);
    // Clicks the first of these buttons that is shown, interactable and not covered.
    bool ClickFirstOf(platform::Engine& engine, platform::Scene& scene,
                      std::initializer_list<const char*> paths);
    // The screens around the match: which button leads on.
    bool DriveFrontEnd(platform::Engine& engine, platform::Scene& scene);
    // The menu and its sub-screens.
    bool DriveMenu(platform::Engine& engine, platform::Scene& scene);
    // The result screen: the news closed, the upgrade bought when it may be, then on.
    bool DriveResultScreen(platform::Engine& engine, platform::Scene& scene);
    // Clicks the button at `path` when it is shown, pressable and not covered.
    bool Click(platform::Engine& engine, platform::Scene& scene, const std::string& path);
    // Plays the cards of a human turn: reads a card it can pay for and uses it (the special
    // move when allowed), picks a target, and gives up a card when the hand is full.
    bool PlayCards(platform::Engine& engine, platform::Scene& scene);
    // The pointer held (the dice meter, the rush) or let go: by the pointer, or X of a pad.
    void Hold(platform::Engine& engine, platform::Vec2 at, bool down);
    // The back key, or B.
    void Back(platform::Engine& engine);
    // With pads: one step towards pressing `button` (at `at`): its face button when it has one
    // of a pad here, A when it has the focus, else the D-pad towards it. True when it pressed.
    bool PadPress(platform::Engine& engine, platform::Scene& scene, platform::UiButton& button,
                  platform::Vec2 at);
    // A pad button pressed now, let go on the next frame.
    void Tap(int pad, platform::PadButton button);
    // The pad of the person whose turn it is (Input::padForTurn), else the first.
    int PlayingPad(platform::Engine& engine) const;
    void Announce(const std::string& what);
    // Says it once while in this scene.
    void AnnounceOnce(const std::string& what);

    // Pad buttons down since the last frame, let go at the next one.
    std::vector<std::pair<int, platform::PadButton>> padDown_;
    // Keys (shortcut characters) down since the last frame, let go at the next one.
    std::string keysDown_;
    // The last press was only a step of the focus (the button is not pressed yet).
    bool onlyStepped_ = false;
    bool toldPads_ = false;
    // With pads: frames spent looking around the board on the person's first card turn (the
    // right stick and the left trigger), and whether that is done.
    int lookFrames_ = 0;
    bool lookedAround_ = false;
    bool viewWasPersons_ = false;
    int holdFrames_ = 0;
    int cooldown_ = 0;
    bool holding_ = false;  // on the dice meter
    int holdPad_ = 0;       // the pad whose X is held
    bool rushing_ = false;  // a finger resting on the board during a computer turn
    bool inDuel_ = false;   // the battle panel is on screen
    std::string lastAnnounced_;
    std::string lastScene_;
    std::set<std::string> seenHere_;
    bool playedMatch_ = false;
    // The tutorial's lessons already announced, one bit each.
    int lessonsSeen_ = 0;
    bool toured_ = false;  // the settings and achievements were looked at
    bool sawAchievements_ = false;
    bool chosePeople_ = false;
    bool movedCarousel_ = false;  // for the person choosing now
    bool sawResult_ = false;
    int winPanelFrames_ = 0;
    int stagesPlayed_ = 0;
    // The hand slots already read while the use-card panel is open.
    int triedSlots_ = 0;
    bool useCardShown_ = false;
    // When the tutorial's marked answer of this question appeared (game seconds), or negative.
    // Frames the hand-off card has been looked at.
    int handOffFrames_ = 0;
    double markedSince_ = -1.0;
    // The target, choose-card, card-detail and deck-detail panels, as last seen.
    std::array<bool, 4> cardPanelShown_{};
    bool resultSeen_ = false;
    // The result screen's coin lines as last seen, and for how many frames they have not moved.
    std::string coinsShown_;
    int coinsStill_ = 0;
};

}  // namespace mt::app
