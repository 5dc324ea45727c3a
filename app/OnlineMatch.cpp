#include "app/OnlineMatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/OnlineSeats.h"
#include "app/Window.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/MatchSetup.h"
#include "core/NetMessage.h"
#include "core/OnlineLobby.h"
#include "frontend/SceneNames.h"
#include "frontend/UINotificationBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/FrameTicks.h"
#include "platform/Scene.h"
#include "platform/enet/EnetNetwork.h"
#include "presentation/SeatHandOverBehaviour.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchRecordSetup.h"
#include "scenes/Texts.h"

namespace mt::app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// How long the host waits for its devices to join, and a device for the host to answer.
constexpr double kLobbySeconds = 120.0;
constexpr double kConnectSeconds = 10.0;
// Messages a device may send in one second; more is a flood, and the device is let go.
constexpr int kFloodPerSecond = 5000;
// Messages the host refuses from one device before it lets the device go.
constexpr int kRefusalsBeforeGoodbye = 20;
// Frames a window steps at most in one of its frames (more would be a rush to catch up).
constexpr int kMostFramesPerWindowFrame = 4;
// Frames a window that is far behind its host steps in one of its frames to catch up.
constexpr int kCatchUpFramesPerWindowFrame = 240;
// Frames the host steps between looks at the network.
constexpr int kFramesPerLook = 240;
// A device this many frames behind the host is catching up, not playing.
constexpr std::size_t kCatchingUpFrames = 600;
// A device the match waits for that is silent this long is named as away (a lossy link can
// go quiet for a second or two on its own).
constexpr double kQuietSeconds = 3.0;
// A device silent this long may be replaced by one that comes back with its token.
constexpr double kSilentSeconds = 0.5;
// Phase changes whose state the host keeps for comparing.
constexpr std::size_t kKeptHashes = 200000;
// The port a host listens on unless told another (a window falls back to any free one).
constexpr int kDefaultPort = 7377;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void Log(const std::string& line) {
    std::cerr << "marbletrail: " << line << "\n";
    std::cerr.flush();
}

bool MatchWon(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<GameplayManagerBehaviour>() : nullptr;
    return manager && manager->GetCurrentPhase() == GameplayPhase::Win;
}

int PhaseOf(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    auto* manager = scene ? scene->findComponent<GameplayManagerBehaviour>() : nullptr;
    return manager ? int(manager->GetCurrentPhase()) : -1;
}

// A seat token: not from the game's numbers, which every device shares.
std::string NewToken() {
    std::random_device device;
    std::string token;
    const char* hex = "0123456789abcdef";
    for (std::size_t i = 0; i < NetMessage::TOKEN_LENGTH; ++i) token += hex[device() % 16];
    return token;
}

// A join code: digits a person reads out to a friend.
std::string NewCode() {
    std::random_device device;
    std::string code;
    for (std::size_t i = 0; i < NetMessage::CODE_LENGTH; ++i) code += char('0' + device() % 10);
    return code;
}

void Send(platform::NetEndpoint& net, int peer, const NetMessage& m) {
    net.send(peer, FormatNetMessage(m));
}

void Refuse(platform::NetEndpoint& net, int peer, const std::string& reason) {
    NetMessage m;
    m.kind = NetMessage::Kind::Refuse;
    m.reason = reason;
    Send(net, peer, m);
}

// Frames `first` to `last` of the record, with their inputs, as messages of the bounded size.
void SendSpan(platform::NetEndpoint& net, int peer, const MatchRecord& record, long long first,
              long long last) {
    const auto& inputs = record.inputs;
    auto next =
        std::lower_bound(inputs.begin(), inputs.end(), first,
                         [](const RecordedInput& in, long long frame) { return in.frame < frame; });
    while (first <= last) {
        NetMessage m;
        m.kind = NetMessage::Kind::Frames;
        m.frame = first;
        long long f = first;
        while (f <= last && f - first < NetMessage::MAX_FRAMES) {
            auto end = next;
            while (end != inputs.end() && end->frame == f) ++end;
            if (m.record.inputs.size() + std::size_t(end - next) > NetMessage::MAX_INPUTS &&
                f > first)
                break;
            m.record.inputs.insert(m.record.inputs.end(), next, end);
            next = end;
            m.record.frameTicks.push_back(record.frameTicks[std::size_t(f - 1)]);
            ++f;
        }
        Send(net, peer, m);
        first = f;
    }
}

// One device of the host's match.
struct Device {
    int peer = -1;
    int seat = -1;
    std::string name;
    std::string token;
    // The character it picked in the lobby.
    int character = 0;
    bool live = false;
    // The window's own seat, on the host itself.
    bool local = false;
    // It has had the match's start and plays it.
    bool started = false;
    // It came back and replays the match so far; the host does not wait for it meanwhile.
    bool catchingUp = false;
    long long horizon = 0;
    // The last frame it has been sent.
    long long sentUpTo = 0;
    // Inputs for frames to come, in frame order.
    std::vector<RecordedInput> inputs;
    // Its last input taken held the pointer down: its release is always taken.
    bool pointerDown = false;
    Clock::time_point droppedAt;
    Clock::time_point lastHeard = Clock::now();
    // The others have been told it is away.
    bool silenceTold = false;
    // It stayed away past the drop wait: the computer plays its seat (until it is back and a
    // turn begins).
    bool computer = false;
    Clock::time_point floodWindow = Clock::now();
    int messagesInWindow = 0;
    int refusals = 0;
    long long inputsRefused = 0;
};

class HostRun {
public:
    // `shared`: the window's own record keeper, which records this match like any other;
    // without it the host keeps one of its own.
    HostRun(platform::Engine& engine, const content::GameContent& content, const Options& options,
            const SessionOptions& recording, int mapIndex, MatchSession* shared = nullptr)
        : engine_(engine),
          content_(content),
          options_(options),
          recording_(recording),
          mapIndex_(mapIndex),
          shared_(shared) {}

    int Run() {
        if (!Open(false)) return 1;
        const Clock::time_point lobby = Clock::now();
        while (Joined() < options_.players) {
            if (SecondsSince(lobby) > kLobbySeconds) {
                Log("not enough devices joined in time");
                return 1;
            }
            Handle(net_->poll(50));
        }
        StartMatch();
        const int code = PlayMatch();
        Finish(true);
        return code;
    }

    // Listens; a window's host plays seat 0 itself, the joiners take the seats after it. A
    // window's host asks joiners for a join code (made up here unless the command line gave
    // one); a headless one only when given one.
    bool Open(bool windowed) {
        windowed_ = windowed;
        joinCode_ = options_.code;
        if (windowed_ && joinCode_.empty()) joinCode_ = NewCode();
        std::string error;
        net_ = platform::enet::Listen("", options_.hostPort.value_or(kDefaultPort), MAX_PLAYER * 2,
                                      error);
        // The usual port taken (another game hosting here): any free one, which the screen shows.
        if (!net_ && windowed_ && !options_.hostPort)
            net_ = platform::enet::Listen("", 0, MAX_PLAYER * 2, error);
        if (!net_) {
            Log(error);
            error_ = error;
            return false;
        }
        Log("hosting on port " + std::to_string(net_->localPort()) + " for " +
            std::to_string(options_.players) + " device(s)");
        if (windowed_) {
            Device me;
            me.local = true;
            me.seat = 0;
            me.name = options_.name.empty() ? "Player 1" : CleanNetName(options_.name);
            if (me.name.empty()) me.name = "Player 1";
            me.live = true;
            devices_.push_back(me);
        }
        return true;
    }

    // One frame of the window: the lobby (the screen behind it goes on) until every device
    // has joined, then the match at the speed of play. False once the match is over (won,
    // ended or stopped); Code() then says how, and the window goes on by itself.
    bool WindowFrame(double realSeconds) {
        if (!session_) {
            Handle(net_->poll(0));
            if (!startAsked_) {
                engine_.step(realSeconds);
                return true;
            }
            StartMatch();
            return true;
        }
        Handle(net_->poll(0));
        NoteSilence();
        GiveAwaySeatsToComputer();
        Device& me = devices_.front();
        me.horizon = NextFrame() - 1 + options_.inputDelay;
        due_ += realSeconds;
        for (int n = 0; n < kMostFramesPerWindowFrame && due_ >= kFrameSeconds * 0.999 &&
                        CanStep() && !MatchWon(engine_) && !failed_;
             ++n) {
            StepFrame();
            due_ -= kFrameSeconds;
        }
        // A wait is not made up for with a rush afterwards.
        due_ = std::min(due_, 2 * kFrameSeconds);
        SendFrames();
        if (SecondsSince(lastPings_) >= 1.0) {
            lastPings_ = Clock::now();
            SendPings();
        }
        if (failed_) code_ = kExitDesync;
        if (MatchWon(engine_) || failed_) return EndWindowMatch();
        return true;
    }

    // After the match: goes on answering the devices until they have all said goodbye.
    void Linger() {
        if (!net_ || Joined() == 0) return;
        for (const platform::NetEvent& e : net_->poll(0)) {
            if (e.kind == platform::NetEvent::Kind::Disconnected) {
                if (Device* d = ByPeer(e.peer)) d->live = false;
            } else if (e.kind == platform::NetEvent::Kind::Received) {
                Received(e.peer, e.data);
            }
        }
    }

    int Code() const { return code_; }

    // Whom the match waits for, as the screen says it ("" when for nobody).
    std::string WaitingText() {
        if (failed_) return "";
        // Before the start the lobby's screen says who has joined.
        if (!session_) return "";
        for (const Device& d : devices_) {
            if (!d.local && !d.computer && (!d.live || d.silenceTold))
                return scenes::Tr(content_, "online.reconnecting", {{"name", d.name}});
        }
        for (const Device& d : devices_) {
            if (!d.local && d.computer)
                return scenes::Tr(content_, "online.computer_plays", {{"name", d.name}});
        }
        platform::Scene* scene = engine_.scene();
        if (!scene) return "";
        for (const Device& d : devices_) {
            if (!d.local && !d.computer && SeatMayAct(*scene, d.seat))
                return scenes::Tr(content_, "online.waiting_for",
                                  {{"name", d.name}, {"n", std::to_string(d.seat + 1)}});
        }
        return "";
    }

    // The lobby as the menu's screen shows it.
    OnlineLobby::View Look() const {
        OnlineLobby::View v;
        v.role = OnlineLobby::Role::Host;
        v.state = session_ ? OnlineLobby::State::Started : OnlineLobby::State::Open;
        const std::vector<std::string> here = platform::enet::LocalAddresses();
        v.address = (here.empty() ? std::string("127.0.0.1") : here.front()) + ":" +
                    std::to_string(net_->localPort());
        v.code = joinCode_;
        v.map = mapIndex_;
        v.seat = 0;
        v.seats = LobbySeats();
        v.joined = Joined();
        return v;
    }
    void PickMap(int map) {
        if (session_ || map < 0 || map >= int(content_.maps.size())) return;
        mapIndex_ = map;
        SendLobby();
    }
    // The window's own seat's character, when no other seat has it.
    void PickCharacter(int character) {
        if (session_ || devices_.empty() || !devices_.front().local) return;
        if (character < 0 || character >= int(content_.characters.size())) return;
        if (CharacterTaken(character, &devices_.front())) return;
        devices_.front().character = character;
        SendLobby();
    }
    // Starts once the window's frame comes, when a device has joined (alone, free play is the
    // way to play against the computer).
    void AskStart() { startAsked_ = startAsked_ || Joined() > 0; }
    // Before the start: ends the lobby with a word to every device.
    void Leave() {
        if (!net_ || session_) return;
        NetMessage bye;
        bye.kind = NetMessage::Kind::Bye;
        for (const Device& d : devices_) {
            if (!d.live || d.local) continue;
            Send(*net_, d.peer, bye);
            net_->disconnect(d.peer);
        }
        net_->flush();
        net_->poll(20);
    }
    const std::string& Error() const { return error_; }

    // Each device's round trip.
    std::string PingText() const {
        std::string text;
        for (const Device& d : devices_) {
            if (d.local || !d.live) continue;
            text += (text.empty() ? "" : "\n") + d.name + ": " +
                    std::to_string(std::max(0, net_->roundTripMs(d.peer))) + " ms";
        }
        return text;
    }

private:
    bool EndWindowMatch() {
        SendFrames();
        engine_.input().setInterceptor({});
        Finish(false);
        return false;
    }

    bool CharacterTaken(int character, const Device* asking) const {
        for (const Device& d : devices_) {
            if (&d != asking && d.live && d.character == character) return true;
        }
        return false;
    }

    int FreeCharacter() const {
        for (int c = 0; c < int(content_.characters.size()); ++c) {
            if (!CharacterTaken(c, nullptr)) return c;
        }
        return 0;
    }

    // Each seat as the lobby has it: the devices' people, and the computer's seats after them.
    std::array<RecordedSeat, MAX_PLAYER> LobbySeats() const {
        std::array<RecordedSeat, MAX_PLAYER> seats{};
        for (const Device& d : devices_) {
            if (!d.live || d.seat < 0 || d.seat >= MAX_PLAYER) continue;
            seats[std::size_t(d.seat)] = {d.name, false, d.character, 0};
        }
        return seats;
    }

    // Tells every device in the lobby the map and the seats as they are now.
    void SendLobby() {
        if (session_) return;
        NetMessage m;
        m.kind = NetMessage::Kind::Lobby;
        m.record.mapIndex = mapIndex_;
        m.record.seats = LobbySeats();
        for (const Device& d : devices_) {
            if (d.live && !d.local) Send(*net_, d.peer, m);
        }
        net_->flush();
    }

    // The devices that joined and are here (not this window's own seat).
    int Joined() const {
        int n = 0;
        for (const Device& d : devices_) n += d.live && !d.local ? 1 : 0;
        return n;
    }

    Device* ByPeer(int peer) {
        for (Device& d : devices_) {
            if (d.live && d.peer == peer) return &d;
        }
        return nullptr;
    }

    void StartMatch() {
        // The people's characters as they picked them; the computer's seats take the others.
        std::array<int, MAX_PLAYER> characters{-1, -1, -1, -1};
        std::vector<bool> used(content_.characters.size(), false);
        for (const Device& d : devices_) {
            if (!d.live) continue;
            characters[std::size_t(d.seat)] = d.character;
            used[std::size_t(d.character)] = true;
        }
        for (int& c : characters) {
            if (c >= 0) continue;
            c = 0;
            while (std::size_t(c) + 1 < used.size() && used[std::size_t(c)]) ++c;
            used[std::size_t(c)] = true;
        }
        scenes::SetupHeadlessMatch(content_, mapIndex_, characters);
        // The computer plays at one strength for everyone, whatever this device's options say.
        setup().aiLevel.fill(AILevel::Normal);
        for (const Device& d : devices_) {
            if (!d.live) continue;
            setup().playerIsBot[std::size_t(d.seat)] = false;
            setup().playerName[std::size_t(d.seat)] = d.name;
        }
        if (shared_) {
            session_ = shared_;
        } else {
            ownSession_ = std::make_unique<MatchSession>(engine_, content_, recording_);
            session_ = ownSession_.get();
        }
        engine_.loadSceneNow(scenes::GameplaySceneName(content_.maps[std::size_t(mapIndex_)]));
        for (Device& d : devices_) {
            if (!d.local) SendStart(d);
        }
        if (windowed_) {
            devices_.front().started = true;
            // This window's hands go the way every device's go: stamped `delay` frames on.
            engine_.input().setInterceptor([this](const platform::InputEvent& e) {
                devices_.front().inputs.push_back({NextFrame() + options_.inputDelay, e});
            });
        }
        Log("the match starts: seed " + std::to_string(session_->Recorder().Record().seed));
    }

    void SendStart(Device& d) {
        NetMessage m;
        m.kind = NetMessage::Kind::Start;
        m.delay = options_.inputDelay;
        m.record = session_->Recorder().Record();
        m.record.frameTicks.clear();
        m.record.inputs.clear();
        m.record.finishedFrame = 0;
        Send(*net_, d.peer, m);
        d.started = true;
        d.sentUpTo = 0;
        d.horizon = 0;
        d.inputs.clear();
        d.pointerDown = false;
    }

    long long NextFrame() const { return session_->Recorder().NextFrame(); }

    bool CanStep() {
        const long long f = NextFrame();
        for (Device& d : devices_) {
            if (!d.live || !d.started) continue;
            if (d.catchingUp) {
                if (d.horizon >= f) d.catchingUp = false;
                continue;
            }
            if (d.horizon < f) return false;
        }
        return true;
    }

    bool AnyAway() const {
        for (const Device& d : devices_) {
            if ((!d.live && !d.computer) || d.catchingUp) return true;
        }
        return false;
    }

    // A device away longer than the drop wait: the computer plays its seat from the next frame
    // on, by a seat command in the record, so every device and every replay hands it over at
    // the same frame.
    void GiveAwaySeatsToComputer() {
        for (Device& d : devices_) {
            if (d.live || d.computer || !d.started || MatchWon(engine_) ||
                SecondsSince(d.droppedAt) <= options_.dropWait)
                continue;
            d.computer = true;
            seatCommands_.push_back(SeatHandOverBehaviour::Command(d.seat, true));
            Log(d.name + " (seat " + std::to_string(d.seat + 1) + ") did not come back in " +
                std::to_string(options_.dropWait) + " s; the computer plays the seat from frame " +
                std::to_string(NextFrame()));
            TellWait(d, 3);
        }
    }

    // A device back from away whose seat the computer played takes it back when a turn begins
    // that does not open with a choice of that seat's (the computer finishes what it began).
    void GiveSeatsBack(platform::Scene& scene) {
        for (Device& d : devices_) {
            if (!d.computer || !d.live || d.catchingUp || SeatMayAct(scene, d.seat) ||
                DuelSide(scene, d.seat) != 0)
                continue;
            d.computer = false;
            seatCommands_.push_back(SeatHandOverBehaviour::Command(d.seat, false));
            Log(d.name + " takes seat " + std::to_string(d.seat + 1) + " back at frame " +
                std::to_string(NextFrame()));
            TellWait(d, 2);
        }
    }

    int PlayMatch() {
        Clock::time_point paced = Clock::now();
        long long pacedFrames = 0;
        Clock::time_point lastPings = Clock::now();
        while (!MatchWon(engine_) && !failed_) {
            Handle(net_->poll(CanStep() ? 0 : 1));
            if (failed_) break;
            NoteSilence();
            GiveAwaySeatsToComputer();
            // While a seat's device is away (or catching up) it holds no clock back: the match
            // runs at the speed of play instead of as fast as it can, so it waits in seconds.
            const bool pace = AnyAway();
            if (!pace) {
                paced = Clock::now();
                pacedFrames = 0;
            }
            for (int n = 0; n < kFramesPerLook && CanStep() && !MatchWon(engine_); ++n) {
                if (pace && pacedFrames >= (long long)(SecondsSince(paced) * 60.0)) break;
                StepFrame();
                ++pacedFrames;
            }
            SendFrames();
            if (SecondsSince(lastPings) >= 1.0) {
                lastPings = Clock::now();
                SendPings();
            }
        }
        SendFrames();
        if (failed_) return kExitDesync;
        return 0;
    }

    // Waits a little for the devices to play the last frames and say their last hashes (a
    // window does that while it goes on, `Linger`).
    void Finish(bool wait) {
        Clock::time_point end = Clock::now();
        while (wait && SecondsSince(end) < 5.0 && Joined() > 0 && !failed_) Handle(net_->poll(20));
        if (!wait && !failed_) {
            if (session_) session_->Flush();
            return;
        }
        // Each device is let go once what was sent to it has arrived (a desync's word too).
        for (const Device& d : devices_) {
            if (d.live) net_->disconnect(d.peer);
        }
        end = Clock::now();
        while (SecondsSince(end) < 2.0 && Joined() > 0) {
            for (const platform::NetEvent& e : net_->poll(20)) {
                if (e.kind == platform::NetEvent::Kind::Disconnected) {
                    if (Device* d = ByPeer(e.peer)) d->live = false;
                }
            }
        }
        for (const Device& d : devices_) {
            if (d.inputsRefused > 0)
                Log("refused " + std::to_string(d.inputsRefused) + " input(s) of " + d.name +
                    "'s device (not its seat's to give then)");
        }
        Log("online: " + std::to_string(session_ ? session_->Recorder().Record().frames() : 0) +
            " frames, sent " + std::to_string(net_->bytesSent()) + " bytes, received " +
            std::to_string(net_->bytesReceived()) + " bytes");
        if (session_) session_->Flush();
        net_->flush();
    }

    void StepFrame() {
        const long long f = NextFrame();
        platform::Scene& scene = *engine_.scene();
        for (const platform::CommandArgs& command : seatCommands_) {
            platform::InputEvent e;
            e.kind = platform::InputEvent::Kind::Command;
            e.args = command;
            engine_.input().feedThrough(e);
        }
        seatCommands_.clear();
        for (Device& d : devices_) {
            auto it = d.inputs.begin();
            for (; it != d.inputs.end() && it->frame <= f; ++it) {
                if (Accept(d, scene, it->event)) engine_.input().feedThrough(it->event);
            }
            d.inputs.erase(d.inputs.begin(), it);
        }
        const int before = PhaseOf(engine_);
        const int turn = CurrentSeat(scene);
        engine_.step(kFrameSeconds);
        if (PhaseOf(engine_) != before && hashes_.size() < kKeptHashes)
            hashes_[f] = MatchStateHash(engine_);
        if (CurrentSeat(scene) != turn && !MatchWon(engine_)) GiveSeatsBack(scene);
    }

    static int CurrentSeat(platform::Scene& scene) {
        auto* seats = scene.findComponent<CharacterManagerBehaviour>();
        return seats ? seats->GetCurrentPlayer() : -1;
    }

    // Only the seat's own choices, when the seat may make them; a press it began is let go.
    bool Accept(Device& d, platform::Scene& scene, const platform::InputEvent& e) {
        using K = platform::InputEvent::Kind;
        if (!d.live) return false;
        // A seat the computer plays takes nobody's hands; decisions come only from the game.
        if (d.computer || (e.kind == K::Command && !d.local)) {
            ++d.inputsRefused;
            return false;
        }
        if (e.kind == K::PointerUp && d.pointerDown) {
            d.pointerDown = false;
            return true;
        }
        // Pausing would stop everyone's match: it is not offered online.
        if (e.kind == K::Back || !SeatMayAct(scene, d.seat)) {
            ++d.inputsRefused;
            return false;
        }
        // In a duel between two people a device presses only its own side's buttons.
        if (e.kind == K::PointerDown) {
            const int side = PressSide(engine_, scene, e.at.x, e.at.y);
            if (side != 0 && side != DuelSide(scene, d.seat)) {
                ++d.inputsRefused;
                return false;
            }
            d.pointerDown = true;
        }
        if (e.kind == K::PointerUp) d.pointerDown = false;
        return true;
    }

    void SendFrames() {
        const MatchRecord& record = session_->Recorder().Record();
        for (Device& d : devices_) {
            if (d.local || !d.live || !d.started || d.sentUpTo >= record.frames()) continue;
            SendSpan(*net_, d.peer, record, d.sentUpTo + 1, record.frames());
            d.sentUpTo = record.frames();
        }
        net_->flush();
    }

    void SendPings() {
        NetMessage m;
        m.kind = NetMessage::Kind::Pings;
        for (const Device& d : devices_) {
            if (d.live && !d.local)
                m.pings[std::size_t(d.seat)] = std::max(0, net_->roundTripMs(d.peer));
        }
        for (const Device& d : devices_) {
            if (d.live) Send(*net_, d.peer, m);
        }
    }

    void Broadcast(const NetMessage& m) {
        for (const Device& d : devices_) {
            if (d.live) Send(*net_, d.peer, m);
        }
        net_->flush();
    }

    void Handle(const std::vector<platform::NetEvent>& events) {
        for (const platform::NetEvent& e : events) {
            if (failed_) return;
            switch (e.kind) {
                case platform::NetEvent::Kind::Connected:
                    break;
                case platform::NetEvent::Kind::Disconnected:
                    Dropped(e.peer);
                    break;
                case platform::NetEvent::Kind::Received:
                    Received(e.peer, e.data);
                    break;
            }
        }
    }

    void Dropped(int peer) {
        Device* d = ByPeer(peer);
        if (!d) return;
        d->live = false;
        d->droppedAt = Clock::now();
        // Gone from the lobby: its seat is free again, and the seats after it move up.
        if (!session_) {
            Log(d->name + " left the lobby");
            devices_.erase(devices_.begin() + (d - devices_.data()));
            for (std::size_t i = 0; i < devices_.size(); ++i) {
                devices_[i].seat = int(i);
                if (!devices_[i].local) Welcome(devices_[i]);
            }
            SendLobby();
            return;
        }
        if (!session_ || MatchWon(engine_)) return;
        if (!d->silenceTold) TellWait(*d, 1);
    }

    // Tells every device that a seat's device is away (1), back (2), or that the computer
    // plays the seat (3), once each time.
    void TellWait(Device& d, int state) {
        const bool wasTold = d.silenceTold;
        d.silenceTold = state == 1;
        if (state == 1) Log("waiting for " + d.name + " (reconnecting...)");
        if (state == 2 && !d.catchingUp && wasTold) Log(d.name + " is heard from again");
        if (state == 2 && d.catchingUp)
            Log(d.name + " is back; it catches up and takes its seat again");
        NetMessage m;
        m.kind = NetMessage::Kind::Wait;
        m.seat = d.seat;
        m.state = state;
        Broadcast(m);
    }

    // A device the match waits for that has gone quiet is named to the others.
    void NoteSilence() {
        const long long f = NextFrame();
        for (Device& d : devices_) {
            if (!d.local && d.live && d.started && !d.catchingUp && d.horizon < f &&
                !d.silenceTold && SecondsSince(d.lastHeard) > kQuietSeconds)
                TellWait(d, 1);
        }
    }

    // Refuses what a peer sent, with a logged line; a peer that keeps at it is let go.
    void RefuseFrom(int peer, const std::string& why) {
        Log("refused a message from device " + std::to_string(peer) + ": " + why);
        Refuse(*net_, peer, why);
        int& count = strangers_[peer];
        Device* d = ByPeer(peer);
        if (++(d ? d->refusals : count) >= kRefusalsBeforeGoodbye) {
            Log("device " + std::to_string(peer) + " sent too much that was refused; let go");
            net_->disconnect(peer);
        }
    }

    void Received(int peer, const std::string& bytes) {
        Device* d = ByPeer(peer);
        if (d) {
            d->lastHeard = Clock::now();
            if (d->silenceTold && d->live) TellWait(*d, 2);
            if (SecondsSince(d->floodWindow) >= 1.0) {
                d->floodWindow = Clock::now();
                d->messagesInWindow = 0;
            }
            if (++d->messagesInWindow > kFloodPerSecond) {
                if (d->messagesInWindow == kFloodPerSecond + 1) {
                    Log(d->name + "'s device floods the host; let go");
                    net_->disconnect(peer);
                }
                return;
            }
        }
        std::string error;
        auto m = ParseNetMessage(bytes, error);
        if (!m) return RefuseFrom(peer, error);
        using K = NetMessage::Kind;
        switch (m->kind) {
            case K::Hello:
                return Hello(peer, *m);
            case K::Input:
                if (!d || !d->started) return RefuseFrom(peer, "inputs before the match");
                return Inputs(*d, *m);
            case K::Hash:
                if (!d || !d->started) return RefuseFrom(peer, "a hash before the match");
                return Hash(*d, *m);
            case K::Bye:
                if (d) Dropped(peer);
                net_->disconnect(peer);
                return;
            case K::Pick:
                if (!d || session_) return RefuseFrom(peer, "a pick is for a seat in the lobby");
                if (m->character >= int(content_.characters.size()) ||
                    CharacterTaken(m->character, d))
                    return RefuseFrom(peer, "that character is taken");
                d->character = m->character;
                return SendLobby();
            default:
                return RefuseFrom(peer, "a device does not send that");
        }
    }

    void Hello(int peer, const NetMessage& m) {
        if (ByPeer(peer)) return RefuseFrom(peer, "a second hello");
        if (m.gameVersion != MT_VERSION || m.contentHash != recording_.contentHash) {
            RefuseFrom(peer, "another game version or content (this host: Marble Trail " +
                                 std::string(MT_VERSION) + ")");
            net_->disconnect(peer);
            return;
        }
        if (!m.token.empty()) {
            for (Device& d : devices_) {
                if (d.token != m.token) continue;
                // A comeback may find its old connection not yet known to be gone.
                if (d.live && SecondsSince(d.lastHeard) < kSilentSeconds)
                    return RefuseFrom(peer, "that seat is already played");
                if (d.live) net_->disconnect(d.peer);
                if (session_ && m.frame > session_->Recorder().Record().frames())
                    return RefuseFrom(peer, "it has frames this match has not played");
                d.peer = peer;
                d.live = true;
                d.lastHeard = Clock::now();
                Welcome(d);
                if (!session_) return;
                if (m.frame == 0) {
                    SendStart(d);  // a device started afresh replays the match from the start
                } else {
                    d.sentUpTo = m.frame;
                    d.horizon = 0;
                    d.inputs.clear();
                    d.pointerDown = false;
                }
                d.catchingUp = true;
                if (d.computer) {
                    d.silenceTold = false;
                    Log(d.name + " is back; it catches up and takes seat " +
                        std::to_string(d.seat + 1) + " back when a turn begins");
                } else {
                    TellWait(d, 2);
                }
                return;
            }
            return RefuseFrom(peer, "no seat has that token");
        }
        if (!joinCode_.empty() && m.code != joinCode_) {
            RefuseFrom(peer, "that is not this match's join code");
            net_->disconnect(peer);
            return;
        }
        const int room = windowed_ ? MAX_PLAYER - 1 : options_.players;
        if (session_ || int(devices_.size()) - (windowed_ ? 1 : 0) >= room) {
            RefuseFrom(peer, session_ ? "the match has started" : "the match is full");
            net_->disconnect(peer);
            return;
        }
        Device d;
        d.peer = peer;
        d.seat = int(devices_.size());
        d.name = m.name;
        d.token = NewToken();
        d.character = FreeCharacter();
        d.live = true;
        devices_.push_back(d);
        Log(d.name + " joined for seat " + std::to_string(d.seat + 1));
        Welcome(devices_.back());
        SendLobby();
    }

    void Welcome(const Device& d) {
        NetMessage w;
        w.kind = NetMessage::Kind::Welcome;
        w.seat = d.seat;
        w.token = d.token;
        Send(*net_, d.peer, w);
        net_->flush();
    }

    void Inputs(Device& d, const NetMessage& m) {
        if (m.frame < d.horizon) return RefuseFrom(d.peer, "a horizon that goes back");
        const long long next = NextFrame();
        for (const RecordedInput& in : m.record.inputs) {
            // Too late for the frame it names: the host has stepped it (a device catching up).
            if (in.frame < next || (!d.inputs.empty() && in.frame < d.inputs.back().frame)) {
                ++d.inputsRefused;
                continue;
            }
            if (d.inputs.size() >= 4 * NetMessage::MAX_INPUTS)
                return RefuseFrom(d.peer, "too many inputs waiting");
            d.inputs.push_back(in);
        }
        d.horizon = m.frame;
    }

    void Hash(Device& d, const NetMessage& m) {
        if (m.frame >= NextFrame()) return RefuseFrom(d.peer, "a hash of a frame not played");
        auto it = hashes_.find(m.frame);
        if (it != hashes_.end() && it->second == m.hash) return;
        if (it == hashes_.end() && hashes_.size() >= kKeptHashes) return;
        Log("the match went differently on " + d.name + "'s device (seat " +
            std::to_string(d.seat + 1) + ") at frame " + std::to_string(m.frame) +
            "; it stops on every device, and each keeps its record");
        NetMessage stop;
        stop.kind = NetMessage::Kind::Desync;
        stop.frame = m.frame;
        stop.seat = d.seat;
        Broadcast(stop);
        failed_ = true;
    }

    platform::Engine& engine_;
    const content::GameContent& content_;
    const Options& options_;
    SessionOptions recording_;
    int mapIndex_;
    MatchSession* shared_;
    std::unique_ptr<platform::NetEndpoint> net_;
    std::unique_ptr<MatchSession> ownSession_;
    // The record keeper of the match, once it has started.
    MatchSession* session_ = nullptr;
    std::vector<Device> devices_;
    std::string joinCode_;
    std::string error_;
    bool startAsked_ = false;
    std::map<int, int> strangers_;
    std::map<long long, std::uint64_t> hashes_;
    // Seat hand-overs the next frame begins with.
    std::vector<platform::CommandArgs> seatCommands_;
    bool failed_ = false;
    bool windowed_ = false;
    int code_ = 0;
    // Real time not yet stepped, in a window.
    double due_ = 0.0;
    Clock::time_point lastPings_ = Clock::now();
};

// One frame as the host stepped it.
struct HostFrame {
    std::int64_t ticks = 0;
    std::vector<platform::InputEvent> inputs;
};

class JoinRun {
public:
    // `shared`: the window's own record keeper (see HostRun).
    JoinRun(platform::Engine& engine, const content::GameContent& content, const Options& options,
            SessionOptions recording, MatchSession* shared = nullptr)
        : engine_(engine),
          content_(content),
          options_(options),
          recording_(std::move(recording)),
          shared_(shared) {}

    int Run() {
        if (!Open(false, options_.joinHost, options_.joinPort, options_.code)) return 1;
        int lobby = 0;
        while ((lobby = LobbyStep(50)) == 0) {
        }
        if (lobby < 0) return code_;
        if (!StartMatch()) return 1;
        const int code = PlayMatch();
        Finish();
        return code;
    }

    bool Open(bool windowed, const std::string& host, int port, const std::string& code) {
        windowed_ = windowed;
        host_ = host;
        port_ = port;
        joinCode_ = code;
        std::string error;
        net_ = platform::enet::Connect(host_, port_, error);
        if (!net_) {
            Log(error);
            failure_ = OnlineLobby::Failure::NoAnswer;
            detail_ = error;
            return false;
        }
        begun_ = Clock::now();
        return true;
    }

    // The lobby as the menu's join screen shows it.
    OnlineLobby::View Look() const {
        OnlineLobby::View v;
        v.role = OnlineLobby::Role::Join;
        v.address = host_ + ":" + std::to_string(port_);
        v.code = joinCode_;
        v.seat = seat_;
        v.failure = failure_;
        v.detail = detail_;
        v.state = failure_ != OnlineLobby::Failure::None ? OnlineLobby::State::Failed
                  : start_                               ? OnlineLobby::State::Started
                  : seat_ >= 0                           ? OnlineLobby::State::Seated
                                                         : OnlineLobby::State::Connecting;
        if (lobby_) {
            v.map = lobby_->record.mapIndex;
            v.seats = lobby_->record.seats;
            for (int s = 0; s < MAX_PLAYER; ++s)
                v.joined += !v.seats[std::size_t(s)].bot && s != 0 && s != seat_ ? 1 : 0;
        }
        return v;
    }

    // Asks the host for a character (it says in its next lobby whether this device has it).
    void PickCharacter(int character) {
        if (seat_ < 0 || start_ || !net_) return;
        NetMessage m;
        m.kind = NetMessage::Kind::Pick;
        m.character = character;
        Send(*net_, 0, m);
        net_->flush();
    }

    // Before the start: leaves the lobby with a word to the host.
    void Leave() {
        if (!net_ || session_) return;
        NetMessage bye;
        bye.kind = NetMessage::Kind::Bye;
        Send(*net_, 0, bye);
        net_->flush();
        net_->disconnect(0);
        net_->poll(20);
    }

    // One frame of the window: the lobby (the screen behind it goes on) until the host starts
    // the match, then the frames it sends at the speed of play, more at once while behind.
    bool WindowFrame(double realSeconds) {
        if (!session_) {
            const int lobby = LobbyStep(0);
            if (lobby < 0) return false;
            if (lobby == 0) {
                engine_.step(realSeconds);
                return true;
            }
            return StartMatch();
        }
        if (reconnecting_ && !StepReconnect(0)) return End();
        if (reconnecting_) return true;
        if (!Handle(net_->poll(0))) return End();
        if (reconnecting_) return true;
        const bool behind = pending_.size() > 2 * std::size_t(delay_) + 4;
        due_ += realSeconds;
        for (int n = 0; !pending_.empty() && !MatchWon(engine_) && !reconnecting_ &&
                        (behind ? n < kCatchUpFramesPerWindowFrame
                                : n < kMostFramesPerWindowFrame && due_ >= kFrameSeconds * 0.999);
             ++n) {
            StepFrame();
            due_ -= kFrameSeconds;
        }
        due_ = std::max(0.0, std::min(due_, 2 * kFrameSeconds));
        SendInputs(false);
        if (MatchWon(engine_)) {
            code_ = 0;
            return End();
        }
        return true;
    }

    int Code() const { return code_; }

    // Whom the match waits for, as the screen says it ("" when for nobody).
    std::string WaitingText() {
        if (!session_) {
            // The join screen says where it stands.
            return "";
        }
        if (reconnecting_) return scenes::Tr(content_, "online.host_reconnecting");
        const auto& seats = start_->record.seats;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            if (away_[std::size_t(s)])
                return scenes::Tr(content_, "online.reconnecting",
                                  {{"name", seats[std::size_t(s)].name}});
        }
        for (int s = 0; s < MAX_PLAYER; ++s) {
            if (!seats[std::size_t(s)].bot && setup().playerIsBot[std::size_t(s)])
                return scenes::Tr(content_, "online.computer_plays",
                                  {{"name", seats[std::size_t(s)].name}});
        }
        platform::Scene* scene = engine_.scene();
        if (!scene) return "";
        for (int s = 0; s < MAX_PLAYER; ++s) {
            if (s != seat_ && !setup().playerIsBot[std::size_t(s)] && SeatMayAct(*scene, s))
                return scenes::Tr(
                    content_, "online.waiting_for",
                    {{"name", seats[std::size_t(s)].name}, {"n", std::to_string(s + 1)}});
        }
        return "";
    }

    // Each device's round trip to the host, as the host measured it.
    std::string PingText() const {
        if (!start_) return "";
        std::string text;
        for (int s = 0; s < MAX_PLAYER; ++s) {
            const int ms = pings_[std::size_t(s)];
            if (ms < 0) continue;
            text += (text.empty() ? "" : "\n") + start_->record.seats[std::size_t(s)].name + ": " +
                    std::to_string(ms) + " ms";
        }
        return text;
    }

    int Seat() const { return seat_; }
    // Nothing to answer after the match: the host lets this device go.
    void Linger() {}

private:
    bool End() {
        engine_.input().setInterceptor({});
        Finish();
        return false;
    }

    // 1 once the match has started, 0 while waiting, -1 when it will not (code_ set).
    int LobbyStep(int waitMs) {
        // A window waits in the lobby for as long as its person does.
        if (SecondsSince(begun_) > kConnectSeconds && !connected_) {
            Log("the host at " + host_ + ":" + std::to_string(port_) + " does not answer");
            failure_ = OnlineLobby::Failure::NoAnswer;
            code_ = 1;
            return -1;
        }
        if (!windowed_ && SecondsSince(begun_) > kLobbySeconds) {
            Log("the match did not start in time");
            code_ = 1;
            return -1;
        }
        if (!connected_) {
            for (const platform::NetEvent& e : net_->poll(waitMs)) {
                if (e.kind == platform::NetEvent::Kind::Connected) connected_ = true;
            }
            if (connected_) SayHello();
            return 0;
        }
        if (!Handle(net_->poll(waitMs))) return -1;
        return start_ ? 1 : 0;
    }

    void SayHello() {
        token_ = options_.token;
        SayHello(0);
    }

    // Asks for the seat of `token_` (none: a new one), having played `frames` frames.
    void SayHello(long long frames) {
        NetMessage hello;
        hello.kind = NetMessage::Kind::Hello;
        hello.gameVersion = MT_VERSION;
        hello.contentHash = recording_.contentHash;
        hello.token = token_;
        hello.code = joinCode_;
        hello.frame = frames;
        hello.name = options_.name.empty() ? "Player" : options_.name;
        Send(*net_, 0, hello);
        net_->flush();
    }

    bool StartMatch() {
        const MatchRecord& header = start_->record;
        std::string refusal = RecordRefusal(header, MT_VERSION, recording_.contentHash);
        if (refusal.empty()) scenes::ApplyRecordSetup(content_, header, refusal);
        if (!refusal.empty()) {
            Log(refusal);
            return false;
        }
        delay_ = start_->delay;
        if (shared_) {
            shared_->SeedNextMatch(header.seed);
            session_ = shared_;
        } else {
            recording_.firstSeed = header.seed;
            ownSession_ = std::make_unique<MatchSession>(engine_, content_, recording_);
            session_ = ownSession_.get();
        }
        engine_.restoreClock(header.clock);
        engine_.input().restore(header.input);
        engine_.loadSceneNow(
            scenes::GameplaySceneName(content_.maps[std::size_t(header.mapIndex)]));
        // This device's hands go to the host, for the frame `delay` frames on.
        engine_.input().setInterceptor([this](const platform::InputEvent& e) {
            outgoing_.push_back({session_->Recorder().NextFrame() + delay_, e});
        });
        autopilot_.onlineSeat = seat_;
        autopilot_.announce = false;
        lastFrames_ = Clock::now();
        SendInputs(true);
        for (NetMessage& early : early_) {
            if (!Take(early)) return false;
        }
        early_.clear();
        return true;
    }

    int PlayMatch() {
        // With --real-time the device plays at the speed of play, as a person's would.
        const Clock::time_point begun = Clock::now();
        long long stepped = 0;
        while (!MatchWon(engine_)) {
            long long due = NetMessage::MAX_FRAMES;
            if (options_.realTime)
                due = std::max(0LL, (long long)(SecondsSince(begun) * 60.0) - stepped);
            if (reconnecting_) {
                if (!StepReconnect(20)) return code_;
                continue;
            }
            if (!Handle(net_->poll(pending_.empty() || due == 0 ? 2 : 0))) return code_;
            if (reconnecting_ || pending_.empty() || due == 0) continue;
            longestWait_ = std::max(longestWait_, SecondsSince(lastFrames_));
            lastFrames_ = Clock::now();
            for (long long n = 0; n < due && !pending_.empty() && !reconnecting_; ++n) {
                if (MatchWon(engine_)) break;
                StepFrame();
                ++stepped;
            }
            SendInputs(false);
        }
        return 0;
    }

    void StepFrame() {
        const long long f = session_->Recorder().NextFrame();
        if (options_.plantDesync == f) engine_.random().Range(0, 100);
        if (options_.plantDrop == f) {
            Log("vanishing at frame " + std::to_string(f));
            std::_Exit(9);
        }
        if (options_.plantCut == f && !reconnecting_) {
            Log("cutting the link at frame " + std::to_string(f));
            BeginReconnect();
        }
        // Frames long past (a device that came back replays them) are not the hands' to play.
        // A window's hands are its person's, or an autopilot the window drives itself.
        if (!windowed_ && pending_.size() <= kCatchingUpFrames &&
            !setup().playerIsBot[std::size_t(seat_)])
            autopilot_.Drive(engine_);
        HostFrame frame = std::move(pending_.front());
        pending_.pop_front();
        for (platform::InputEvent& e : frame.inputs) engine_.input().feedThrough(std::move(e));
        const int before = PhaseOf(engine_);
        engine_.step(platform::FromFrameTicks(frame.ticks));
        // (A hash due while the link is down is not sent: the host compares the others.)
        if (PhaseOf(engine_) != before && net_) {
            NetMessage h;
            h.kind = NetMessage::Kind::Hash;
            h.frame = f;
            h.hash = MatchStateHash(engine_);
            Send(*net_, 0, h);
        }
    }

    // Sends the inputs up to the horizon (a window's hands may already have given some for the
    // frame after it, which wait for the next frame) and the horizon itself.
    void SendInputs(bool always) {
        if (!net_ || reconnecting_) return;
        const long long horizon = session_->Recorder().NextFrame() - 1 + delay_;
        std::size_t ready = 0;
        while (ready < outgoing_.size() && outgoing_[ready].frame <= horizon) ++ready;
        if (!always && horizon == sentHorizon_ && ready == 0) return;
        std::size_t at = 0;
        do {
            NetMessage m;
            m.kind = NetMessage::Kind::Input;
            m.frame = horizon;
            for (; at < ready && m.record.inputs.size() < NetMessage::MAX_INPUTS; ++at)
                m.record.inputs.push_back(outgoing_[at]);
            Send(*net_, 0, m);
        } while (at < ready);
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + std::ptrdiff_t(ready));
        sentHorizon_ = horizon;
        net_->flush();
    }

    void Finish() {
        if (!net_) {
            if (session_) session_->Flush();
            return;
        }
        NetMessage bye;
        bye.kind = NetMessage::Kind::Bye;
        Send(*net_, 0, bye);
        net_->flush();
        net_->poll(50);
        engine_.input().setInterceptor({});
        if (session_) session_->Flush();
        char wait[32];
        std::snprintf(wait, sizeof wait, "%.0f", longestWait_ * 1000.0);
        Log("online: " + std::to_string(session_ ? session_->Recorder().Record().frames() : 0) +
            " frames, longest wait " + wait + " ms, sent " + std::to_string(net_->bytesSent()) +
            " bytes, received " + std::to_string(net_->bytesReceived()) + " bytes");
    }

    // False, with `code_` set, when the match cannot go on.
    bool Handle(const std::vector<platform::NetEvent>& events) {
        for (const platform::NetEvent& e : events) {
            if (e.kind == platform::NetEvent::Kind::Disconnected) {
                if (session_ && !MatchWon(engine_)) {
                    BeginReconnect();
                    return true;
                }
                Log("the host has gone");
                code_ = kExitHostGone;
                return false;
            }
            if (e.kind != platform::NetEvent::Kind::Received) continue;
            std::string error;
            auto m = ParseNetMessage(e.data, error);
            if (!m) {
                Log("the host sent what this game cannot read: " + error);
                code_ = kExitHostGone;
                return false;
            }
            if (!Take(*m)) return false;
        }
        return true;
    }

    // The host went out of reach: from now on each look at the network is a step of coming
    // back (with the seat's token and the frames this device has), never a wait, so a window
    // goes on drawing meanwhile; it gives up after as long as a host waits for a dropped device.
    void BeginReconnect() {
        Log("the host is out of reach; connecting again");
        reconnecting_ = true;
        backBegun_ = Clock::now();
        retryAt_ = backBegun_;
        net_.reset();
    }

    // One step of coming back, waiting at most `waitMs` for the network. False, with `code_`
    // set, when it gave up.
    bool StepReconnect(int waitMs) {
        const Clock::time_point now = Clock::now();
        if (SecondsSince(backBegun_) > options_.dropWait) {
            Log("the host did not answer again; the match ends here");
            code_ = kExitHostGone;
            return false;
        }
        if (!net_) {
            if (now < retryAt_) return true;
            std::string error;
            net_ = platform::enet::Connect(host_, port_, error);
            if (!net_) {
                Log(error);
                code_ = kExitHostGone;
                return false;
            }
            attempt_ = now;
            helloSent_ = false;
        }
        // Not given a seat again in time, or turned away (its old link not yet known to be
        // gone): another attempt in a second.
        const auto again = [this] {
            net_.reset();
            retryAt_ = Clock::now() + std::chrono::seconds(1);
            return true;
        };
        if (!helloSent_) {
            bool connected = false;
            for (const platform::NetEvent& e : net_->poll(waitMs))
                connected = connected || e.kind == platform::NetEvent::Kind::Connected;
            if (!connected) return SecondsSince(attempt_) > kConnectSeconds ? again() : true;
            SayHello(expected_ - 1);
            helloSent_ = true;
            welcomed_ = false;
            attempt_ = now;
            return true;
        }
        for (platform::NetEvent& e : net_->poll(waitMs)) {
            if (e.kind == platform::NetEvent::Kind::Disconnected) return again();
            if (e.kind != platform::NetEvent::Kind::Received) continue;
            std::string why;
            auto m = ParseNetMessage(e.data, why);
            if (!m) continue;
            if (m->kind == NetMessage::Kind::Refuse && !welcomed_) {
                Log("the host refused: " + m->reason);
                return again();
            }
            if (!Take(*m)) return false;
        }
        if (!welcomed_) return SecondsSince(attempt_) > 2 * kConnectSeconds ? again() : true;
        reconnecting_ = false;
        sentHorizon_ = -1;
        Log("back in the match");
        return true;
    }

    bool Take(NetMessage& m) {
        using K = NetMessage::Kind;
        switch (m.kind) {
            case K::Welcome:
                welcomed_ = true;
                token_ = m.token;
                seat_ = m.seat;
                Log("joined for seat " + std::to_string(seat_ + 1) + " (token " + m.token + ")");
                return true;
            case K::Refuse:
                Log("the host refused: " + m.reason);
                if (!start_ && seat_ < 0) {
                    failure_ = OnlineLobby::Failure::Refused;
                    detail_ = m.reason;
                    code_ = 1;
                    return false;
                }
                return true;
            case K::Lobby:
                lobby_ = std::move(m);
                return true;
            case K::Start:
                if (start_) return true;
                start_ = std::move(m);
                return true;
            case K::Frames: {
                // Frames right behind the start wait for the match to be loaded.
                if (!session_ && start_) {
                    early_.push_back(std::move(m));
                    return true;
                }
                if (!session_ || m.frame != expected_) {
                    Log("the host's frames do not follow on");
                    code_ = kExitHostGone;
                    return false;
                }
                std::size_t next = 0;
                for (long long k = 0; k < m.record.frames(); ++k) {
                    HostFrame frame;
                    frame.ticks = m.record.frameTicks[std::size_t(k)];
                    while (next < m.record.inputs.size() &&
                           m.record.inputs[next].frame <= m.frame + k)
                        frame.inputs.push_back(m.record.inputs[next++].event);
                    pending_.push_back(std::move(frame));
                }
                expected_ += m.record.frames();
                return true;
            }
            case K::Desync:
                Log("the match went differently on two devices (frame " + std::to_string(m.frame) +
                    "); it stops here, and this device keeps its record");
                if (session_) session_->Flush();
                code_ = kExitDesync;
                return false;
            case K::Wait:
                away_[std::size_t(m.seat)] = m.state == 1;
                Log(std::string("seat ") + std::to_string(m.seat + 1) +
                    (m.state == 1   ? ": waiting for its device (reconnecting...)"
                     : m.state == 2 ? ": its device is back"
                                    : ": played by the computer"));
                return true;
            case K::Pings:
                pings_ = m.pings;
                return true;
            case K::Bye:
                Log("the host has ended the match");
                if (!start_) failure_ = OnlineLobby::Failure::HostGone;
                code_ = kExitHostGone;
                return false;
            default:
                Log("the host sent a message a host does not send");
                return true;
        }
    }

    platform::Engine& engine_;
    const content::GameContent& content_;
    const Options& options_;
    SessionOptions recording_;
    MatchSession* shared_;
    std::unique_ptr<platform::NetEndpoint> net_;
    std::unique_ptr<MatchSession> ownSession_;
    // The record keeper of the match, once it has started.
    MatchSession* session_ = nullptr;
    std::string host_;
    int port_ = 0;
    std::string joinCode_;
    OnlineLobby::Failure failure_ = OnlineLobby::Failure::None;
    std::string detail_;
    std::optional<NetMessage> lobby_;
    std::optional<NetMessage> start_;
    std::vector<NetMessage> early_;
    Autopilot autopilot_;
    int seat_ = -1;
    std::string token_;
    bool welcomed_ = false;
    // Coming back after the link to the host was lost (BeginReconnect).
    bool reconnecting_ = false;
    bool helloSent_ = false;
    Clock::time_point backBegun_;
    Clock::time_point attempt_;
    Clock::time_point retryAt_;
    int delay_ = 1;
    int code_ = 0;
    long long expected_ = 1;
    long long sentHorizon_ = -1;
    std::deque<HostFrame> pending_;
    std::vector<RecordedInput> outgoing_;
    std::array<int, MAX_PLAYER> pings_{-1, -1, -1, -1};
    std::array<bool, MAX_PLAYER> away_{};
    bool windowed_ = false;
    bool connected_ = false;
    Clock::time_point begun_ = Clock::now();
    double due_ = 0.0;
    Clock::time_point lastFrames_;
    double longestWait_ = 0.0;
};

}  // namespace

// Shows whom the match waits for and the round trips, when they change.
class OnlineNotices {
public:
    void Show(const std::string& waiting, const std::string& pings, const std::string& title) {
        UINotificationBehaviour* box = UINotificationBehaviour::Instance();
        if (!box) return;
        if (box != box_) {
            box_ = box;
            waiting_ = pings_ = "-";
        }
        if (waiting != waiting_) box->ShowWaitForOtherPlayer(waiting_ = waiting);
        if (pings != pings_) box->ShowPing((pings_ = pings).empty() ? "" : title + "\n" + pings);
    }

private:
    UINotificationBehaviour* box_ = nullptr;
    std::string waiting_ = "-";
    std::string pings_ = "-";
};

struct OnlineWindow::Impl {
    Impl(platform::Engine& e, const content::GameContent& c, const Options& o,
         const SessionOptions& r, MatchSession& s, int map)
        : engine(e), content(c), options(o), recording(r), session(s), mapIndex(map) {}
    platform::Engine& engine;
    const content::GameContent& content;
    const Options& options;
    SessionOptions recording;
    MatchSession& session;
    int mapIndex;
    std::unique_ptr<HostRun> host;
    std::unique_ptr<JoinRun> join;
    // The lobby or the match goes on (false once it is over or could not go on).
    bool running = false;
    bool inMatch = false;
    bool askJoin = false;
    Failure failure = Failure::None;
    std::string detail;
    int code = 0;
    OnlineNotices notices;

    void Reset() {
        if (host) host->Leave();
        if (join) join->Leave();
        host.reset();
        join.reset();
        running = inMatch = false;
        failure = Failure::None;
        detail.clear();
    }
};

OnlineWindow::OnlineWindow(platform::Engine& engine, const content::GameContent& content,
                           const Options& options, const SessionOptions& recording,
                           MatchSession& session, int mapIndex)
    : impl_(std::make_unique<Impl>(engine, content, options, recording, session, mapIndex)) {
    impl_->askJoin = !options.joinHost.empty();
    OnlineLobby::Bind(this);
}

OnlineWindow::~OnlineWindow() {
    if (OnlineLobby::Bound() == this) OnlineLobby::Bind(nullptr);
}

void OnlineWindow::Host() {
    Impl& m = *impl_;
    if (m.running) return;
    m.Reset();
    m.host = std::make_unique<HostRun>(m.engine, m.content, m.options, m.recording, m.mapIndex,
                                       &m.session);
    if (!m.host->Open(true)) {
        m.failure = Failure::CannotListen;
        m.detail = m.host->Error();
        m.host.reset();
        return;
    }
    m.running = true;
}

void OnlineWindow::Join(const std::string& address, const std::string& code) {
    Impl& m = *impl_;
    if (m.running) return;
    m.Reset();
    const std::size_t colon = address.rfind(':');
    int port = 0;
    const std::string digits = colon == std::string::npos ? "" : address.substr(colon + 1);
    if (colon == 0 || digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos ||
        (port = std::stoi(digits)) < 1 || port > 65535) {
        m.failure = Failure::BadAddress;
        return;
    }
    m.join = std::make_unique<JoinRun>(m.engine, m.content, m.options, m.recording, &m.session);
    m.running = m.join->Open(true, address.substr(0, colon), port, code);
}

void OnlineWindow::Leave() {
    impl_->Reset();
    impl_->askJoin = false;
}

OnlineLobby::View OnlineWindow::Look() {
    const Impl& m = *impl_;
    if (m.host) return m.host->Look();
    if (m.join) return m.join->Look();
    View v;
    v.failure = m.failure;
    v.state = m.failure == Failure::None ? State::Idle : State::Failed;
    v.detail = m.detail;
    v.askJoin = m.askJoin;
    v.code = m.options.code;
    if (!m.options.joinHost.empty())
        v.address = m.options.joinHost + ":" + std::to_string(m.options.joinPort);
    v.map = m.mapIndex;
    return v;
}

void OnlineWindow::PickMap(int map) {
    if (impl_->host) impl_->host->PickMap(map);
}

void OnlineWindow::PickCharacter(int character) {
    if (impl_->host) impl_->host->PickCharacter(character);
    if (impl_->join) impl_->join->PickCharacter(character);
}

void OnlineWindow::Start() {
    if (impl_->host) impl_->host->AskStart();
}

void OnlineWindow::Step(platform::Engine& engine, double seconds) {
    Impl& m = *impl_;
    if (m.running) {
        m.running = m.host ? m.host->WindowFrame(seconds) : m.join->WindowFrame(seconds);
        m.inMatch = m.inMatch || (engine.scene() && engine.scene()->find("Gameplay Screen"));
        if (!m.running) m.code = m.host ? m.host->Code() : m.join->Code();
        const bool shown = m.running && m.inMatch;
        m.notices.Show(shown ? (m.host ? m.host->WaitingText() : m.join->WaitingText()) : "",
                       shown ? (m.host ? m.host->PingText() : m.join->PingText()) : "",
                       scenes::Tr(m.content, "online.ping"));
        return;
    }
    if (m.host) m.host->Linger();
    // Back from the match's end: the lobby is empty again, for another match.
    if (m.inMatch && engine.scene() && !engine.scene()->find("Gameplay Screen")) {
        m.Reset();
        m.askJoin = false;
    }
    engine.step(seconds);
}

int OnlineWindow::MatchSeat() const {
    const Impl& m = *impl_;
    if (!m.running || !m.inMatch) return -1;
    return m.host ? 0 : m.join->Seat();
}

int OnlineWindow::Code() const {
    return impl_->code;
}

int RunOnlineHost(platform::Engine& engine, const content::GameContent& content,
                  const Options& options, const SessionOptions& recording, int mapIndex) {
    return HostRun(engine, content, options, recording, mapIndex).Run();
}

int RunOnlineJoin(platform::Engine& engine, const content::GameContent& content,
                  const Options& options, SessionOptions recording) {
    return JoinRun(engine, content, options, std::move(recording)).Run();
}

}  // namespace mt::app
