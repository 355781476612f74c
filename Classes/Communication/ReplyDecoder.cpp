/*
 * Decodes one reply at a time: decode() has the cipher open the body, inflateText() expands the
 * result into mText, and grow() enlarges mText when it is full. The inflater is set up once in the
 * constructor and only reset for each reply, so its memory is reused. mTextSize is the write
 * offset while inflating and the text's length afterwards, and grow() uses it to know how much to
 * carry over.
 */
#include "Communication/ReplyDecoder.h"

#include "Utils/Crypto/TEACrypt.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// 15 window bits, plus 32 to accept a zlib or a gzip header alike.
constexpr int kAnyHeaderWindowBits = 15 + 32;

}  // namespace

ReplyDecoder::ReplyDecoder(TEACrypt& cipher) : mCipher(cipher) {
    mStreamReady = inflateInit2(&mStream, kAnyHeaderWindowBits) == Z_OK;
}

ReplyDecoder::~ReplyDecoder() {
    if (mStreamReady) inflateEnd(&mStream);
}

ReplyDecoder::Result ReplyDecoder::decode(int command, const char* body, int length) {
    mTextSize = 0;
    if (!body || length <= 0 || !mCipher.decrypt(body, static_cast<unsigned int>(length))) {
        engine::log("============decode error: command=%d, body=%d bytes is no envelope============", command, length);
        mCipher.clear();
        return Result::BadEnvelope;
    }
    const Result result = inflateText(command, reinterpret_cast<const unsigned char*>(mCipher.getBuffer()),
                                      static_cast<size_t>(mCipher.getBufferSize()));
    // The inflater reads straight from the cipher's buffer, so that buffer may be cleared only
    // once inflateText() has returned.
    mCipher.clear();
    return result;
}

bool ReplyDecoder::grow() {
    // One byte more than the cap leaves room for the terminating zero.
    const size_t limit = kMaxTextSize + 1;
    if (mCapacity >= limit) return false;
    // Starts at 4096 and doubles: twelve doublings reach 16 MiB, the next is cut to 16 MiB + 1,
    // and after that grow() refuses.
    const size_t capacity = std::min(limit, std::max(kInitialCapacity, mCapacity * 2));
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (mTextSize > 0) std::copy(mText.get(), mText.get() + mTextSize, bigger.get());
    mText = std::move(bigger);
    mCapacity = capacity;
    return true;
}

ReplyDecoder::Result ReplyDecoder::inflateText(int command, const unsigned char* data, size_t length) {
    if (!mStreamReady || inflateReset(&mStream) != Z_OK) {
        engine::log("============inflate error: command=%d, no inflater============", command);
        return Result::NotInflatable;
    }
    if (!mText && !grow()) return Result::TooLarge;
    mStream.next_in = const_cast<unsigned char*>(data);
    mStream.avail_in = static_cast<uInt>(length);
    int status = Z_OK;
    for (;;) {
        // Keep one byte free for the terminating zero.
        if (mTextSize + 1 >= mCapacity && !grow()) {
            engine::log(
                "============inflate error: command=%d, compressed=%zu bytes inflate past %zu bytes============",
                command, length, kMaxTextSize);
            mTextSize = 0;
            return Result::TooLarge;
        }
        mStream.next_out = reinterpret_cast<unsigned char*>(mText.get() + mTextSize);
        mStream.avail_out = static_cast<uInt>(mCapacity - 1 - mTextSize);
        status = inflate(&mStream, Z_NO_FLUSH);
        // When the output is full, avail_out is 0 and this gives mCapacity - 1, so the next pass
        // grows the buffer first. The first 4096-byte buffer thus takes 4095 bytes of text.
        mTextSize = mCapacity - 1 - mStream.avail_out;
        if (status == Z_STREAM_END) break;
        if (status == Z_OK) continue;
        // Out of input before the stream ended, or bytes that are no deflate stream.
        if (status != Z_BUF_ERROR || mStream.avail_out > 0) {
            engine::log(
                "============inflate error: command=%d, compressed=%zu bytes, inflated=%zu bytes, zlib=%d============",
                command, length, mTextSize, status);
            mTextSize = 0;
            return Result::NotInflatable;
        }
    }
    mText[mTextSize] = '\0';
    if (mTextSize == 0) {
        engine::log("============inflate error: command=%d, compressed=%zu bytes inflate to nothing============",
                    command, length);
        return Result::Empty;
    }
    return Result::Text;
}
