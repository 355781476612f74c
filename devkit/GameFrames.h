#pragma once

#include <array>
#include <cstdint>
#include <string>

// Builds the bytes a game server puts on the wire, good and bad, so that tests, the
// loopback server and the fuzz corpus share one definition of the frame.
enum class BodyCompression { Zlib, Gzip };

enum class HostileFrame {
    Oversize,         // a body of 65,537 bytes, more than the client's receive buffer
    NotInflatable,    // a well-formed envelope around bytes that are no zlib stream
    EmptyInflated,    // a zlib stream of nothing
    NotJson,          // inflates to text that is not JSON
    LengthBelowFour,  // a length field of 2, followed by one byte so the header is looked at
};

class GameFrames {
public:
    using Key = std::array<uint32_t, 4>;
    static constexpr int kHeaderSize = 17;

    // The 17 header bytes with the given length field (normally body length + 4).
    static std::string header(int command, int lengthField);
    static std::string frame(int command, const std::string& body);

    static std::string envelope(const std::string& plain, const Key& key);
    // False when the body is not an envelope this key could have made.
    static bool openEnvelope(const std::string& body, const Key& key, std::string& plain);
    static std::string compress(const std::string& text, BodyCompression compression);

    // A reply or push: the compressed text in the envelope.
    static std::string reply(int command, const std::string& json, const Key& key,
                             BodyCompression compression = BodyCompression::Zlib);
    // A request as the game sends it: the text itself in the envelope.
    static std::string request(int command, const std::string& json, const Key& key);
    static std::string hostile(HostileFrame kind, int command, const Key& key);
};
