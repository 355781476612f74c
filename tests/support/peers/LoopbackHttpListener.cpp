#include "support/peers/LoopbackHttpListener.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>

LoopbackHttpListener::LoopbackHttpListener() : server_(std::make_unique<httplib::Server>()) {
    // One request per connection keeps the recorded order simple.
    server_->set_keep_alive_max_count(1);
    // The library's default also shares the port with any listener already there, which
    // would split one run's requests between two peers; a port in use must be refused.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

LoopbackHttpListener::~LoopbackHttpListener() { stop(); }

bool LoopbackHttpListener::start(uint16_t port) {
    const int bound =
        port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    port_ = static_cast<uint16_t>(bound);
    // The socket listens once bound, so requests wait in its backlog until this thread accepts.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the listening loop runs would be lost and leave the thread in accept.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void LoopbackHttpListener::stop() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}
