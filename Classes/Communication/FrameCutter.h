#pragma once

#include "Communication/ByteBuffer.h"
#include "Communication/Message.h"

#include <deque>

// Cuts whole frames from the readable bytes of a receive buffer (after `flip`), leaving
// a partial frame unread. A frame is delimited by its length field alone.
class FrameCutter {
public:
    enum class Outcome {
        Drained,    // no more than a header's worth of bytes is left
        Partial,    // a frame has begun and waits for the rest of its bytes
        BadLength,  // a length field below 4: the stream cannot be trusted any further
        TooLarge,   // a frame larger than the buffer could ever hold
    };

    // Appends every whole frame to `frames`; `lengthField` tells the length field of the
    // frame that stopped the cutting, when one did.
    static Outcome cut(ByteBuffer& buffer, std::deque<Message>& frames, int& lengthField);
};
