#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The listening half of a loopback HTTP peer: a cpp-httplib server on 127.0.0.1 with
// its accept thread. The owner adds its routes to `server()` before `start`.
class LoopbackHttpListener {
public:
    LoopbackHttpListener();
    ~LoopbackHttpListener();
    LoopbackHttpListener(const LoopbackHttpListener&) = delete;
    LoopbackHttpListener& operator=(const LoopbackHttpListener&) = delete;

    httplib::Server& server() { return *server_; }

    // Binds (port 0: an ephemeral one) and accepts from then on; false when it cannot bind.
    bool start(uint16_t port);
    // Stops accepting and joins the thread; safe to call twice.
    void stop();

    uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::unique_ptr<httplib::Server> server_;
    uint16_t port_ = 0;
    std::thread thread_;
};
