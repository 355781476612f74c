// Arbitrary byte streams, cut into arbitrary chunks, through the receive side of the game
// link: the frame cutter over the client's receive buffer, then for every frame the
// link's pump (decipher, inflate, JSON parse, delivery to a listener that reads it).
//
// Input: byte 0 holds flags (bit 0: the harness enciphers each body first, so that the
// inflater sees the fuzzer's own bytes), byte 1 picks the chunk sizes, the rest is the
// stream.

#include "Communication/ByteBuffer.h"
#include "Communication/FrameCutter.h"
#include "Communication/ICommListener.h"
#include "Communication/SocketClient.h"
#include "Communication/SocketCommunicator.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/GameFrames.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace {

// A key for this harness only; the seed corpus is enciphered under it.
const char* const kFuzzSettings = R"({"socketKey":"0badf00ddeadbeef123456789abcdef0"})";

// Reads every reply the way a controller does.
class ReadingListener : public ICommListener {
public:
    void onRecvMessage(int, const char* json) override {
        Json::Value root;
        if (!reply::parse(json, root)) return;
        reply::toInt(root, "result", 0);
        reply::toString(root, "msg");
        reply::array(reply::object(root, "data"), "itemList");
    }
};

struct Link {
    Link() {
        GameSettings::getInstance()->loadFromText(kFuzzSettings);
        key = GameSettings::getInstance()->socketKey().value();
        link = SocketCommunicator::getInstance();
        link->addListener(&listener);
    }
    engine::LogCapture quiet;  // keeps the link's lines off the fuzzer's output
    GameFrames::Key key{};
    SocketCommunicator* link = nullptr;
    ReadingListener listener;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static Link link;  // one link, its cipher and its inflate buffer for every frame, as in the game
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
            if (!encipherBodies) {
                link.link->receiveFrame(frame);
                continue;
            }
            const std::string body = GameFrames::envelope(
                std::string(frame.getData(), static_cast<size_t>(frame.getBodyLength())), link.key);
            // The header's length field must tell the enciphered body's length.
            const std::string header = GameFrames::header(frame.getCommand(), static_cast<int>(body.size()) + 4);
            link.link->receiveFrame(Message::createReceived(reinterpret_cast<const signed char*>(header.data()),
                                                            body.data(), static_cast<int>(body.size())));
        }
        frames.clear();
        if (outcome == FrameCutter::Outcome::BadLength || outcome == FrameCutter::Outcome::TooLarge) break;
    }
    return 0;
}
