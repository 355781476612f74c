/*
 * Reads a file through a binary stream, with or without a size bound, and joins a named file to
 * another's folder as plain text.
 */
#include "devkit/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::string readWholeFile(const std::string& path, std::string& bytes, size_t most) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return "is a folder, not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    if (most == std::string::npos) {
        std::ostringstream content;
        content << in.rdbuf();
        bytes = content.str();
        return "";
    }
    // One byte past the bound tells a file of that size from a longer one.
    bytes.assign(most + 1, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(most + 1));
    // Cuts the zero padding down to what was read: with `most` 4, a 3-byte file leaves 3 bytes,
    // and a 9-byte one leaves 5 and is refused.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > most) return "goes on past " + std::to_string(most) + " bytes; no input is that long";
    return "";
}

std::string besideFile(const std::string& path, const std::string& named) {
    const size_t slash = path.rfind('/');
    // "a/b.json" naming "c.png" gives "a/c.png"; without a slash in `path` the name is returned as
    // it is.
    const bool relative = !named.empty() && named[0] != '/' && slash != std::string::npos;
    return relative ? path.substr(0, slash + 1) + named : named;
}
