// The network endpoint of the web game: a page has no UDP sockets, so online play (ENet) is the
// desktop game's. Hosting or joining says so, as any endpoint that cannot start does.

#include "platform/enet/EnetNetwork.h"

namespace mt::platform::enet {

namespace {
constexpr const char* kNoUdpInAPage =
    "online play needs the desktop game (a web page cannot use the network this way)";
}

std::unique_ptr<NetEndpoint> Listen(const std::string&, int, int, std::string& error) {
    error = kNoUdpInAPage;
    return nullptr;
}

std::unique_ptr<NetEndpoint> Connect(const std::string&, int, std::string& error) {
    error = kNoUdpInAPage;
    return nullptr;
}

std::vector<std::string> LocalAddresses() {
    return {};
}

}  // namespace mt::platform::enet
