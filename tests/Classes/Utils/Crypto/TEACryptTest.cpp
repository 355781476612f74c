#include "Utils/Crypto/TEACrypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

unsigned int kTestKey[4] = {0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u};

std::string envelopeOf(const std::string& plain, int loop = 32) {
    TEACrypt tea;
    tea.setKey(kTestKey);
    tea.setLoop(loop);
    tea.encrypt(plain.data(), static_cast<unsigned int>(plain.size()));
    return std::string(tea.getBuffer(), tea.getBufferSize());
}

std::string patterned(size_t length) {
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i) s[i] = static_cast<char>(i % 3 == 0 ? 0 : 0x30 + i * 7);
    return s;
}

}  // namespace

TEST(TeaBlock, StandardVectorUnderZeroKey) {
    TEACrypt tea;
    unsigned int key[4] = {0, 0, 0, 0};
    unsigned int v[2] = {0, 0};
    tea.encrypt(v, key);
    EXPECT_EQ(v[0], 0x41EA3A0Au);
    EXPECT_EQ(v[1], 0x94BAA940u);
    tea.decrypt(v, key);
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[1], 0u);

    tea.setKey(key);
    char block[8] = {};
    tea.encrypt(block);
    EXPECT_EQ(TEACrypt::charToUint32(block[0], block[1], block[2], block[3]), 0x41EA3A0Au);
    EXPECT_EQ(static_cast<unsigned char>(block[0]), 0x41);
    EXPECT_EQ(static_cast<unsigned char>(block[7]), 0x40);
}

TEST(TeaEnvelope, LengthAndHeader) {
    struct Case {
        size_t plain;
        int envelope;
        uint8_t header;
    };
    const Case cases[] = {{0, 1, 0}, {1, 9, 1}, {7, 9, 7}, {8, 9, 0}, {13, 17, 5}, {16, 17, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const std::string env = envelopeOf(std::string(c.plain, 'x'));
        EXPECT_EQ(static_cast<int>(env.size()), c.envelope);
        EXPECT_EQ(static_cast<uint8_t>(env[0]), c.header);
    }
}

TEST(TeaEnvelope, TailBlockIsZeroPadded) {
    const std::string env = envelopeOf("abcdefgh12345");
    TEACrypt tea;
    tea.setKey(kTestKey);
    char block[8];
    env.copy(block, 8, 9);
    tea.decrypt(block);
    EXPECT_EQ(std::string(block, 8), std::string("12345\0\0\0", 8));
}

TEST(TeaEnvelope, EqualBlocksEncipherEqually) {
    const std::string env = envelopeOf("SAMEBLK!otherxxxSAMEBLK!");
    EXPECT_EQ(env.substr(1, 8), env.substr(17, 8));
    EXPECT_NE(env.substr(1, 8), env.substr(9, 8));
}

TEST(TeaEnvelope, RoundTripsEveryLengthWithZeroBytes) {
    for (int loop : {32, 16}) {
        for (size_t n = 0; n <= 40; ++n) {
            SCOPED_TRACE(n);
            const std::string plain = patterned(n);
            const std::string env = envelopeOf(plain, loop);
            TEACrypt tea;
            tea.setKey(kTestKey);
            tea.setLoop(loop);
            ASSERT_TRUE(tea.decrypt(env.data(), static_cast<unsigned int>(env.size())));
            ASSERT_EQ(tea.getBufferSize(), static_cast<int>(n));
            EXPECT_EQ(std::string(tea.getBuffer(), n), plain);
            EXPECT_EQ(tea.getBuffer()[n], '\0');
        }
    }
}

TEST(TeaEnvelope, EmptyEnvelopeGivesOneZeroByte) {
    TEACrypt tea;
    tea.setKey(kTestKey);
    const char env[1] = {0};
    ASSERT_TRUE(tea.decrypt(env, 1));
    EXPECT_EQ(tea.getBufferSize(), 0);
    ASSERT_NE(tea.getBuffer(), nullptr);
    EXPECT_EQ(tea.getBuffer()[0], '\0');
}

TEST(TeaEnvelope, MalformedInputGivesEmptyResult) {
    const std::string good = envelopeOf("0123456789abc");  // 17 bytes, header 5
    std::string badHeader = good;
    badHeader[0] = 8;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, 12)},
        {"one byte long", good + "x"},
        {"header above 7", badHeader},
        {"header without block", std::string(1, '\x03')},
        {"header 0xff", std::string("\xff", 1) + good.substr(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEACrypt tea;
        tea.setKey(kTestKey);
        tea.encrypt("previous", 8);
        // Copy to an exact-size heap block so a read past it shows under the sanitizer.
        char* exact = new char[c.bytes.size() + 1];
        c.bytes.copy(exact, c.bytes.size());
        EXPECT_FALSE(tea.decrypt(exact, static_cast<unsigned int>(c.bytes.size())));
        delete[] exact;
        EXPECT_EQ(tea.getBuffer(), nullptr);
        EXPECT_EQ(tea.getBufferSize(), 0);
    }
}

TEST(TeaEnvelope, ClearEmptiesBuffer) {
    TEACrypt tea;
    tea.setKey(kTestKey);
    tea.encrypt("abc", 3);
    ASSERT_NE(tea.getBuffer(), nullptr);
    tea.clear();
    EXPECT_EQ(tea.getBuffer(), nullptr);
    EXPECT_EQ(tea.getBufferSize(), 0);
}

// Whole blocks go through the cipher in groups side by side: in an envelope long enough to
// fill some groups and leave a part of one, each block must still be that block enciphered
// alone, and decipher back.
TEST(TeaEnvelope, EveryBlockOfALongEnvelopeIsTheBlockCipherOfItsPlainBlock) {
    for (size_t n : {24, 56, 127, 128, 136, 333}) {
        SCOPED_TRACE(n);
        const std::string plain = patterned(n);
        const std::string env = envelopeOf(plain);
        TEACrypt tea;
        tea.setKey(kTestKey);
        for (size_t p = 0; p + 8 <= n; p += 8) {
            char block[8];
            plain.copy(block, 8, p);
            tea.encrypt(block);
            EXPECT_EQ(std::string(block, 8), env.substr(1 + p, 8)) << "block at " << p;
        }
        ASSERT_TRUE(tea.decrypt(env.data(), static_cast<unsigned int>(env.size())));
        EXPECT_EQ(std::string(tea.getBuffer(), static_cast<size_t>(tea.getBufferSize())), plain);
    }
}
