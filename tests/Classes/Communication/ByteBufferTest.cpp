/*
 * Checks the byte buffer, where one position serves both writing and reading. Puts move the
 * position forward, flip() turns the written part into the readable part, and compact() goes back
 * to writing while keeping what was not read. Throughout, an operation that does not fit leaves
 * the position alone and, when reading, gives zero or an empty value.
 */
#include "Communication/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes the bytes from the start up to the position, so it has to be called before flip() moves
// the position back.
std::vector<unsigned char> written(const ByteBuffer& buffer) {
    const auto* start = reinterpret_cast<const unsigned char*>(buffer.getBuffer());
    return std::vector<unsigned char>(start, start + buffer.getPosition());
}

// A buffer of exactly these bytes, ready for reading.
struct Readable {
    // The capacity equals the number of bytes, so there is no slack behind the data for a read
    // that goes too far.
    explicit Readable(const std::vector<unsigned char>& bytes) : buffer(static_cast<int>(bytes.size())) {
        buffer.put(reinterpret_cast<const char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
        buffer.flip();
    }
    ByteBuffer buffer;
};

}  // namespace

TEST(ByteBuffer, IntsAreBigEndianAndShortReadsGiveZeroWithoutMoving) {
    ByteBuffer buffer(8);
    // 258 is 1 times 256 plus 2, hence the last two bytes 01 and 02.
    buffer.putInt(258);
    EXPECT_EQ(written(buffer), (std::vector<unsigned char>{0x00, 0x00, 0x01, 0x02}));
    buffer.flip();
    EXPECT_EQ(buffer.getInt(), 258);

    Readable threeBytes({0x01, 0x02, 0x03});
    ByteBuffer& three = threeBytes.buffer;
    EXPECT_EQ(three.getInt(), 0);
    // A short read returns the same 0 as a stored zero; only the unmoved position tells them
    // apart.
    EXPECT_EQ(three.getPosition(), 0);
}

TEST(ByteBuffer, BytesToIntTakesEachByteUnsigned) {
    const signed char bytes[4] = {-1, -1, -1, -2};
    EXPECT_EQ(ByteBuffer::bytesToInt(bytes), -2);
    // 0x36B2 is 54 times 256 plus 178, which is 14002. Taken as signed, 0xB2 would be -78 and
    // spoil the higher bytes.
    const signed char big[4] = {0x00, 0x00, 0x36, static_cast<signed char>(0xB2)};
    EXPECT_EQ(ByteBuffer::bytesToInt(big), 14002);
    const auto encoded = ByteBuffer::intToByte(-2);
    EXPECT_EQ(ByteBuffer::bytesToInt(encoded.data()), -2);
}

TEST(ByteBuffer, FlipThenCompactKeepsTheUnreadBytesAtTheStart) {
    ByteBuffer buffer(16);
    const char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    buffer.put(data, 0, 10);
    buffer.flip();
    char head[4];
    buffer.get(head, 4);
    buffer.compact();
    // Of ten bytes four were read, so six move to the front. The position stands behind them,
    // where the next put continues, and the limit is back at the full capacity.
    EXPECT_EQ(buffer.getPosition(), 6);
    EXPECT_EQ(buffer.getLimit(), 16);
    EXPECT_EQ(std::memcmp(buffer.getBuffer(), data + 4, 6), 0);
}

TEST(ByteBuffer, WritesAndReadsThatDoNotFitChangeNothing) {
    ByteBuffer buffer(4);
    buffer.put("abc", 0, 3);
    // One byte is free and two are offered: the write is dropped whole, not cut to fit.
    buffer.put("xy", 0, 2);
    EXPECT_EQ(buffer.getPosition(), 3);
    buffer.putInt(7);
    EXPECT_EQ(buffer.getPosition(), 3);

    Readable fiveBytes({1, 2, 3, 4, 5});
    ByteBuffer& five = fiveBytes.buffer;
    char out[8];
    // The filler makes it visible that a failed read zeroes all eight requested bytes, not just
    // the five it could have filled.
    std::memset(out, 'z', sizeof out);
    five.get(out, 0, 8);
    EXPECT_EQ(std::string(out, 8), std::string(8, '\0'));
    EXPECT_EQ(five.getPosition(), 0);
}

TEST(ByteBuffer, TypedValuesRoundTrip) {
    ByteBuffer buffer(128);
    buffer.putByte(-5);
    buffer.putBoolean(true);
    buffer.putShort(-300);
    buffer.putLong(-1234567890123LL);
    buffer.putFloat(1.5f);
    buffer.putUTF("héllo");
    buffer.putUTF(std::string());
    buffer.putArray(std::vector<int>{1, -2, 3});
    buffer.putArray(std::vector<std::string>{"a", "bc"});
    buffer.putArray(std::vector<bool>{true, false});
    buffer.flip();

    EXPECT_EQ(buffer.getByte(), -5);
    EXPECT_TRUE(buffer.getBoolean());
    EXPECT_EQ(buffer.getShort(), -300);
    EXPECT_EQ(buffer.getLong(), -1234567890123LL);
    EXPECT_FLOAT_EQ(buffer.getFloat(), 1.5f);
    EXPECT_EQ(buffer.getUTF(), "héllo");
    EXPECT_EQ(buffer.getUTF(), "");
    std::vector<int> ints;
    EXPECT_TRUE(buffer.getArray(ints));
    EXPECT_EQ(ints, (std::vector<int>{1, -2, 3}));
    std::vector<std::string> texts;
    EXPECT_TRUE(buffer.getArray(texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "bc"}));
    std::vector<bool> flags;
    EXPECT_TRUE(buffer.getArray(flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // Nothing left over shows that the reads together consumed exactly what the writes produced,
    // which requires reading in the order of writing.
    EXPECT_EQ(buffer.remaining(), 0);
}

// Counts and offsets in the bytes are outside input: no read may leave the readable part.
TEST(ByteBuffer, HostileCountsAndOffsetsStayInsideTheData) {
    // The prefix 0x0010 announces 16 bytes but only two follow. The position returns to before the
    // prefix, not behind it.
    Readable utfBytes({0x00, 0x10, 'a', 'b'});
    ByteBuffer& utf = utfBytes.buffer;
    EXPECT_EQ(utf.getUTF(), "");
    EXPECT_EQ(utf.getPosition(), 0);

    Readable hugeArrayBytes({0x7F, 0xFF, 0xFF, 0xFF, 0x01});
    ByteBuffer& hugeArray = hugeArrayBytes.buffer;
    // Filled beforehand to show that a refused array clears the target and leaves no old values in
    // it.
    std::vector<long long> longs{42};
    EXPECT_FALSE(hugeArray.getArray(longs));
    EXPECT_TRUE(longs.empty());
    EXPECT_EQ(hugeArray.getPosition(), 0);

    std::vector<int> negative;
    Readable someBytes({0x00, 0x00, 0x00, 0x01});
    ByteBuffer& some = someBytes.buffer;
    EXPECT_FALSE(some.getArray(negative, -1));

    Readable sixBytes({1, 2, 3, 4, 5, 6});
    ByteBuffer& six = sixBytes.buffer;
    // The argument is an offset: four bytes from offset 2 are 3, 4, 5, 6. From offset 3 only three
    // bytes remain, so the result is 0.
    EXPECT_EQ(six.getLength(2), 0x03040506);
    EXPECT_EQ(six.getLength(3), 0);
    signed char four[4] = {9, 9, 9, 9};
    six.setPosition(4);
    six.getAsBytes(four);
    EXPECT_EQ(four[0], 0);
    EXPECT_EQ(six.getPosition(), 4);

    // A position past the end is cut back to the limit.
    six.setPosition(1000);
    EXPECT_EQ(six.getPosition(), six.getLimit());
}

TEST(ByteBuffer, LinesEndAtALineFeedOrAtTheLimit) {
    ByteBuffer buffer(64);
    buffer.put("one\ntwo", 0, 7);
    buffer.flip();
    // The line feed is consumed but not returned, so the next call starts at "two".
    EXPECT_EQ(buffer.getLine(), "one");
    EXPECT_EQ(buffer.getLine(), "two");
    EXPECT_EQ(buffer.getPosition(), 7);
    EXPECT_EQ(buffer.getLine(), "");
}
