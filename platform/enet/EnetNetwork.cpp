/*
 * Wraps an ENet host as a NetEndpoint, so callers deal in small integer peer numbers and never see
 * ENet's pointers. Listen and Connect each start ENet, create a host and hand both over to an
 * EnetEndpoint, whose destructor shuts them down again. Traffic moves when poll services the host:
 * it turns ENet's events into NetEvents and keeps the peer map up to date, while send only queues
 * until the next poll or flush. LocalAddresses stands apart and asks the system for its IPv4
 * interfaces.
 */
#include "platform/enet/EnetNetwork.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdint>
#include <map>

namespace mt::platform::enet {

namespace {

// One channel: every message of the game is reliable and in order.
constexpr std::size_t kChannels = 1;
// A peer that stops answering is given up after this long (ENet's own timeout).
constexpr enet_uint32 kGiveUpMs = 8000;

// Owns the host and one enet_initialize call. The peers in the map belong to the host, so their
// pointers must not be used after it is destroyed.
class EnetEndpoint final : public NetEndpoint {
public:
    explicit EnetEndpoint(ENetHost* host) : host_(host) {
        host_->maximumPacketSize = kMaxPacketBytes;
        // What one peer may have waiting unread: a few full messages, no more.
        host_->maximumWaitingData = 8 * kMaxPacketBytes;
    }
    ~EnetEndpoint() override {
        // Peers are told while the host still exists; destroying it frees them, and ENet itself is
        // shut down last.
        for (auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
        enet_host_flush(host_);
        enet_host_destroy(host_);
        enet_deinitialize();
    }
    EnetEndpoint(const EnetEndpoint&) = delete;
    EnetEndpoint& operator=(const EnetEndpoint&) = delete;

    // The peer being connected to, numbered 0 before its handshake is done.
    void expect(ENetPeer* peer) { Adopt(peer); }

    std::vector<NetEvent> poll(int timeoutMs, std::size_t maxEvents) override {
        std::vector<NetEvent> events;
        ENetEvent e;
        enet_uint32 wait = timeoutMs > 0 ? enet_uint32(timeoutMs) : 0;
        // The limit is tested before ENet is asked, so an event beyond maxEvents stays queued for
        // the next poll instead of being taken and lost. An error from ENet ends the loop like an
        // empty queue.
        while (events.size() < maxEvents && enet_host_service(host_, &e, wait) > 0) {
            wait = 0;  // only the first wait blocks; the rest takes what has come
            NetEvent out;
            switch (e.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    out.kind = NetEvent::Kind::Connected;
                    out.peer = Adopt(e.peer);
                    // A limit of 0 keeps ENet's default; the other two bound the wait for an
                    // unanswered reliable packet to between 4000 and 8000 ms.
                    enet_peer_timeout(e.peer, 0, kGiveUpMs / 2, kGiveUpMs);
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    out.kind = NetEvent::Kind::Received;
                    out.peer = IdOf(e.peer);
                    out.data.assign(reinterpret_cast<const char*>(e.packet->data),
                                    e.packet->dataLength);
                    received_ += e.packet->dataLength;
                    // A received packet belongs to the receiver, so it is freed once its bytes are
                    // copied.
                    enet_packet_destroy(e.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    out.kind = NetEvent::Kind::Disconnected;
                    out.peer = IdOf(e.peer);
                    peers_.erase(out.peer);
                    // ENet reuses peer slots. A number left here would make Adopt return the old
                    // id for a new connection without putting it back in the map.
                    e.peer->data = nullptr;
                    break;
                case ENET_EVENT_TYPE_NONE:
                    continue;
            }
            if (out.peer >= 0) events.push_back(std::move(out));
        }
        return events;
    }

    bool send(int peer, std::string_view data) override {
        auto it = peers_.find(peer);
        if (it == peers_.end() || data.size() > kMaxPacketBytes) return false;
        ENetPacket* packet =
            enet_packet_create(data.data(), data.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet) return false;
        if (enet_peer_send(it->second, 0, packet) != 0) {
            // ENet takes over the packet only when queuing succeeds; after a failure it is still
            // ours to free.
            enet_packet_destroy(packet);
            return false;
        }
        sent_ += data.size();
        return true;
    }

    void flush() override { enet_host_flush(host_); }

    void disconnect(int peer) override {
        auto it = peers_.find(peer);
        // Packets already queued go out first. The entry stays in the map until poll sees the
        // disconnect event.
        if (it != peers_.end()) enet_peer_disconnect_later(it->second, 0);
    }

    int roundTripMs(int peer) const override {
        auto it = peers_.find(peer);
        return it == peers_.end() ? -1 : int(it->second->roundTripTime);
    }

    std::size_t bytesSent() const override { return sent_; }
    std::size_t bytesReceived() const override { return received_; }

    int localPort() const override {
        ENetAddress address{};
        // Asks the socket itself, since a host opened on port 0 only learns its real port from the
        // system.
        if (enet_socket_get_address(host_->socket, &address) != 0) return host_->address.port;
        return address.port;
    }

private:
    // Safe to call twice: a peer that has a number keeps it. An outgoing peer adopted by expect
    // therefore still reports 0 when its connect event arrives.
    int Adopt(ENetPeer* peer) {
        if (peer->data) return IdOf(peer);
        const int id = nextId_++;
        // The number rides on the peer itself, as a value, not an address.
        peer->data =
            reinterpret_cast<void*>(  // NOLINT(performance-no-int-to-ptr): never an address
                static_cast<std::intptr_t>(id + 1));
        peers_[id] = peer;
        return id;
    }
    // Stored numbers are one higher than the id, so that null can mean "none": id 0 is stored as
    // 1, and a null pointer gives -1, which poll drops.
    static int IdOf(const ENetPeer* peer) {
        return peer->data ? int(reinterpret_cast<std::intptr_t>(peer->data)) - 1 : -1;
    }

    ENetHost* host_;
    std::map<int, ENetPeer*> peers_;
    int nextId_ = 0;
    std::size_t sent_ = 0;
    std::size_t received_ = 0;
};

}  // namespace

std::unique_ptr<NetEndpoint> Listen(const std::string& bindAddress, int port, int maxPeers,
                                    std::string& error) {
    if (enet_initialize() != 0) {
        error = "the network could not be started";
        return nullptr;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = enet_uint16(port);
    if (!bindAddress.empty() && enet_address_set_host(&address, bindAddress.c_str()) != 0) {
        enet_deinitialize();
        error = "unknown address '" + bindAddress + "'";
        return nullptr;
    }
    ENetHost* host = enet_host_create(&address, std::size_t(maxPeers), kChannels, 0, 0);
    if (!host) {
        enet_deinitialize();
        error = "port " + std::to_string(port) + " could not be opened (is it in use?)";
        return nullptr;
    }
    return std::make_unique<EnetEndpoint>(host);
}

std::unique_ptr<NetEndpoint> Connect(const std::string& hostName, int port, std::string& error) {
    if (enet_initialize() != 0) {
        error = "the network could not be started";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        enet_deinitialize();
        error = "unknown host '" + hostName + "'";
        return nullptr;
    }
    address.port = enet_uint16(port);
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!host) {
        enet_deinitialize();
        error = "the network could not be started";
        return nullptr;
    }
    // From here the endpoint's destructor frees the host and shuts ENet down, so the failure below
    // needs no cleanup of its own.
    auto endpoint = std::make_unique<EnetEndpoint>(host);
    ENetPeer* peer = enet_host_connect(host, &address, kChannels, 0);
    if (!peer) {
        error = "could not connect to " + hostName + ":" + std::to_string(port);
        return nullptr;
    }
    endpoint->expect(peer);
    return endpoint;
}

std::vector<std::string> LocalAddresses() {
    std::vector<std::string> out;
    std::vector<std::string> loopback;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (const ifaddrs* a = list; a; a = a->ifa_next) {
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
            const bool isLoopback = (ntohl(in->sin_addr.s_addr) >> 24) == 127;
            (isLoopback ? loopback : out).push_back(text);
        }
        freeifaddrs(list);
    }
    // Keeps the result from being empty, even when getifaddrs fails.
    if (loopback.empty()) loopback.push_back("127.0.0.1");
    out.insert(out.end(), loopback.begin(), loopback.end());
    return out;
}

}  // namespace mt::platform::enet
