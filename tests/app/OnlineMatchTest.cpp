// Online matches on the loopback address, as separate programs: a host and two devices play a
// whole match with the computer's answers for the people and write the same record and log; a
// device that vanishes comes back with its seat token, or past the drop wait the computer plays
// its seat until it is back; a device whose match goes its own way
// stops every device; and what a hostile device sends is refused while the host serves on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentHash.h"
#include "core/NetMessage.h"
#include "platform/enet/EnetNetwork.h"
#include "tests/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the game, its output and errors in files of the test's folder.
class Game {
public:
    Game(const mt::test::TempDir& dir, const std::string& name, const std::string& args)
        : out_(dir.file(name + ".out")), err_(dir.file(name + ".err")) {
        // exec: the shell becomes the game, so stopping the pid stops the game itself (killing
        // only the shell left a host that never got its match running on after the test).
        const std::string command = "exec " + std::string(MT_GAME_EXE) + " --headless --data " +
                                    MT_TEST_DATA_DIR + " " + args + " >" + out_ + " 2>" + err_;
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~Game() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Its exit code; -1 when it had not ended in `seconds` (it is then stopped).
    int Wait(double seconds = 120) {
        const auto start = Clock::now();
        while (status_ < 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                break;
            }
            if (std::chrono::duration<double>(Clock::now() - start).count() > seconds) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                status_ = 1000;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }
    // Waits until its errors hold a match of `pattern`; the first group, or "" after `seconds`.
    std::string AwaitError(const std::string& pattern, double seconds = 30) const {
        const std::regex re(pattern);
        const auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            std::smatch m;
            const std::string text = Slurp(err_);
            if (std::regex_search(text, m, re)) return m.size() > 1 ? m[1].str() : m[0].str();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }
    std::string Out() const { return Slurp(out_); }
    std::string Errors() const { return Slurp(err_); }

private:
    std::string out_, err_;
    pid_t pid_ = -1;
    int status_ = -1;
};

// A host on a port the system picks, and the port.
std::unique_ptr<Game> Host(const mt::test::TempDir& dir, const std::string& args, int& port) {
    auto host = std::make_unique<Game>(dir, "host", "--host 0 " + args);
    const std::string p = host->AwaitError("hosting on port ([0-9]+)");
    port = p.empty() ? 0 : std::stoi(p);
    return host;
}

std::string Join(int port) {
    return "--join 127.0.0.1:" + std::to_string(port) + " ";
}

TEST(OnlineMatch, ThreeDevicesPlayOneMatchAndWriteOneRecord) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host = Host(dir, "--players 2 --trace --record " + dir.file("host.mtrec"), port);
    ASSERT_GT(port, 0) << host->Errors();
    Game ana(dir, "ana", Join(port) + "--name Ana --trace --record " + dir.file("ana.mtrec"));
    Game budi(dir, "budi", Join(port) + "--name Budi --trace --record " + dir.file("budi.mtrec"));
    ASSERT_EQ(host->Wait(), 0) << host->Errors();
    ASSERT_EQ(ana.Wait(), 0) << ana.Errors();
    ASSERT_EQ(budi.Wait(), 0) << budi.Errors();

    const std::string record = Slurp(dir.file("host.mtrec"));
    EXPECT_NE(record.find("\nfinished "), std::string::npos) << "the match was not won";
    // The seats go to the devices in the order they joined; the others are the computer's.
    EXPECT_TRUE(std::regex_search(record, std::regex("seat [01] \"Ana\" person")))
        << record.substr(0, 400);
    EXPECT_TRUE(std::regex_search(record, std::regex("seat [01] \"Budi\" person")));
    EXPECT_TRUE(std::regex_search(record, std::regex("seat 2 \"CPU 2\" bot")));
    EXPECT_NE(record.find("\ni "), std::string::npos) << "nobody's hands reached the match";
    EXPECT_EQ(Slurp(dir.file("ana.mtrec")), record);
    EXPECT_EQ(Slurp(dir.file("budi.mtrec")), record);
    EXPECT_GT(host->Out().size(), 1000u);
    EXPECT_EQ(ana.Out(), host->Out());
    EXPECT_EQ(budi.Out(), host->Out());
}

TEST(OnlineMatch, AVanishedDeviceComesBackWithItsTokenAndTheMatchEndsAsRecorded) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host =
        Host(dir, "--players 2 --drop-wait 30 --trace --record " + dir.file("host.mtrec"), port);
    ASSERT_GT(port, 0) << host->Errors();
    auto ana = std::make_unique<Game>(dir, "ana", Join(port) + "--name Ana --plant-drop 4000");
    Game budi(dir, "budi", Join(port) + "--name Budi --record " + dir.file("budi.mtrec"));
    const std::string token = ana->AwaitError("token ([0-9a-f]{16})");
    ASSERT_EQ(token.size(), 16u) << ana->Errors();
    ASSERT_EQ(ana->Wait(), 9) << ana->Errors();
    // The others are told whom they wait for.
    EXPECT_FALSE(host->AwaitError("waiting for Ana \\(reconnecting").empty()) << host->Errors();
    EXPECT_FALSE(budi.AwaitError("seat [12]: waiting for its device").empty()) << budi.Errors();
    Game back(dir, "back",
              Join(port) + "--name Ana --token " + token + " --record " + dir.file("back.mtrec"));
    ASSERT_EQ(back.Wait(), 0) << back.Errors();
    ASSERT_EQ(host->Wait(), 0) << host->Errors();
    ASSERT_EQ(budi.Wait(), 0) << budi.Errors();
    const std::string record = Slurp(dir.file("host.mtrec"));
    EXPECT_NE(record.find("\nfinished "), std::string::npos);
    EXPECT_EQ(Slurp(dir.file("back.mtrec")), record);
    EXPECT_EQ(Slurp(dir.file("budi.mtrec")), record);
    // The record, replayed on its own, is the match the host played, to the same winner.
    Game replay(dir, "replay", "--replay " + dir.file("host.mtrec") + " --trace");
    ASSERT_EQ(replay.Wait(), 0) << replay.Errors();
    EXPECT_EQ(replay.Out(), host->Out());
}

// A device away past the host's drop wait: the computer plays its seat from that frame, by a
// seat command in the record; back with its token, the device takes the seat again when a turn
// begins. Every record agrees, and a replay of the host's record is the match it played.
TEST(OnlineMatch, ASeatAwayPastTheDropWaitIsTheComputersUntilItsDeviceIsBack) {
    for (const bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack ? "it comes back" : "it stays away");
        mt::test::TempDir dir("mt-online");
        int port = 0;
        auto host =
            Host(dir, "--players 2 --drop-wait 1 --trace --record " + dir.file("host.mtrec"), port);
        ASSERT_GT(port, 0) << host->Errors();
        auto ana = std::make_unique<Game>(dir, "ana", Join(port) + "--name Ana --plant-drop 3000");
        Game budi(dir, "budi",
                  Join(port) + "--name Budi --trace --record " + dir.file("budi.mtrec"));
        const std::string token = ana->AwaitError("token ([0-9a-f]{16})");
        ASSERT_EQ(token.size(), 16u) << ana->Errors();
        ASSERT_EQ(ana->Wait(), 9) << ana->Errors();
        const std::string seat = host->AwaitError("Ana \\(seat ([1-4])\\) did not come back");
        ASSERT_FALSE(seat.empty()) << host->Errors();
        std::unique_ptr<Game> back;
        if (comesBack)
            back = std::make_unique<Game>(dir, "back",
                                          Join(port) + "--name Ana --token " + token +
                                              " --trace --record " + dir.file("back.mtrec"));
        ASSERT_EQ(host->Wait(), 0) << host->Errors();
        ASSERT_EQ(budi.Wait(), 0) << budi.Errors();
        const std::string record = Slurp(dir.file("host.mtrec"));
        EXPECT_NE(record.find("\nfinished "), std::string::npos);
        EXPECT_EQ(Slurp(dir.file("budi.mtrec")), record);
        // The hand-over and the hand-back are lines of the record, for the seat Ana had.
        const std::string index = std::to_string(std::stoi(seat) - 1);
        const std::regex toComputer("\ni ([0-9]+) cmd 2 " + index + " 1 0 0\n");
        const std::regex toPerson("\ni ([0-9]+) cmd 2 " + index + " 0 0 0\n");
        std::smatch given, taken;
        ASSERT_TRUE(std::regex_search(record, given, toComputer)) << host->Errors();
        EXPECT_GT(std::stoll(given[1]), 3000);
        EXPECT_EQ(std::regex_search(record, taken, toPerson), comesBack) << host->Errors();
        if (comesBack) {
            ASSERT_EQ(back->Wait(), 0) << back->Errors();
            EXPECT_GT(std::stoll(taken[1]), std::stoll(given[1]));
            EXPECT_EQ(Slurp(dir.file("back.mtrec")), record);
            EXPECT_EQ(back->Out(), host->Out());
        }
        EXPECT_NE(host->Out().find("seat " + seat + " is played by the computer"),
                  std::string::npos);
        EXPECT_EQ(budi.Out(), host->Out());
        Game replay(dir, "replay", "--replay " + dir.file("host.mtrec") + " --trace");
        ASSERT_EQ(replay.Wait(), 0) << replay.Errors();
        EXPECT_EQ(replay.Out(), host->Out());
    }
}

// A device whose link is cut comes back by itself, never waiting on the network (a window
// draws on meanwhile): with its token and the frames it has, and the match goes on to one record.
TEST(OnlineMatch, ADeviceWhoseLinkIsCutComesBackByItself) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host = Host(dir, "--players 2 --record " + dir.file("host.mtrec"), port);
    ASSERT_GT(port, 0) << host->Errors();
    Game ana(dir, "ana",
             Join(port) + "--name Ana --plant-cut 2000 --record " + dir.file("ana.mtrec"));
    Game budi(dir, "budi", Join(port) + "--name Budi --record " + dir.file("budi.mtrec"));
    ASSERT_EQ(ana.Wait(), 0) << ana.Errors();
    ASSERT_EQ(budi.Wait(), 0) << budi.Errors();
    ASSERT_EQ(host->Wait(), 0) << host->Errors();
    EXPECT_NE(ana.Errors().find("back in the match"), std::string::npos) << ana.Errors();
    EXPECT_NE(host->Errors().find("Ana is back"), std::string::npos) << host->Errors();
    const std::string record = Slurp(dir.file("host.mtrec"));
    EXPECT_NE(record.find("\nfinished "), std::string::npos);
    EXPECT_EQ(Slurp(dir.file("ana.mtrec")), record);
    EXPECT_EQ(Slurp(dir.file("budi.mtrec")), record);
}

TEST(OnlineMatch, AMatchThatGoesItsOwnWayStopsEveryDevice) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host = Host(dir, "--players 2 --record " + dir.file("host.mtrec"), port);
    ASSERT_GT(port, 0) << host->Errors();
    Game ana(dir, "ana", Join(port) + "--name Ana --plant-desync 2500");
    Game budi(dir, "budi", Join(port) + "--name Budi --record " + dir.file("budi.mtrec"));
    EXPECT_EQ(host->Wait(), 4) << host->Errors();
    EXPECT_EQ(ana.Wait(), 4) << ana.Errors();
    EXPECT_EQ(budi.Wait(), 4) << budi.Errors();
    EXPECT_NE(host->Errors().find("went differently on Ana's device"), std::string::npos)
        << host->Errors();
    EXPECT_NE(budi.Errors().find("went differently on two devices"), std::string::npos);
    // Both sides keep what they played, for a look at where they parted.
    EXPECT_FALSE(Slurp(dir.file("host.mtrec")).empty());
    EXPECT_FALSE(Slurp(dir.file("budi.mtrec")).empty());
}

// A device of our own on the wire, saying what a hostile device would.
class Wire {
public:
    explicit Wire(int port) {
        std::string error;
        net_ = mt::platform::enet::Connect("127.0.0.1", port, error);
        connected_ = net_ && Until([](const mt::platform::NetEvent& e) {
                         return e.kind == mt::platform::NetEvent::Kind::Connected;
                     });
    }
    bool connected() const { return connected_; }
    void Say(const std::string& bytes) {
        net_->send(0, bytes);
        net_->flush();
    }
    // The host's next answer, read as a message ("" when none came in two seconds).
    std::string Answer() {
        std::string got;
        Until([&got](const mt::platform::NetEvent& e) {
            if (e.kind != mt::platform::NetEvent::Kind::Received) return false;
            got = e.data;
            return true;
        });
        return got;
    }
    // The host let this device go within two seconds.
    bool LetGo() {
        return Until([](const mt::platform::NetEvent& e) {
            return e.kind == mt::platform::NetEvent::Kind::Disconnected;
        });
    }

private:
    // Events come in batches: those after the one looked for wait for the next look.
    template <class Pred>
    bool Until(Pred pred) {
        const auto start = Clock::now();
        while (Clock::now() - start < std::chrono::seconds(2)) {
            if (waiting_.empty()) {
                for (mt::platform::NetEvent& e : net_->poll(10)) waiting_.push_back(std::move(e));
                continue;
            }
            const mt::platform::NetEvent e = std::move(waiting_.front());
            waiting_.erase(waiting_.begin());
            if (pred(e)) return true;
        }
        return false;
    }
    std::unique_ptr<mt::platform::NetEndpoint> net_;
    std::vector<mt::platform::NetEvent> waiting_;
    bool connected_ = false;
};

TEST(OnlineMatch, HostileMessagesAreRefusedAndTheHostServesOn) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host = Host(dir, "--players 1 --code 4711 --record " + dir.file("host.mtrec"), port);
    ASSERT_GT(port, 0) << host->Errors();
    Wire wire(port);
    ASSERT_TRUE(wire.connected());
    // What a device sends before it has a seat, and the word the refusal carries.
    const struct {
        std::string bytes;
        std::string because;
    } cases[] = {
        {"\x16\x03\x01 garbage", "not text"},
        {"mtnet 9 hello", "protocol 9"},
        {"mtnet 2 hello 0.0.1 nothash - 0 - Mallory", "another game version or content"},
        {"mtnet 2 input 100\ni 50 down 640 330", "inputs before the match"},
        {"mtnet 2 frames 1\nf 1000000 10", "a device does not send that"},
        {"mtnet 2 start 6\nmarbletrail-record 1\nbody\n", "set-up"},
        {"mtnet 2 hello " MT_VERSION " x - 0 - Mallory", "another game version or content"},
        {"mtnet 2 hello " MT_VERSION " x 0123456789abcdef 0 - Mallory", "another game"},
        {"mtnet 2 hash 5 5", "a hash before the match"},
        {"mtnet 2 pick 1", "a pick is for a seat in the lobby"},
        {"mtnet 2 lobby 0 1 -1 -1 -1\nMallory\n-\n-\n-", "a device does not send that"},
    };
    for (const auto& c : cases) {
        wire.Say(c.bytes);
        const std::string answer = wire.Answer();
        EXPECT_EQ(answer.rfind("mtnet 2 refuse ", 0), 0u) << c.bytes << " -> " << answer;
        EXPECT_NE(answer.find(c.because), std::string::npos) << c.bytes << " -> " << answer;
        // A hello of another game ends the connection; a new one goes on with the table.
        if (answer.find("another game") != std::string::npos) {
            EXPECT_TRUE(wire.LetGo());
            wire = Wire(port);
            ASSERT_TRUE(wire.connected());
        }
    }
    // A message over the bound never reaches the host's reader: the transport drops it.
    wire.Say(std::string(mt::NetMessage::MAX_BYTES + 10, 'x'));
    // The real device joins and plays; the same seat's token a second time is refused.
    Game ana(dir, "ana", Join(port) + "--name Ana --code 4711 --record " + dir.file("ana.mtrec"));
    const std::string token = ana.AwaitError("token ([0-9a-f]{16})");
    ASSERT_EQ(token.size(), 16u) << ana.Errors();
    Wire twin(port);
    ASSERT_TRUE(twin.connected());
    // The content's hash, as the device's record names it.
    std::smatch hash;
    std::string record;
    const auto start = Clock::now();
    const std::regex contentLine("\ncontent ([0-9a-f]+)\n");
    while (!std::regex_search(record, hash, contentLine) &&
           Clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        record = Slurp(dir.file("ana.mtrec"));
    }
    ASSERT_TRUE(std::regex_search(record, hash, contentLine)) << record;
    twin.Say("mtnet 2 hello " MT_VERSION " " + hash[1].str() + " " + token + " 0 4711 Ana");
    const std::string answer = twin.Answer();
    EXPECT_EQ(answer, "mtnet 2 refuse that seat is already played");
    // A new device without this match's join code is turned away.
    Wire stranger(port);
    ASSERT_TRUE(stranger.connected());
    stranger.Say("mtnet 2 hello " MT_VERSION " " + hash[1].str() + " - 0 1234 Mallory");
    EXPECT_EQ(stranger.Answer(), "mtnet 2 refuse that is not this match's join code");
    EXPECT_TRUE(stranger.LetGo());
    // A device that keeps sending what is refused is let go.
    Wire flood(port);
    ASSERT_TRUE(flood.connected());
    for (int i = 0; i < 400; ++i) flood.Say("mtnet 2 hash 1 1");
    EXPECT_TRUE(flood.LetGo());
    ASSERT_EQ(ana.Wait(), 0) << ana.Errors();
    ASSERT_EQ(host->Wait(), 0) << host->Errors();
    EXPECT_EQ(Slurp(dir.file("ana.mtrec")), Slurp(dir.file("host.mtrec")));
    EXPECT_NE(Slurp(dir.file("host.mtrec")).find("\nfinished "), std::string::npos);
    EXPECT_NE(host->Errors().find("refused a message"), std::string::npos);
}

// Before the start: each device gets a seat in the order it came and the first character no one
// has, may pick one no one else has, and when a device leaves the seats after it move up; every
// device hears the lobby as it changes.
TEST(OnlineMatch, TheLobbySeatsDevicesWithTheCharactersTheyPick) {
    mt::test::TempDir dir("mt-online");
    int port = 0;
    auto host = Host(dir, "--players 3", port);
    ASSERT_GT(port, 0) << host->Errors();
    const std::string hello =
        "mtnet 2 hello " MT_VERSION " " + mt::content::ContentHash(MT_TEST_DATA_DIR) + " - 0 - ";
    // The next message of the host, read.
    auto next = [](Wire& w) {
        std::string error;
        auto m = mt::ParseNetMessage(w.Answer(), error);
        EXPECT_TRUE(m) << error;
        return m.value_or(mt::NetMessage{});
    };
    using K = mt::NetMessage::Kind;
    Wire ana(port), budi(port);
    ASSERT_TRUE(ana.connected() && budi.connected());
    ana.Say(hello + "Ana");
    mt::NetMessage m = next(ana);
    ASSERT_EQ(m.kind, K::Welcome);
    EXPECT_EQ(m.seat, 0);
    m = next(ana);
    ASSERT_EQ(m.kind, K::Lobby);
    EXPECT_EQ(m.record.seats[0], (mt::RecordedSeat{"Ana", false, 0, 0}));
    EXPECT_TRUE(m.record.seats[1].bot);
    budi.Say(hello + "Budi");
    EXPECT_EQ(next(budi).seat, 1);
    m = next(budi);
    EXPECT_EQ(m.record.seats[1], (mt::RecordedSeat{"Budi", false, 1, 0}));
    EXPECT_EQ(next(ana).record.seats[1].name, "Budi");
    ana.Say("mtnet 2 pick 1");
    EXPECT_EQ(ana.Answer(), "mtnet 2 refuse that character is taken");
    ana.Say("mtnet 2 pick 4");
    EXPECT_EQ(next(ana).record.seats[0].characterType, 4);
    EXPECT_EQ(next(budi).record.seats[0].characterType, 4);
    ana.Say("mtnet 2 bye");
    m = next(budi);
    ASSERT_EQ(m.kind, K::Welcome);
    EXPECT_EQ(m.seat, 0);
    m = next(budi);
    ASSERT_EQ(m.kind, K::Lobby);
    EXPECT_EQ(m.record.seats[0], (mt::RecordedSeat{"Budi", false, 1, 0}));
    EXPECT_TRUE(m.record.seats[1].bot);
    EXPECT_NE(host->Errors().find("Ana left the lobby"), std::string::npos) << host->Errors();
}

}  // namespace
