#include "Communication/Message.h"

#include "Communication/ByteBuffer.h"

#include <climits>
#include <cstring>

namespace {

const signed char kSignature[5] = {0x4E, 0x25, 0x26, 0x30, 0x09};

}  // namespace

Message Message::createMessage(const char* body, unsigned int length, int command) {
    if (length > 0 && !body) return Message();
    return createMessage(length, command, [&](char* out) { std::memcpy(out, body, length); });
}

Message Message::withHeader(unsigned int length, int command) {
    Message message;
    // The length field is a signed 32-bit count; nothing that large is ever sent.
    if (length > static_cast<unsigned int>(INT_MAX - kHeaderSize)) return message;
    std::memcpy(message.mHeader.data(), kSignature, sizeof kSignature);
    const auto lengthField = ByteBuffer::intToByte(static_cast<int>(length) + 4);
    const auto commandField = ByteBuffer::intToByte(command);
    std::memcpy(message.mHeader.data() + kLengthOffset, lengthField.data(), 4);
    std::memcpy(message.mHeader.data() + kCommandOffset, commandField.data(), 4);
    message.mData.resize(kHeaderSize + static_cast<size_t>(length));
    std::memcpy(message.mData.data(), message.mHeader.data(), kHeaderSize);
    return message;
}

Message Message::createReceived(const signed char* header, const char* body, int bodyLength) {
    Message message;
    if (!header || bodyLength < 0 || (bodyLength > 0 && !body)) return message;
    std::memcpy(message.mHeader.data(), header, kHeaderSize);
    message.mData.assign(static_cast<size_t>(bodyLength) + 1, '\0');
    if (bodyLength > 0) std::memcpy(message.mData.data(), body, static_cast<size_t>(bodyLength));
    return message;
}

int Message::datalength() const { return getBodyLength() + kHeaderSize; }

int Message::getCommand() const { return ByteBuffer::bytesToInt(mHeader.data() + kCommandOffset); }

int Message::getBodyLength() const { return ByteBuffer::bytesToInt(mHeader.data() + kLengthOffset) - 4; }

Message Message::clone() const {
    // The data is copied at its own size, so cloning a received frame stays in bounds too.
    Message copy;
    copy.mHeader = mHeader;
    copy.mData = mData;
    return copy;
}
