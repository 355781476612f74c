#pragma once

namespace engine {
class Node;
}

// A mail store of its own, for the world's mails taken next.
void freshMailbox();
// The mailbox over the world's mails.
engine::Node* worldMailbox();
