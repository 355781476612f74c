#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

// A bare TCP peer on 127.0.0.1 for the link tests that need one the loopback game server
// can't play: a listener whose accept queue is full, or one that reads nothing for a
// while. Every wait is bounded (10 s), so a connection that never comes fails a test
// rather than hanging it. Header only.
class RawPeer {
public:
    // `configure` sets what must come before listening (window, segment size).
    explicit RawPeer(int backlog, const std::function<void(int)>& configure = {}) {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (mListener < 0) return;
        if (configure) configure(mListener);
        boundWaits(mListener);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof(address);
        if (::bind(mListener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(mListener, backlog) == 0 &&
            ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            mPort = ntohs(address.sin_port);
        }
    }
    ~RawPeer() {
        for (const int socketId : {mAccepted, mFiller, mListener}) {
            if (socketId >= 0) ::close(socketId);
        }
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // 0 when the peer could not listen.
    uint16_t port() const { return mPort; }

    // Connects once to itself: with a backlog of 0 that fills the queue, so the next
    // connection stays in the connecting state until `accept` makes room.
    bool fillQueue() {
        mFiller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = loopback(mPort);
        return mFiller >= 0 && ::connect(mFiller, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }

    // Takes the oldest waiting connection, closing the one taken before.
    bool accept() {
        if (mAccepted >= 0) ::close(mAccepted);
        mAccepted = ::accept(mListener, nullptr, nullptr);
        if (mAccepted >= 0) boundWaits(mAccepted);
        return mAccepted >= 0;
    }

    // The next `count` bytes of the connection taken last; fewer when it ends or stalls.
    std::string read(size_t count) {
        std::string bytes;
        char buffer[65536];
        while (mAccepted >= 0 && bytes.size() < count) {
            const ssize_t got = ::recv(mAccepted, buffer, std::min(sizeof(buffer), count - bytes.size()), 0);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<size_t>(got));
        }
        return bytes;
    }

private:
    static sockaddr_in loopback(uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }
    static void boundWaits(int socketId) {
        const timeval wait{10, 0};
        ::setsockopt(socketId, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    }

    int mListener = -1;
    int mFiller = -1;
    int mAccepted = -1;
    uint16_t mPort = 0;
};
