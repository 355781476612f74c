#pragma once

#include <array>
#include <vector>

// One game-server frame: 17 header bytes (signature 4E 25 26 30 09, a reserved zero word,
// a big-endian length counting the command field and the body, a big-endian command)
// and the enciphered body. A frame built for sending holds the whole frame in its data;
// a received frame holds only the body, followed by one zero byte. A value type: moving
// it moves its bytes, and its one allocation is its data.
class Message {
public:
    static constexpr int kHeaderSize = 17;
    static constexpr int kLengthOffset = 9;
    static constexpr int kCommandOffset = 13;

    // A frame to send. A body too long for the length field gives an empty message.
    static Message createMessage(const char* body, unsigned int length, int command);
    // The same with the body written in place: `writeBody(char* start)` fills its `length`
    // bytes, so an enciphered body needs no buffer of its own.
    template <class Writer>
    static Message createMessage(unsigned int length, int command, Writer&& writeBody) {
        Message message = withHeader(length, command);
        if (length > 0 && !message.empty()) writeBody(message.mData.data() + kHeaderSize);
        return message;
    }
    // A frame cut from the byte stream: its header as read and its body.
    static Message createReceived(const signed char* header, const char* body, int bodyLength);

    Message() = default;
    Message(Message&&) = default;
    Message& operator=(Message&&) = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    bool empty() const { return mData.empty(); }
    // The whole frame's size on the wire: 17 + body length.
    int datalength() const;
    int getCommand() const;
    int getBodyLength() const;
    const signed char* getHeader() const { return mHeader.data(); }
    const char* getData() const { return mData.data(); }
    int getDataSize() const { return static_cast<int>(mData.size()); }
    Message clone() const;

private:
    // The header and room for the body; empty when the length field cannot hold it.
    static Message withHeader(unsigned int length, int command);

    std::array<signed char, kHeaderSize> mHeader{};
    std::vector<char> mData;
};
