#include "Communication/FrameCutter.h"

#include <cstdint>

FrameCutter::Outcome FrameCutter::cut(ByteBuffer& buffer, std::deque<Message>& frames, int& lengthField) {
    // A header alone is never cut, even one whose body is empty: it waits for more bytes.
    while (buffer.remaining() > Message::kHeaderSize) {
        lengthField = buffer.getLength(Message::kLengthOffset);
        if (lengthField < 4) return Outcome::BadLength;
        const int bodyLength = lengthField - 4;
        if (static_cast<int64_t>(bodyLength) + Message::kHeaderSize > buffer.getCapacity()) return Outcome::TooLarge;
        if (buffer.remaining() < Message::kHeaderSize + bodyLength) return Outcome::Partial;

        signed char header[Message::kHeaderSize];
        buffer.get(reinterpret_cast<char*>(header), Message::kHeaderSize);
        frames.push_back(Message::createReceived(header, buffer.getBuffer() + buffer.getPosition(), bodyLength));
        buffer.setPosition(buffer.getPosition() + bodyLength);
    }
    return Outcome::Drained;
}
