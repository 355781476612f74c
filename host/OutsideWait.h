#pragma once

#include "devkit/WorldAnswers.h"

#include <string>
#include <vector>

// What a fast frame waits for from outside before it runs: the game server's replies, a
// connection under way, the work off the game thread (HTTP, downloads). Against a dev
// world, whose answers the host is told, only the replies that world gives are waited for;
// against a server of one's own every reply the link awaits is.
class OutsideWait {
public:
    // Null: a server of one's own.
    explicit OutsideWait(const WorldAnswers* world = nullptr) : world_(world) {}

    bool knowsTheWorld() const { return world_ != nullptr; }
    // What the frame waits for now, as "the reply to request 10005"; empty when nothing.
    std::string awaited() const;
    // The requests waiting for replies the dev world has none for, lowest first; empty
    // against a server of one's own.
    std::vector<int> unanswered() const;

private:
    const WorldAnswers* world_;
};
