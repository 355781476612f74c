/*
 * Pins the byte layout of the game's message frames and the ownership of their storage. Frames are
 * built from a body and a command, then compared byte by byte or by their sizes. A frame built for
 * sending holds 13 bytes, a four-byte command and the body, while a received one holds just its
 * body and a closing zero byte.
 */
#include "Communication/Message.h"

#include "Utils/Crypto/TEACrypt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Copies the bytes out by size, not up to a zero, since frames contain zero bytes. The copy stays
// valid after the message is gone.
std::vector<unsigned char> bytesOf(const Message& message) {
    const auto* start = reinterpret_cast<const unsigned char*>(message.getData());
    return std::vector<unsigned char>(start, start + message.getDataSize());
}

}  // namespace

TEST(Message, OneByteHeartbeatFrameIsExactOnTheWire) {
    const char body = 0;
    const Message message = Message::createMessage(&body, 1, 1);
    // A body of 1 byte gives 13 + 4 + 1 = 18 bytes in all.
    EXPECT_EQ(bytesOf(message), (std::vector<unsigned char>{0x4E, 0x25, 0x26, 0x30, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x05, 0,
                                                            0, 0, 0x01, 0x00}));
    EXPECT_EQ(message.datalength(), 18);
    EXPECT_EQ(message.getCommand(), 1);
    EXPECT_EQ(message.getBodyLength(), 1);
}

TEST(Message, CommandFieldIsBigEndianTwosComplement) {
    struct Case {
        int command;
        std::vector<unsigned char> field;
    };
    const Case cases[] = {
        {14002, {0x00, 0x00, 0x36, 0xB2}}, {-2, {0xFF, 0xFF, 0xFF, 0xFE}}, {9999, {0, 0, 0x27, 0x0F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const Message message = Message::createMessage("x", 1, c.command);
        const std::vector<unsigned char> bytes = bytesOf(message);
        // The command sits at offsets 13 to 16. For example, 14002 is 0x36B2 and is stored as 00
        // 00 36 B2; the negative case shows that the sign survives reading back.
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 13, bytes.begin() + 17), c.field);
        EXPECT_EQ(message.getCommand(), c.command);
    }
}

TEST(Message, SeventeenByteTextMakesAFortyTwoByteFrame) {
    const std::string json = R"({"userId":123456})";
    ASSERT_EQ(json.size(), 17u);
    unsigned int key[4] = {1, 2, 3, 4};
    TEACrypt tea;
    tea.setKey(key);
    tea.encrypt(json.data(), static_cast<unsigned int>(json.size()));
    ASSERT_EQ(tea.getBufferSize(), 25);
    const Message message =
        Message::createMessage(tea.getBuffer(), static_cast<unsigned int>(tea.getBufferSize()), 11000);
    // The 25 encrypted bytes plus 4 for the command give 29, and the 13 bytes ahead of them make
    // 42.
    EXPECT_EQ(message.getBodyLength() + 4, 29);
    EXPECT_EQ(message.datalength(), 42);
}

TEST(Message, ClonesOwnTheirBytes) {
    auto source = std::make_unique<Message>(Message::createMessage("abc", 3, 7));
    // The source is on the heap so that it can be destroyed while its clone lives on; its bytes
    // are saved first for the comparison.
    const Message copy = source->clone();
    const std::vector<unsigned char> before = bytesOf(*source);
    source.reset();
    EXPECT_EQ(bytesOf(copy), before);

    // A received frame holds only its body (and a zero byte); its clone must not read a
    // whole frame's worth from it.
    const Message header = Message::createMessage("hello", 5, 12001);
    const Message received = Message::createReceived(header.getHeader(), "hello", 5);
    const Message receivedCopy = received.clone();
    EXPECT_EQ(std::string(receivedCopy.getData()), "hello");
    // Five characters and the zero byte make 6, where a whole frame with this body would take 22.
    EXPECT_EQ(receivedCopy.getDataSize(), 6);
    EXPECT_EQ(receivedCopy.getCommand(), 12001);
}
