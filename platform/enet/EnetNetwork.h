#pragma once
// The network endpoint on ENet (UDP with reliable, ordered delivery of its own). Only the app
// (and tests) use it; nothing above the engine layer sees ENet.

#include <memory>
#include <string>
#include <vector>

#include "platform/Network.h"

namespace mt::platform::enet {

// The largest message either side takes; longer ones are dropped by the transport itself.
inline constexpr std::size_t kMaxPacketBytes = std::size_t{64} * 1024;

// Listens on `port` of `bindAddress` (empty: every address; port 0: one the system picks) for
// at most `maxPeers` connections. Null with `error` set when it cannot.
std::unique_ptr<NetEndpoint> Listen(const std::string& bindAddress, int port, int maxPeers,
                                    std::string& error);
// Starts connecting to `host`:`port`; its Connected event (peer 0) comes from a later poll, or
// a Disconnected one when the host does not answer. Null with `error` when the name is unknown.
std::unique_ptr<NetEndpoint> Connect(const std::string& host, int port, std::string& error);
// This machine's IPv4 addresses others on its networks may reach it at (the loopback address
// last, or alone when there is no other).
std::vector<std::string> LocalAddresses();

}  // namespace mt::platform::enet
