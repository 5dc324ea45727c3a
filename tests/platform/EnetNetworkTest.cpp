// The ENet endpoint on the loopback address: a host and a device find each other, messages
// arrive whole and in order, a message over the bound is not sent, a leaving device is seen,
// and a port in use is said.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/enet/EnetNetwork.h"

namespace mt::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Polls both ends until `done` or two seconds have passed.
template <class Done>
void PollBoth(NetEndpoint& a, NetEndpoint& b, std::vector<NetEvent>& atA,
              std::vector<NetEvent>& atB, Done done) {
    const auto start = Clock::now();
    while (!done() && Clock::now() - start < std::chrono::seconds(2)) {
        for (NetEvent& e : a.poll(5)) atA.push_back(std::move(e));
        for (NetEvent& e : b.poll(5)) atB.push_back(std::move(e));
    }
}

TEST(EnetNetwork, LoopbackMessagesArriveWholeAndInOrder) {
    std::string error;
    auto host = enet::Listen("127.0.0.1", 0, 4, error);
    ASSERT_TRUE(host) << error;
    ASSERT_GT(host->localPort(), 0);
    auto device = enet::Connect("127.0.0.1", host->localPort(), error);
    ASSERT_TRUE(device) << error;
    std::vector<NetEvent> atHost, atDevice;
    auto connected = [&] { return !atHost.empty() && !atDevice.empty(); };
    PollBoth(*host, *device, atHost, atDevice, connected);
    ASSERT_TRUE(connected());
    EXPECT_EQ(atDevice[0].kind, NetEvent::Kind::Connected);
    EXPECT_EQ(atDevice[0].peer, 0);
    ASSERT_EQ(atHost[0].kind, NetEvent::Kind::Connected);
    const int peer = atHost[0].peer;

    const std::string big(20000, 'm');
    ASSERT_TRUE(device->send(0, "first"));
    ASSERT_TRUE(device->send(0, big));
    ASSERT_TRUE(device->send(0, std::string("third\0with a zero", 17)));
    EXPECT_FALSE(device->send(0, std::string(enet::kMaxPacketBytes + 1, 'x')));
    EXPECT_FALSE(device->send(7, "nobody"));
    atHost.clear();
    PollBoth(*host, *device, atHost, atDevice, [&] { return atHost.size() >= 3; });
    ASSERT_EQ(atHost.size(), 3u);
    EXPECT_EQ(atHost[0].data, "first");
    EXPECT_EQ(atHost[1].data, big);
    EXPECT_EQ(atHost[2].data, std::string("third\0with a zero", 17));
    for (const NetEvent& e : atHost) EXPECT_EQ(e.peer, peer);
    EXPECT_GE(host->bytesReceived(), big.size());

    device->disconnect(0);
    atHost.clear();
    PollBoth(*host, *device, atHost, atDevice, [&] { return !atHost.empty(); });
    ASSERT_EQ(atHost.size(), 1u);
    EXPECT_EQ(atHost[0].kind, NetEvent::Kind::Disconnected);
    EXPECT_EQ(atHost[0].peer, peer);
    EXPECT_FALSE(host->send(peer, "gone"));
}

TEST(EnetNetwork, ABusyPortIsSaid) {
    std::string error;
    auto first = enet::Listen("127.0.0.1", 0, 1, error);
    ASSERT_TRUE(first) << error;
    error.clear();
    EXPECT_FALSE(enet::Listen("127.0.0.1", first->localPort(), 1, error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

}  // namespace
}  // namespace mt::platform
