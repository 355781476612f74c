#pragma once

#include <netdb.h>
#include <sys/socket.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

// One name lookup on a thread of its own. A name server can keep it waiting for seconds,
// and whoever asked may stop waiting and be deleted meanwhile: the lookup owns everything
// it touches, and an answer nobody waits for any more is dropped with it.
class HostLookup {
public:
    // getaddrinfo's form, so that a test can stand in for the name server.
    using Resolver = std::function<int(const char* host, const char* service, const addrinfo* hints, addrinfo** found)>;

    struct Address {
        sockaddr_storage storage{};
        socklen_t length = 0;
    };

    // Null when no thread could be started.
    static std::shared_ptr<HostLookup> start(Resolver resolver, const std::string& host, int port);
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    // Turns readable once the answer is in.
    int readyDescriptor() const { return mReady; }
    bool finished() const;
    // The first IPv6 or IPv4 address found, with the port; false with the resolver's
    // code in `error` when there is none (or the answer is not in yet).
    bool address(Address& out, int& error) const;

private:
    HostLookup(std::string host, int port);
    void run(const Resolver& resolver);

    const std::string mHost;
    const int mPort;
    int mReady = -1;
    mutable std::mutex mMutex;
    bool mFinished = false;
    bool mFound = false;
    int mError = 0;
    Address mAddress;
};
