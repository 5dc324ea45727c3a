#pragma once
// A network endpoint: messages to and from other programs, reliable and in order, over
// whatever transport the backend has (platform/enet/). A host listens and numbers each program
// that connects; a program that connects has the host as its one peer, number 0.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mt::platform {

// What happened on an endpoint since the last poll.
struct NetEvent {
    enum class Kind { Connected, Received, Disconnected };
    Kind kind = Kind::Received;
    // The endpoint's own number for the other side; never reused while the endpoint lives.
    int peer = -1;
    // The message, for Received.
    std::string data;
};

class NetEndpoint {
public:
    virtual ~NetEndpoint() = default;
    // Sends what is queued and waits up to `timeoutMs` for something to happen; returns what
    // did (at most `maxEvents`), in the order it happened.
    virtual std::vector<NetEvent> poll(int timeoutMs, std::size_t maxEvents = 256) = 0;
    // Queues a message for the peer (reliable, ordered); false when there is no such peer.
    virtual bool send(int peer, std::string_view data) = 0;
    // Sends what is queued now, without waiting.
    virtual void flush() = 0;
    // Ends the connection politely: the peer sees it disconnect.
    virtual void disconnect(int peer) = 0;
    // The last measured round trip to the peer in milliseconds; -1 when unknown.
    virtual int roundTripMs(int peer) const = 0;
    // Bytes sent and received so far, over all peers.
    virtual std::size_t bytesSent() const = 0;
    virtual std::size_t bytesReceived() const = 0;
    // The local port (a host asked to listen on port 0 is given one by the system).
    virtual int localPort() const = 0;
};

}  // namespace mt::platform
