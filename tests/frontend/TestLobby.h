#pragma once
// An online lobby of a test's own: it does what it is told and remembers what it was asked, and
// the test sets what it shows (`view`) directly.

#include <string>
#include <vector>

#include "core/OnlineLobby.h"

namespace mt::test {

class TestLobby : public OnlineLobby {
public:
    View view;
    bool hosted = false, started = false, left = false;
    std::string joinedAddress, joinedCode;
    std::vector<int> maps, characters;

    void Host() override {
        hosted = true;
        view.role = Role::Host;
        view.state = State::Open;
        view.address = "10.0.0.5:7377";
        view.code = "0427";
        view.seat = 0;
        view.seats[0] = {"Ana", false, 0, 0};
    }
    void Join(const std::string& address, const std::string& code) override {
        joinedAddress = address;
        joinedCode = code;
    }
    void Leave() override {
        left = true;
        view = View{};
    }
    View Look() override { return view; }
    void PickMap(int map) override { maps.push_back(map); }
    void PickCharacter(int character) override { characters.push_back(character); }
    void Start() override { started = true; }
};

}  // namespace mt::test
