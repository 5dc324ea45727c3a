#pragma once
// The menu's online screens, over free play: "Play online" offers to host or to join. Hosting
// shows where friends join (the address and port) and the join code, the seats as devices join
// (the others are the computer's), the map and the host's own character, and Start. Joining
// takes the address and the code from the keyboard, a pad (through the on-screen keys) or the
// on-screen keys themselves, remembers the address in the profile, and once seated shows the
// seats and lets the joiner pick a character until the host starts.

#include <array>
#include <string>

#include "content/ContentTypes.h"
#include "core/OnlineLobby.h"
#include "platform/Component.h"

namespace mt::platform {
class Object;
class UiButton;
class UiText;
}  // namespace mt::platform

namespace mt {
class UIMenuScreenBehaviour;
}

namespace mt::scenes {

// On the online screen's object: which page shows, what is typed, and every caption kept in
// step with the lobby (core/OnlineLobby.h) each frame.
class OnlineScreen : public platform::Component {
public:
    enum class Page { Choice, Host, Join };
    // The line the keys type into.
    enum class Field { Address, Code };

    const content::GameContent* content = nullptr;
    Page page = Page::Choice;
    Field field = Field::Address;
    std::string address;
    std::string code;

    platform::Object* choicePage = nullptr;
    platform::Object* hostPage = nullptr;
    platform::Object* joinPage = nullptr;
    platform::Object* joinForm = nullptr;
    platform::Object* joinLobby = nullptr;
    // What both pages show of the lobby: the seats, the map, one's own character, how it goes.
    struct LobbyLines {
        std::array<platform::UiText*, MAX_PLAYER> seats{};
        platform::UiText* map = nullptr;
        platform::UiText* character = nullptr;
        platform::UiText* status = nullptr;
    };
    platform::UiText* hostWhere = nullptr;
    platform::UiText* hostCode = nullptr;
    LobbyLines hostLines;
    platform::UiButton* startButton = nullptr;
    platform::UiText* addressText = nullptr;
    platform::UiText* codeText = nullptr;
    LobbyLines joinLines;
    platform::Object* joinButton = nullptr;

    // Opens on the page the command line asked for (hosting, or the join screen), else the
    // choice; the address typed last is offered again.
    void onActivate() override;
    // Leaves a lobby that has not started when the screen closes.
    void onDeactivate() override;
    void onUpdate() override;

    void Show(Page p);
    // One key: a character for the line being typed in, or kEraseSymbol.
    void Type(char key);
    // Asks the host for a seat with what is typed (and remembers the address).
    void JoinNow();
    // The next character along (step +1 or -1) that no other seat has.
    void StepCharacter(int step);
    void StepMap(int step);

private:
    // Fills a page's lobby lines; the seats stay empty unless `seatsShown`.
    void ShowLobby(const LobbyLines& lines, const OnlineLobby::View& v, bool seatsShown) const;
    std::string SeatLine(const OnlineLobby::View& v, int seat) const;
    std::string Status(const OnlineLobby::View& v) const;
};

// Builds the online screen into the menu (after its sub-screens) and registers it as one of
// its dialogs, so Back closes it; hidden until free play's "Play online" opens it, or the
// command line's --host or --join.
platform::Object& BuildOnlineScreen(platform::Object& menu, UIMenuScreenBehaviour& m,
                                    const content::GameContent& content);

}  // namespace mt::scenes
