#pragma once
// What the menu's online screens may ask of an online match before it starts: host one (the
// screen shows where to join and the join code, the seats as devices join, and lets the host
// pick the map and start), or join one by its address and code (then pick a character and wait
// for the host). The app binds the one implementation (app/OnlineMatch.h); with nothing bound
// the menu offers no online play.

#include <array>
#include <string>

#include "core/GameConstants.h"
#include "core/MatchRecord.h"

namespace mt {

class OnlineLobby {
public:
    enum class Role { None, Host, Join };
    enum class State {
        // Nothing asked yet.
        Idle,
        // Hosting: devices may join.
        Open,
        // Joining: asked the host, no answer yet.
        Connecting,
        // Joining: the host gave this device a seat.
        Seated,
        // The match has started (the match scene takes over).
        Started,
        // It could not go on: `detail` says why.
        Failed
    };
    // How the join failed, for the screen to say in the player's language.
    enum class Failure { None, CannotListen, NoAnswer, Refused, HostGone, BadAddress };

    struct View {
        Role role = Role::None;
        State state = State::Idle;
        Failure failure = Failure::None;
        // Failed: what the network or the host said (English, from the other side).
        std::string detail;
        // Hosting: where to join ("192.168.1.20:7377"); joining: the address asked.
        std::string address;
        // Hosting: the code joiners give; before a join: a code the command line gave.
        std::string code;
        // The command line asked for the join screen.
        bool askJoin = false;
        int map = 0;
        // This device's seat (-1: none yet).
        int seat = -1;
        // Each seat: a person's name and character, or a computer seat (`bot`).
        std::array<RecordedSeat, MAX_PLAYER> seats{};
        // People seated on other devices.
        int joined = 0;
    };

    virtual ~OnlineLobby() = default;
    // Starts hosting (nothing when already hosting).
    virtual void Host() = 0;
    // Asks the host at `address` ("HOST:PORT") for a seat, with its join code.
    virtual void Join(const std::string& address, const std::string& code) = 0;
    // Leaves the lobby (hosting ends; a joiner says goodbye).
    virtual void Leave() = 0;
    virtual View Look() = 0;
    // The host's map, and this device's character (each character sits once).
    virtual void PickMap(int map) = 0;
    virtual void PickCharacter(int character) = 0;
    // The host starts the match with the seats as they are; seats without a device are the
    // computer's.
    virtual void Start() = 0;

    // The implementation bound in the current run, or null.
    static OnlineLobby* Bound();
    // Binds one in the current run (null unbinds); it must outlive its binding.
    static void Bind(OnlineLobby* lobby);
};

}  // namespace mt
