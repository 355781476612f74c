#pragma once

#include <zlib.h>

#include <cstddef>
#include <memory>

class TEACrypt;

// Turns a reply body into its JSON text: deciphers the envelope with the link's cipher,
// then inflates the zlib or gzip stream into a buffer that starts small, grows as needed
// up to a hard cap and is kept for the next reply. Failures are logged with the command
// and the sizes.
class ReplyDecoder {
public:
    static constexpr size_t kMaxTextSize = 16u * 1024u * 1024u;
    static constexpr size_t kInitialCapacity = 4096;

    enum class Result { Text, BadEnvelope, NotInflatable, Empty, TooLarge };

    explicit ReplyDecoder(TEACrypt& cipher);
    ~ReplyDecoder();
    ReplyDecoder(const ReplyDecoder&) = delete;
    ReplyDecoder& operator=(const ReplyDecoder&) = delete;

    // On Text, `text()` holds the zero-terminated JSON text until the next decode.
    Result decode(int command, const char* body, int length);
    const char* text() const { return mText.get(); }
    size_t textSize() const { return mTextSize; }

private:
    Result inflateText(int command, const unsigned char* data, size_t length);
    bool grow();

    TEACrypt& mCipher;
    z_stream mStream{};
    bool mStreamReady = false;
    std::unique_ptr<char[]> mText;
    size_t mCapacity = 0;
    size_t mTextSize = 0;
};
