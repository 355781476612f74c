/*
 * Checks how reply bodies turn into text: the envelope is opened with the cipher, then the zlib or
 * gzip stream inside is inflated. Test bodies are built the opposite way, compressed first and
 * then enveloped with the same key. Each way of failing has its own result, and one decoder serves
 * several replies in a row, so state left over from an earlier reply would show.
 */
#include "Communication/ReplyDecoder.h"

#include "Utils/Crypto/TEACrypt.h"
#include "devkit/GameFrames.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ReplyDecoderTest : public ::testing::Test {
protected:
    // The decoder already exists when the key is set here, so it has to work on this very cipher
    // and see the later change.
    ReplyDecoderTest() {
        unsigned int words[4] = {key[0], key[1], key[2], key[3]};
        cipher.setKey(words);
    }

    // Passes the size explicitly, because a body is binary and may contain zero bytes.
    ReplyDecoder::Result decode(const std::string& body, int command = 10005) {
        return decoder.decode(command, body.data(), static_cast<int>(body.size()));
    }

    std::string enveloped(const std::string& bytes) { return GameFrames::envelope(bytes, key); }

    const GameFrames::Key key{0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u};
    engine::LogCapture logs;
    TEACrypt cipher;
    ReplyDecoder decoder{cipher};
};

}  // namespace

TEST_F(ReplyDecoderTest, ZlibAndGzipBodiesGiveTheirText) {
    const std::string json = R"({"result":1,"msg":"","data":{"itemList":[1,2,3]}})";
    // The decoder is not told which format it gets; it has to recognise it from the stream itself.
    for (BodyCompression compression : {BodyCompression::Zlib, BodyCompression::Gzip}) {
        ASSERT_EQ(decode(enveloped(GameFrames::compress(json, compression))), ReplyDecoder::Result::Text);
        EXPECT_EQ(std::string(decoder.text()), json);
        EXPECT_EQ(decoder.textSize(), json.size());
    }
    // No decrypted bytes stay behind in the shared cipher once a reply is decoded.
    EXPECT_EQ(cipher.getBuffer(), nullptr);
}

TEST_F(ReplyDecoderTest, TextsLargerThanTheFirstBufferGrowItAndSmallerOnesReuseIt) {
    std::string big = "[";
    while (big.size() < 1024 * 1024) big += "{\"id\":12345,\"name\":\"hero\"},";
    // The trailing 0 follows the last comma, so the array of more than one MiB is valid JSON.
    big += "0]";
    ASSERT_EQ(decode(enveloped(GameFrames::compress(big, BodyCompression::Zlib))), ReplyDecoder::Result::Text);
    EXPECT_EQ(std::string(decoder.text(), decoder.textSize()), big);

    ASSERT_EQ(decode(enveloped(GameFrames::compress("{}", BodyCompression::Zlib))), ReplyDecoder::Result::Text);
    // Read as a C string on purpose: without a fresh zero byte after the two characters, the rest
    // of the big text would follow.
    EXPECT_EQ(std::string(decoder.text()), "{}");
}

TEST_F(ReplyDecoderTest, BrokenBodiesFailWithALogLineNamingTheCommand) {
    const std::string stream = GameFrames::compress(R"({"result":1})", BodyCompression::Zlib);
    struct Case {
        const char* name;
        std::string body;
        ReplyDecoder::Result result;
    };
    // The first literal is split because a, b and c are hex digits and would otherwise join the
    // \x03 escape. Cutting 5 bytes removes zlib's four-byte checksum and the last byte of
    // compressed data. A sound stream that inflates to nothing is Empty, not NotInflatable.
    const Case cases[] = {
        {"no envelope",
         std::string("\x03"
                     "abc",
                     4),
         ReplyDecoder::Result::BadEnvelope},
        {"empty body", std::string(), ReplyDecoder::Result::BadEnvelope},
        {"no zlib stream", enveloped("plain text, no stream"), ReplyDecoder::Result::NotInflatable},
        {"cut stream", enveloped(stream.substr(0, stream.size() - 5)), ReplyDecoder::Result::NotInflatable},
        {"nothing inside", enveloped(GameFrames::compress("", BodyCompression::Zlib)), ReplyDecoder::Result::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the line logged for an earlier case would satisfy the check for the next
        // one.
        logs.clear();
        EXPECT_EQ(decode(c.body, 12001), c.result);
        EXPECT_TRUE(logs.contains("command=12001"));
    }
}

TEST_F(ReplyDecoderTest, TextOverTheCapIsAFailedFrame) {
    // A run of spaces compresses to very little, so the cap must be enforced on the inflated size,
    // not on the size received.
    const std::string bomb =
        GameFrames::compress(std::string(ReplyDecoder::kMaxTextSize + 1, ' '), BodyCompression::Zlib);
    EXPECT_EQ(decode(enveloped(bomb)), ReplyDecoder::Result::TooLarge);
    EXPECT_TRUE(logs.contains("inflate past"));

    // The cap is inclusive: exactly kMaxTextSize bytes still decode, and do so right after a
    // refused reply.
    const std::string atCap = GameFrames::compress(std::string(ReplyDecoder::kMaxTextSize, ' '), BodyCompression::Zlib);
    EXPECT_EQ(decode(enveloped(atCap)), ReplyDecoder::Result::Text);
    EXPECT_EQ(decoder.textSize(), ReplyDecoder::kMaxTextSize);
}
