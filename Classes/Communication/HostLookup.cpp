#include "Communication/HostLookup.h"

#include <netinet/in.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// The address as found (the port is in it: the lookup is asked for the port as its
// service); false for families the link does not speak.
bool takeAddress(const addrinfo& entry, HostLookup::Address& out) {
    const bool spoken = (entry.ai_family == AF_INET6 && entry.ai_addrlen >= sizeof(sockaddr_in6)) ||
                        (entry.ai_family == AF_INET && entry.ai_addrlen >= sizeof(sockaddr_in));
    if (!spoken || entry.ai_addr == nullptr || entry.ai_addrlen > sizeof out.storage) return false;
    std::memcpy(&out.storage, entry.ai_addr, entry.ai_addrlen);
    out.length = entry.ai_addrlen;
    return true;
}

}  // namespace

HostLookup::HostLookup(std::string host, int port) : mHost(std::move(host)), mPort(port) {
    mReady = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

HostLookup::~HostLookup() {
    if (mReady != -1) ::close(mReady);
}

std::shared_ptr<HostLookup> HostLookup::start(Resolver resolver, const std::string& host, int port) {
    std::shared_ptr<HostLookup> lookup(new HostLookup(host, port));
    if (lookup->mReady == -1 || !resolver) return nullptr;
    try {
        // The thread holds its own share: the lookup lives until the resolver returns.
        std::thread([lookup, resolver = std::move(resolver)] { lookup->run(resolver); }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return lookup;
}

void HostLookup::run(const Resolver& resolver) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int error = resolver(mHost.c_str(), std::to_string(mPort).c_str(), &hints, &found);
    Address address;
    bool taken = false;
    for (const addrinfo* entry = found; error == 0 && entry && !taken; entry = entry->ai_next) {
        taken = takeAddress(*entry, address);
    }
    if (found) ::freeaddrinfo(found);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mFinished = true;
        mFound = taken;
        mError = error;
        mAddress = address;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(mReady, &one, sizeof one);
}

bool HostLookup::finished() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFinished;
}

bool HostLookup::address(Address& out, int& error) const {
    std::lock_guard<std::mutex> lock(mMutex);
    error = mError;
    if (!mFound) return false;
    out = mAddress;
    return true;
}
