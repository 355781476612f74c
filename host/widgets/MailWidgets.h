#pragma once

namespace engine {
class Node;
}

// The mailbox over three sample mails of the store: an unread one with attachments, a read
// one and one whose attachments were taken.
engine::Node* sampleMailbox();
