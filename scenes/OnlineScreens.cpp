/*
 * Builds the hidden online dialog with its choice, host and join pages, and drives it while it is
 * open. State flows one way: each frame the component takes a fresh view from the bound
 * OnlineLobby and rewrites its texts and buttons from it, while button presses only send commands
 * to the lobby. The screen itself holds just the page, the field being typed into, and the typed
 * address and code. The builder fills in the component's pointers to pages, lines and buttons, so
 * it must finish before the screen is opened; that is why opening it is its last step.
 */
#include "scenes/OnlineScreens.h"

#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"
#include "scenes/FrontendLook.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using platform::Object;
using platform::Vec2;
namespace lk = look;

namespace {

// Limits typing only: the 64th character is accepted and the next is dropped, while an address
// taken from the lobby or the profile is not cut.
constexpr std::size_t kLongestAddress = 64;

// Capital letters are refused rather than turned into small ones, so a typed address holds lower
// case only.
bool AddressCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == ':' || c == '-';
}

// `y` runs down from the parent's top edge to the middle of the line. The text starts empty and is
// returned so that the caller can fill it once or keep its address for per-frame updates.
platform::UiText& Line(Object& parent, const std::string& name, float y, Vec2 size, int fontSize) {
    Object& o = parent.createChild(name);
    lk::Rect(o, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, y}, size);
    return lk::InkText(o, "", fontSize);
}

void Heading(Object& page, const std::string& text) {
    Object& o = page.createChild("Heading");
    lk::Rect(o, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 50}, {760, 64});
    lk::Text(o, text, lk::kTitleSize);
}

// Pages fill the whole panel and overlap, so each starts hidden and Show decides which one is
// seen.
Object& Page(Object& panel, const std::string& name) {
    Object& page = panel.createChild(name);
    page.addComponent<platform::UiRect>().stretch();
    page.setActive(false);
    return page;
}

// Four seat lines from `y` down.
std::array<platform::UiText*, MAX_PLAYER> SeatLines(Object& page, float y) {
    std::array<platform::UiText*, MAX_PLAYER> lines{};
    // Rows are 38 high and 40 apart: from y = 212 the first three sit at 212, 252 and 292.
    for (int s = 0; s < MAX_PLAYER; ++s)
        lines[std::size_t(s)] = &Line(page, "Seat " + std::to_string(s + 1), y + 40.0f * float(s),
                                      {820, 38}, lk::kBodySize - 4);
    return lines;
}

// "<  caption  >": a choice stepped through by its arrows.
platform::UiText& Stepper(Object& page, const std::string& name, float y,
                          const std::function<void(int)>& step) {
    // Both arrow handlers hold their own copy of `step`, so the function passed in may be a
    // temporary. The caption starts empty and ShowLobby writes it.
    Object& row = page.createChild(name);
    lk::Rect(row, {0.5f, 0.0f}, {0.5f, 0.5f}, {0, y}, {760, 60});
    lk::IconButton(row, "Previous", "icon.arrow.left", {0.0f, 0.5f}, {30, 0}, 56,
                   [step] { step(-1); });
    lk::IconButton(row, "Next", "icon.arrow.right", {1.0f, 0.5f}, {-30, 0}, 56,
                   [step] { step(1); });
    Object& caption = row.createChild("Caption");
    caption.addComponent<platform::UiRect>().stretch(70, 0, 70, 0);
    return lk::InkText(caption, "", lk::kBodySize);
}

// Without a bound lobby this gives a default view, so code that only reads needs no null check.
// Code that sends commands fetches the lobby itself and checks it.
OnlineLobby::View Look() {
    OnlineLobby* lobby = OnlineLobby::Bound();
    return lobby ? lobby->Look() : OnlineLobby::View{};
}

}  // namespace

// Picks up where the lobby stands. An address the lobby already has wins over the last one saved
// in the profile, and typing starts in the code field unless there is still no address.
void OnlineScreen::onActivate() {
    const OnlineLobby::View v = Look();
    address = !v.address.empty() ? v.address : profile().online_last_address;
    code = v.code;
    field = address.empty() ? Field::Address : Field::Code;
    if (v.role == OnlineLobby::Role::Host) {
        Show(Page::Host);
    } else if (v.role == OnlineLobby::Role::Join || v.askJoin) {
        Show(Page::Join);
    } else {
        Show(Page::Choice);
    }
}

// Closing the screen gives up a lobby that is still gathering or connecting. A started one is left
// alone, because the match it led to still depends on it.
void OnlineScreen::onDeactivate() {
    OnlineLobby* lobby = OnlineLobby::Bound();
    if (!lobby) return;
    const OnlineLobby::View v = lobby->Look();
    if (v.role != OnlineLobby::Role::None && v.state != OnlineLobby::State::Started) lobby->Leave();
}

// The one place that changes `page`, so the visible page and the branch onUpdate takes stay in
// step.
void OnlineScreen::Show(Page p) {
    page = p;
    choicePage->setActive(p == Page::Choice);
    hostPage->setActive(p == Page::Host);
    joinPage->setActive(p == Page::Join);
}

// Shared by the on-screen keys and the keyboard; a character that does not suit the chosen field
// is silently dropped.
void OnlineScreen::Type(char key) {
    std::string& line = field == Field::Address ? address : code;
    if (key == platform::kEraseSymbol) {
        // pop_back on an empty string is undefined, so erasing an empty field does nothing.
        if (!line.empty()) line.pop_back();
        return;
    }
    if (field == Field::Address && AddressCharacter(key) && line.size() < kLongestAddress)
        line += key;
    // The code takes at most four digits: typing 1, 2, a, 3, 4, 5 leaves "1234".
    if (field == Field::Code && key >= '0' && key <= '9' && line.size() < 4) line += key;
}

// The address is saved before the attempt, so it is offered again next time even if this join
// fails.
void OnlineScreen::JoinNow() {
    OnlineLobby* lobby = OnlineLobby::Bound();
    if (!lobby) return;
    profile().online_last_address = address;
    profile().SaveOptionsData();
    lobby->Join(address, code);
}

// Walks from the player's present character in the direction of `step` to the next one no other
// person holds. If all the others are taken, a full round ends on the player's own character
// again.
void OnlineScreen::StepCharacter(int step) {
    OnlineLobby* lobby = OnlineLobby::Bound();
    if (!lobby || !content || content->characters.empty()) return;
    const OnlineLobby::View v = lobby->Look();
    if (v.seat < 0 || v.seat >= MAX_PLAYER) return;
    const int count = int(content->characters.size());
    int c = v.seats[std::size_t(v.seat)].characterType;
    for (int tries = 0; tries < count; ++tries) {
        // In C++ the remainder of a negative number is negative, hence the second round: with 5
        // characters, stepping back from 0 gives -1, then 4.
        c = ((c + step) % count + count) % count;
        bool taken = false;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            const RecordedSeat& seat = v.seats[std::size_t(s)];
            // A character held by a computer seat counts as free; only other people block a
            // choice.
            taken = taken || (s != v.seat && !seat.bot && seat.characterType == c);
        }
        if (!taken) {
            // Only the request is sent here; the caption changes when a later view reports the new
            // character.
            lobby->PickCharacter(c);
            return;
        }
    }
}

void OnlineScreen::StepMap(int step) {
    OnlineLobby* lobby = OnlineLobby::Bound();
    if (!lobby || !content || content->maps.empty()) return;
    const int count = int(content->maps.size());
    // Wraps at both ends: with 3 maps, stepping on from 2 gives 0 and stepping back from 0 gives
    // 2.
    lobby->PickMap(((lobby->Look().map + step) % count + count) % count);
}

// Seats count from 0 in the view and from 1 on screen. A computer seat returns before its
// character is looked up, and a character index out of range shows as an empty name.
std::string OnlineScreen::SeatLine(const OnlineLobby::View& v, int seat) const {
    const RecordedSeat& s = v.seats[std::size_t(seat)];
    const std::string n = std::to_string(seat + 1);
    if (s.bot) return Tr(*content, "online.seat_computer", {{"n", n}});
    const std::string character =
        s.characterType >= 0 && std::size_t(s.characterType) < content->characters.size()
            ? content->characters[std::size_t(s.characterType)].characterName
            : "";
    return Tr(*content, seat == v.seat ? "online.seat_you" : "online.seat_person",
              {{"n", n}, {"name", s.name}, {"character", character}});
}

std::string OnlineScreen::Status(const OnlineLobby::View& v) const {
    using F = OnlineLobby::Failure;
    // A failure outranks every other state, so its reason stays readable whatever the role is.
    // Only None falls through to the progress texts below.
    switch (v.failure) {
        case F::CannotListen:
            return Tr(*content, "online.cannot_host", {{"reason", v.detail}});
        case F::NoAnswer:
            return Tr(*content, "online.no_answer", {{"address", v.address}});
        case F::Refused:
            return Tr(*content, "online.refused", {{"reason", v.detail}});
        case F::HostGone:
            return Tr(*content, "online.host_gone");
        case F::BadAddress:
            return Tr(*content, "online.bad_address");
        case F::None:
            break;
    }
    if (v.role == OnlineLobby::Role::Host) {
        if (v.joined == 0) return Tr(*content, "online.nobody_yet");
        return Tr(*content, v.joined == 1 ? "online.joined_1" : "online.joined_n",
                  {{"n", std::to_string(v.joined)}});
    }
    if (v.state == OnlineLobby::State::Connecting)
        return Tr(*content, "online.connecting", {{"address", v.address}});
    if (v.state == OnlineLobby::State::Seated)
        return Tr(*content, "online.seated", {{"n", std::to_string(v.seat + 1)}});
    // Before a join the form's own hint says what to do.
    return "";
}

// Writes the lines the host and join pages have in common. With `seatsShown` false the seat lines
// are blanked, but map, character and status are still written, so a failure can be read without a
// lobby.
void OnlineScreen::ShowLobby(const LobbyLines& lines, const OnlineLobby::View& v,
                             bool seatsShown) const {
    const std::string mapName = v.map >= 0 && std::size_t(v.map) < content->maps.size()
                                    ? MapTitle(*content, content->maps[std::size_t(v.map)])
                                    : "";
    // A negative character index turns into a huge unsigned value in the cast, so the single size
    // comparison rejects it too.
    const std::string mine =
        v.seat >= 0 && !v.seats[std::size_t(v.seat)].bot &&
                std::size_t(v.seats[std::size_t(v.seat)].characterType) < content->characters.size()
            ? content->characters[std::size_t(v.seats[std::size_t(v.seat)].characterType)]
                  .characterName
            : "";
    for (int s = 0; s < MAX_PLAYER; ++s)
        lines.seats[std::size_t(s)]->text = seatsShown ? SeatLine(v, s) : "";
    lines.map->text = Tr(*content, "online.map", {{"map", mapName}});
    lines.character->text = Tr(*content, "online.character", {{"character", mine}});
    lines.status->text = Status(v);
}

// The lobby is polled, not listened to: whatever changed there shows up at the next frame. The
// choice page has no changing text and is skipped.
void OnlineScreen::onUpdate() {
    const OnlineLobby::View v = Look();
    if (page == Page::Host) {
        // Asked to host from the choice and it could not: the reason stays on this page.
        hostWhere->text = v.role == OnlineLobby::Role::Host
                              ? Tr(*content, "online.join_at", {{"address", v.address}})
                              : "";
        hostCode->text = v.code.empty() ? "" : Tr(*content, "online.code", {{"code", v.code}});
        ShowLobby(hostLines, v, v.role == OnlineLobby::Role::Host);
        startButton->interactable = v.role == OnlineLobby::Role::Host && v.joined > 0;
        return;
    }
    if (page != Page::Join) return;
    // Started counts as seated, so the form does not flash back while the match is being opened.
    const bool seated =
        v.role == OnlineLobby::Role::Join &&
        (v.state == OnlineLobby::State::Seated || v.state == OnlineLobby::State::Started);
    const bool asking =
        v.role == OnlineLobby::Role::Join && v.state == OnlineLobby::State::Connecting;
    joinForm->setActive(!seated);
    joinLobby->setActive(seated);
    // While connecting, the form stays visible but the join button goes, so a second attempt
    // cannot be sent from it.
    joinButton->setActive(!seated && !asking);
    if (!seated && !asking) {
        // Keyboard input is read only on this page and only before a join is under way.
        for (char key : engine().input().shortcutsPressed()) Type(key);
    }
    // The caret is added to the displayed text alone: a code "12" shows as "12_" while `code`
    // stays "12".
    const auto caret = [this](Field f) { return field == f ? "_" : ""; };
    addressText->text =
        Tr(*content, "online.address", {{"address", address + caret(Field::Address)}});
    codeText->text = Tr(*content, "online.code_field", {{"code", code + caret(Field::Code)}});
    ShowLobby(joinLines, v, seated);
}

// `content` is kept by address and must outlive the screen. The handlers hold a plain pointer to
// the component, which sits on the same screen object as the buttons that use it.
Object& BuildOnlineScreen(Object& menu, UIMenuScreenBehaviour& m,
                          const content::GameContent& content) {
    Object& screen = menu.createChild("Online Screen");
    // Built hidden: the screen takes its page when it opens.
    screen.setActive(false);
    lk::Dim(screen);
    Object& panel = lk::Panel(screen, "Panel", {0.5f, 0.5f}, {0, 0}, {1040, 640});
    auto& online = screen.addComponent<OnlineScreen>();
    OnlineScreen* o = &online;
    online.content = &content;
    Object* screenObject = &screen;

    // Host or join.
    Object& choice = Page(panel, "Choice Panel");
    online.choicePage = &choice;
    Heading(choice, Tr(content, "online.title"));
    Line(choice, "Intro", 140, {900, 44}, lk::kBodySize).text = Tr(content, "online.intro");
    lk::Button(
        choice, "Host Button", Tr(content, "online.host"), {0.5f, 0.0f}, {-220, 300}, {380, 110},
        [o] {
            if (OnlineLobby* lobby = OnlineLobby::Bound()) lobby->Host();
            o->Show(OnlineScreen::Page::Host);
        },
        lk::kButton, lk::kTitleSize - 10);
    // Only turns the page; the lobby hears nothing until the join button is pressed.
    lk::Button(
        choice, "Join Choice Button", Tr(content, "online.join"), {0.5f, 0.0f}, {220, 300},
        {380, 110}, [o] { o->Show(OnlineScreen::Page::Join); }, lk::kButton, lk::kTitleSize - 10);
    lk::Button(
        choice, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {0, -60}, {240, 76},
        [screenObject] { screenObject->setActive(false); }, lk::kQuiet);

    // Hosting: where to join, the code, the seats, the map and Start.
    Object& host = Page(panel, "Host Panel");
    online.hostPage = &host;
    Heading(host, Tr(content, "online.hosting"));
    online.hostWhere = &Line(host, "Where", 112, {900, 40}, lk::kBodySize);
    online.hostCode = &Line(host, "Code", 158, {900, 48}, lk::kTitleSize - 8);
    online.hostLines.seats = SeatLines(host, 212);
    online.hostLines.map = &Stepper(host, "Map", 392, [o](int step) { o->StepMap(step); });
    online.hostLines.character =
        &Stepper(host, "Character", 456, [o](int step) { o->StepCharacter(step); });
    online.hostLines.status = &Line(host, "Status", 516, {960, 36}, lk::kSmallSize);
    // Used by the back buttons of both the host and join pages: the lobby is left first, then the
    // choice is shown again.
    auto back = [o] {
        if (OnlineLobby* lobby = OnlineLobby::Bound()) lobby->Leave();
        o->Show(OnlineScreen::Page::Choice);
    };
    lk::Button(host, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {-170, -48}, {240, 72},
               back, lk::kQuiet);
    Object& start = lk::Button(
        host, "Start Button", Tr(content, "online.start"), {0.5f, 1.0f}, {150, -48}, {300, 80},
        [] {
            if (OnlineLobby* lobby = OnlineLobby::Bound()) lobby->Start();
        },
        lk::kButton, lk::kTitleSize - 6);
    online.startButton = start.getComponent<platform::UiButton>();
    // Pressable once a friend has joined (the screen keeps it so each frame).
    online.startButton->interactable = false;

    // Joining: the address and the code, typed or keyed in; then the seats until the start.
    Object& join = Page(panel, "Join Panel");
    online.joinPage = &join;
    Heading(join, Tr(content, "online.join"));
    Object& form = join.createChild("Form");
    form.addComponent<platform::UiRect>().stretch();
    online.joinForm = &form;
    // The helper uses `form` by reference only while building; the click handler outlives this
    // function and so copies `o` and `f`. The label is left empty because onUpdate writes it each
    // frame.
    auto fieldButton = [&form, o](const std::string& name, float y, OnlineScreen::Field f) {
        Object& b = lk::Button(
            form, name, "", {0.5f, 0.0f}, {0, y}, {680, 60}, [o, f] { o->field = f; },
            platform::Color{255, 250, 238, 255}, lk::kBodySize);
        auto* text = b.findChild("Text")->getComponent<platform::UiText>();
        text->color = lk::kInk;
        text->hasOutline = false;
        return text;
    };
    online.addressText = fieldButton("Address Field", 126, OnlineScreen::Field::Address);
    online.codeText = fieldButton("Code Field", 196, OnlineScreen::Field::Code);
    const std::string keys = "1234567890.:";
    // Runs one step past the last character to add the erase key, giving 13 keys: seven in the
    // first row, six in the second.
    for (std::size_t k = 0; k <= keys.size(); ++k) {
        const bool erase = k == keys.size();
        const char key = erase ? platform::kEraseSymbol : keys[k];
        const int row = int(k) / 7;
        const int column = int(k) % 7;
        const float width = erase ? 150.0f : 76.0f;
        // Keys are 76 wide at a pitch of 92, leaving gaps of 16. The erase key is 150 wide, and
        // the shift of 37, half the extra width, keeps the same gap: in column 5 its centre is at
        // 221 and its left edge at 146, against 130 for the right edge of the key before it.
        const float x = -276.0f + 92.0f * float(column) + (erase ? 37.0f : 0.0f);
        lk::Button(
            form, erase ? std::string("Key Erase") : "Key " + std::string(1, key),
            erase ? Tr(content, "online.erase") : std::string(1, key), {0.5f, 0.0f},
            {x, 276.0f + 72.0f * float(row)}, {width, 62}, [o, key] { o->Type(key); }, lk::kQuiet,
            lk::kBodySize);
    }
    Line(form, "Hint", 404, {960, 32}, lk::kSmallSize).text = Tr(content, "online.type_hint");
    Object& seated = join.createChild("Lobby");
    seated.addComponent<platform::UiRect>().stretch();
    online.joinLobby = &seated;
    online.joinLines.seats = SeatLines(seated, 130);
    online.joinLines.map = &Line(seated, "Map", 316, {820, 40}, lk::kBodySize);
    online.joinLines.character =
        &Stepper(seated, "Character", 380, [o](int step) { o->StepCharacter(step); });
    // Hangs from the page rather than from the seat view, so connecting and failure messages show
    // beside the form as well.
    online.joinLines.status = &Line(join, "Status", 456, {960, 36}, lk::kSmallSize);
    lk::Button(join, "Back Button", Tr(content, "menu.back"), {0.5f, 1.0f}, {-170, -48}, {240, 72},
               back, lk::kQuiet);
    online.joinButton = &lk::Button(
        join, "Join Button", Tr(content, "online.join_button"), {0.5f, 1.0f}, {150, -48}, {300, 80},
        [o] { o->JoinNow(); }, lk::kButton, lk::kTitleSize - 6);

    m._dialogs.push_back(&screen);
    // The command line asked to host or to join: the menu opens on it (not on the way back from
    // the match it led to).
    const OnlineLobby::View v = Look();
    // Comes last because opening the screen relies on the page pointers set above.
    screen.setActive(v.state != OnlineLobby::State::Started &&
                     (v.role != OnlineLobby::Role::None || v.askJoin));
    return screen;
}

}  // namespace mt::scenes
