// Arbitrary byte streams, cut into arbitrary chunks, through the receive side of the game
// link: the frame cutter over the client's receive buffer, then for every frame the
// decipher, the inflate and the JSON parse.
//
// Input: byte 0 holds flags (bit 0: the harness enciphers each body first, so that the
// inflater sees the fuzzer's own bytes), byte 1 picks the chunk sizes, the rest is the
// stream.

#include "Communication/ByteBuffer.h"
#include "Communication/FrameCutter.h"
#include "Communication/ReplyDecoder.h"
#include "Communication/SocketClient.h"
#include "Utils/JsonReader.h"
#include "Utils/TEACrypt.h"
#include "engine/Log.h"
#include "support/GameFrames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace {

// A key for this harness only; the seed corpus is enciphered under it.
const GameFrames::Key kFuzzKey = {0x0BADF00Du, 0xDEADBEEFu, 0x12345678u, 0x9ABCDEF0u};

struct Link {
    Link() {
        unsigned int words[4] = {kFuzzKey[0], kFuzzKey[1], kFuzzKey[2], kFuzzKey[3]};
        cipher.setKey(words);
    }
    engine::LogCapture quiet;  // keeps the failure lines off the fuzzer's output
    TEACrypt cipher;
    ReplyDecoder decoder{cipher};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static Link link;  // one cipher and one inflate buffer for every frame, as in the game
    link.quiet.clear();
    const bool encipherBodies = (data[0] & 1) != 0;
    const unsigned chunkSeed = data[1];
    const char* stream = reinterpret_cast<const char*>(data + 2);
    const size_t length = size - 2;

    ByteBuffer buffer(SocketClient::kBufferSize);
    std::deque<Message> frames;
    size_t offset = 0;
    for (unsigned pass = 1; offset < length; ++pass) {
        const size_t chunk = std::min<size_t>(length - offset, 1 + (chunkSeed * pass * 131u) % 2048u);
        // The client closes the connection when its buffer has no room left.
        if (static_cast<int>(chunk) > buffer.remaining()) break;
        buffer.put(stream + offset, 0, static_cast<int>(chunk));
        offset += chunk;
        buffer.flip();
        int lengthField = 0;
        const FrameCutter::Outcome outcome = FrameCutter::cut(buffer, frames, lengthField);
        buffer.compact();

        for (const Message& frame : frames) {
            std::string body(frame.getData(), static_cast<size_t>(frame.getBodyLength()));
            if (encipherBodies) body = GameFrames::envelope(body, kFuzzKey);
            if (link.decoder.decode(frame.getCommand(), body.data(), static_cast<int>(body.size())) ==
                ReplyDecoder::Result::Text) {
                Json::Value root;
                reply::parse(std::string(link.decoder.text(), link.decoder.textSize()), root);
                reply::toInt(root, "result", 0);
                reply::toString(root, "msg");
            }
        }
        frames.clear();
        if (outcome == FrameCutter::Outcome::BadLength || outcome == FrameCutter::Outcome::TooLarge) break;
    }
    return 0;
}
