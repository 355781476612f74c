#pragma once

#include "platform/JniTypes.h"

#include <string>

namespace platform {

// A Java string handed to a native entry point: tests and the host build one and pass
// it where the entry takes a jstring.
class JavaString {
public:
    explicit JavaString(std::string utf8) : utf8_(std::move(utf8)) {}

    const std::string& utf8() const { return utf8_; }
    operator jstring() const { return this; }

    // The text of a string an entry point received; "" for a null string.
    static std::string toUtf8(jstring text) { return text ? text->utf8_ : std::string(); }

private:
    std::string utf8_;
};

}  // namespace platform
