/*
 * Builds wire frames by layering: text is optionally deflated, sealed with TEACrypt under the
 * caller's key, then prefixed with a 17-byte header. reply() uses all three layers, while
 * request() leaves out the compression. The functions keep no state between calls, and
 * openEnvelope() undoes only the cipher layer, so inflating is left to its caller.
 */
#include "devkit/GameFrames.h"

#include "Utils/Crypto/TEACrypt.h"

#include <zlib.h>

#include <stdexcept>

namespace {

// Most significant byte first: 0x01020304 is appended as 01 02 03 04.
void putWord(std::string& out, uint32_t word) {
    out.push_back(static_cast<char>(word >> 24));
    out.push_back(static_cast<char>(word >> 16));
    out.push_back(static_cast<char>(word >> 8));
    out.push_back(static_cast<char>(word));
}

void keyed(TEACrypt& tea, const GameFrames::Key& key) {
    unsigned int words[4] = {key[0], key[1], key[2], key[3]};
    tea.setKey(words);
}

}  // namespace

std::string GameFrames::header(int command, int lengthField) {
    // Five fixed bytes and three words make up kHeaderSize. The length therefore sits at offset 9
    // and the command at 13, where LoopbackGameServer::readConnection() reads them.
    std::string bytes = {0x4E, 0x25, 0x26, 0x30, 0x09};
    putWord(bytes, 0);
    putWord(bytes, static_cast<uint32_t>(lengthField));
    putWord(bytes, static_cast<uint32_t>(command));
    return bytes;
}

std::string GameFrames::frame(int command, const std::string& body) {
    // The length field covers the command word as well as the body: a body of 10 bytes gives 14.
    return header(command, static_cast<int>(body.size()) + 4) + body;
}

std::string GameFrames::envelope(const std::string& plain, const Key& key) {
    TEACrypt tea;
    keyed(tea, key);
    tea.encrypt(plain.data(), static_cast<unsigned int>(plain.size()));
    return std::string(tea.getBuffer(), static_cast<size_t>(tea.getBufferSize()));
}

bool GameFrames::openEnvelope(const std::string& body, const Key& key, std::string& plain) {
    TEACrypt tea;
    keyed(tea, key);
    if (!tea.decrypt(body.data(), static_cast<unsigned int>(body.size()))) return false;
    // Reached only on success, so a failed call leaves `plain` as the caller had it.
    plain.assign(tea.getBuffer() ? tea.getBuffer() : "", static_cast<size_t>(tea.getBufferSize()));
    return true;
}

std::string GameFrames::compress(const std::string& text, BodyCompression compression) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
    const int windowBits = compression == BodyCompression::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // Room for the worst case, so that one deflate() call with Z_FINISH can complete the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked after deflateEnd(), so the stream's memory is released before the throw as well.
    if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

std::string GameFrames::reply(int command, const std::string& json, const Key& key, BodyCompression compression) {
    return frame(command, envelope(compress(json, compression), key));
}

std::string GameFrames::request(int command, const std::string& json, const Key& key) {
    return frame(command, envelope(json, key));
}

std::string GameFrames::hostile(HostileFrame kind, int command, const Key& key) {
    switch (kind) {
        case HostileFrame::Oversize: return frame(command, std::string(65537, 'x'));
        case HostileFrame::NotInflatable: return frame(command, envelope("this is no zlib stream", key));
        case HostileFrame::EmptyInflated: return frame(command, envelope(compress("", BodyCompression::Zlib), key));
        case HostileFrame::NotJson: return reply(command, "<html>not json</html>", key);
        case HostileFrame::LengthBelowFour: return header(command, 2) + "x";
    }
    return std::string();
}
