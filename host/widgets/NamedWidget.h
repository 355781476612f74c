#pragma once

namespace engine {
class Node;
}

// A widget screen the host can open by name, with one line on what it shows.
struct NamedWidget {
    const char* name;
    const char* about;
    engine::Node* (*make)();
};
