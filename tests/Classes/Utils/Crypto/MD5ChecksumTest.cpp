#include "Utils/Crypto/MD5Checksum.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(MD5Checksum, Rfc1321Suite) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5Checksum::GetMD5OfString(c.text), c.digest);
    }
}

TEST(MD5Checksum, PiecewiseUpdatesMatchOneUpdate) {
    // Pieces that straddle the 64-byte block and the 56-byte padding boundary.
    std::string text(200, '\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 31);
    for (size_t cut : {1u, 55u, 56u, 63u, 64u, 65u, 119u, 128u}) {
        SCOPED_TRACE(cut);
        MD5Checksum digest;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        digest.Update(bytes, static_cast<unsigned int>(cut));
        digest.Update(bytes + cut, static_cast<unsigned int>(text.size() - cut));
        EXPECT_EQ(digest.Final(), MD5Checksum::GetMD5OfString(text));
    }
}

namespace {

// The file at `path` holding `text`, written and closed.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

TEST(MD5Checksum, FilesAroundTheChunkSize) {
    const TempFolder dir("vardel-md5");
    ASSERT_FALSE(dir.path().empty());
    for (size_t size : {0u, 1024u, 1025u, 5000u}) {
        SCOPED_TRACE(size);
        std::string text(size, 'q');
        for (size_t i = 0; i < size; i += 7) text[i] = static_cast<char>(i);
        const std::string path = dir / ("md5-" + std::to_string(size) + ".bin");
        writeFile(path, text);
        EXPECT_EQ(MD5Checksum::GetMD5(path), MD5Checksum::GetMD5OfString(text));
    }
}

// A file of several read blocks (a block is 1 MiB): every block counts, the last one short.
TEST(MD5Checksum, AFileOfSeveralBlocksHashesWhole) {
    const size_t mebibyte = 1u << 20;
    const auto patterned = [](size_t size) {
        std::string text(size, '\0');
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131) >> 3);
        return text;
    };
    const TempFolder dir("vardel-md5");
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir / "md5-blocks.bin";
    for (size_t size : {mebibyte - 1, mebibyte, mebibyte + 1, 3 * mebibyte}) {
        SCOPED_TRACE(size);
        const std::string text = patterned(size);
        writeFile(path, text);
        EXPECT_EQ(MD5Checksum::GetMD5(path), MD5Checksum::GetMD5OfString(text));
    }
    // The digest as any other tool gives it for the same 6 MiB + 7 bytes.
    writeFile(path, patterned(6 * mebibyte + 7));
    EXPECT_EQ(MD5Checksum::GetMD5(path), "06f81680df19597088fc35d4a6300181");
}

TEST(MD5Checksum, MissingFileGivesEmptyText) {
    EXPECT_EQ(MD5Checksum::GetMD5(testing::TempDir() + "no-such-file.bin"), "");
    EXPECT_EQ(MD5Checksum::GetMD5(testing::TempDir()), "");  // a folder does not read
}
