#pragma once

namespace engine {
class Node;
}

// The sign-in window's --widget entry, on a sample month of 31 days in every state.
namespace signwidgets {

engine::Node* signIn();

}  // namespace signwidgets
