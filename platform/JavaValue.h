#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace platform {

// One value crossing the native/Java boundary: an argument or an answer. None stands
// for void and for a null reference; objects are opaque ids the Java side hands out.
class JavaValue {
public:
    enum class Kind { None, String, Int, Bool, Long, Double, Object };

    JavaValue() = default;
    JavaValue(const char* text);  // null is a null string
    JavaValue(std::string text);
    JavaValue(int value);
    JavaValue(bool value);
    JavaValue(double value);
    static JavaValue ofLong(int64_t value);
    static JavaValue object(int64_t id);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isString() const { return kind_ == Kind::String; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isLong() const { return kind_ == Kind::Long; }
    bool isDouble() const { return kind_ == Kind::Double; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Each gives its kind's value, or "", 0, false for any other kind.
    const std::string& asString() const;
    int asInt() const;
    bool asBool() const;
    int64_t asLong() const;
    double asDouble() const;
    int64_t objectId() const;

    bool operator==(const JavaValue& other) const;
    bool operator!=(const JavaValue& other) const { return !(*this == other); }

    static const char* kindName(Kind kind);

private:
    Kind kind_ = Kind::None;
    std::string text_;
    int64_t integer_ = 0;  // int, bool, long and object id
    double real_ = 0.0;
};

std::ostream& operator<<(std::ostream& out, const JavaValue& value);

}  // namespace platform
