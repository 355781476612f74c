#include "OutsideWait.h"

#include "Communication/SocketCommunicator.h"
#include "engine/GameThread.h"

namespace {

std::string replyTo(int command) { return "the reply to request " + std::to_string(command); }

}  // namespace

std::string OutsideWait::awaited() const {
    const SocketCommunicator::ServerWait wait = SocketCommunicator::getInstance()->serverWait();
    for (int command : wait.requests) {
        if (!world_ || world_->answers(command)) return replyTo(command);
    }
    if (wait.heartbeat && (!world_ || world_->heartbeats)) return "the reply to a heartbeat";
    // A world that refuses some connections greets those it keeps: until the greeting or the
    // close comes, the pump would take the connection for one kept.
    if (wait.unseenConnection && world_ && world_->greetsConnections) return "the greeting of a new connection";
    if (wait.connecting) return "a connection to the game server";
    if (wait.input) return "what the game server sent";
    if (engine::awaitsWorkOffGameThread()) return "the work off the game thread (an HTTP request or a download)";
    return std::string();
}

std::vector<int> OutsideWait::unanswered() const {
    std::vector<int> left;
    if (!world_) return left;
    for (int command : SocketCommunicator::getInstance()->pendingCommands()) {
        if (!world_->answers(command)) left.push_back(command);
    }
    return left;
}
