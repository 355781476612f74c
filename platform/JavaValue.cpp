/*
 * Implements a tagged value whose kind says which storage field counts: text, one integer shared
 * by int, bool, long and object id, or a double. Constructors and the two named makers set the
 * tag, and the getters check it and never convert between kinds. Comparison and printing go by the
 * tag too.
 */
#include "platform/JavaValue.h"

#include <utility>

namespace platform {

// Needed beside the std::string constructor: without it a literal would convert to bool, which C++
// prefers to a user-defined conversion. A null pointer leaves the kind None.
JavaValue::JavaValue(const char* text) {
    if (text == nullptr) return;
    kind_ = Kind::String;
    text_ = text;
}

JavaValue::JavaValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
JavaValue::JavaValue(int value) : kind_(Kind::Int), integer_(value) {}
JavaValue::JavaValue(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
JavaValue::JavaValue(double value) : kind_(Kind::Double), real_(value) {}

// Longs and object ids are both int64_t, so constructors could not tell them apart; named makers
// do.
JavaValue JavaValue::ofLong(int64_t value) {
    JavaValue result;
    result.kind_ = Kind::Long;
    result.integer_ = value;
    return result;
}

JavaValue JavaValue::object(int64_t id) {
    JavaValue result;
    result.kind_ = Kind::Object;
    result.integer_ = id;
    return result;
}

const std::string& JavaValue::asString() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string empty;
    return kind_ == Kind::String ? text_ : empty;
}

// A long is not narrowed: ofLong(5).asInt() gives 0.
int JavaValue::asInt() const { return kind_ == Kind::Int ? static_cast<int>(integer_) : 0; }
bool JavaValue::asBool() const { return kind_ == Kind::Bool && integer_ != 0; }
int64_t JavaValue::asLong() const { return kind_ == Kind::Long ? integer_ : 0; }
double JavaValue::asDouble() const { return kind_ == Kind::Double ? real_ : 0.0; }
int64_t JavaValue::objectId() const { return kind_ == Kind::Object ? integer_ : 0; }

bool JavaValue::operator==(const JavaValue& other) const {
    // The kind counts, so int 1 and bool true differ although both store integer 1.
    return kind_ == other.kind_ && text_ == other.text_ && integer_ == other.integer_ && real_ == other.real_;
}

const char* JavaValue::kindName(Kind kind) {
    switch (kind) {
        case Kind::None: return "none";
        case Kind::String: return "string";
        case Kind::Int: return "int";
        case Kind::Bool: return "bool";
        case Kind::Long: return "long";
        case Kind::Double: return "double";
        case Kind::Object: return "object";
    }
    return "?";
}

// Marks keep kinds apart in messages: long 5 prints as 5L, object 3 as object#3.
std::ostream& operator<<(std::ostream& out, const JavaValue& value) {
    switch (value.kind()) {
        case JavaValue::Kind::None: return out << "none";
        case JavaValue::Kind::String: return out << '"' << value.asString() << '"';
        case JavaValue::Kind::Int: return out << value.asInt();
        case JavaValue::Kind::Bool: return out << (value.asBool() ? "true" : "false");
        case JavaValue::Kind::Long: return out << value.asLong() << 'L';
        case JavaValue::Kind::Double: return out << value.asDouble();
        case JavaValue::Kind::Object: return out << "object#" << value.objectId();
    }
    return out;
}

}  // namespace platform
