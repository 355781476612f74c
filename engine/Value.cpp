/*
 * Holds one value of a changing kind: type_ says which member counts, and the others keep their
 * defaults or leftovers. The as...() readings switch on type_ and convert, passing text and
 * doubles through the helpers at the top. Containers sit behind pointers, which lets a Value hold
 * Values. A VECTOR or MAP type_ goes with a non-null pointer, which operator== relies on.
 */
#include "engine/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Reads the leading digits only: "12abc" gives 12 and "1e3" gives 1, whereas doubleOfText reads
// 1000 from the latter.
int64_t integerOfText(const std::string& text) {
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int64_t>(parsed);  // strtoll saturates on overflow and gives 0 for non-numbers
}

double doubleOfText(const std::string& text) {
    const double parsed = std::strtod(text.c_str(), nullptr);
    // Text such as "inf" or "nan", or an overflowing "1e999", counts as 0.
    return std::isfinite(parsed) ? parsed : 0.0;
}

int64_t integerOfDouble(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside the int64_t range is undefined. The limit lies slightly inside the
    // range, which ends near 9.223e18, so whatever reaches the cast fits.
    if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string textOfDouble(double value) {
    char buffer[32];
    // Takes the fewest digits, from 15 up, that read back as the same double: 0.1 stays "0.1",
    // while 0.1 + 0.2 needs 17 and gives "0.30000000000000004". NaN equals nothing, so it runs
    // through all three rounds. A whole number has no decimal point: 2.0 gives "2".
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : type_(Type::BOOLEAN), bool_(value) {}
Value::Value(int value) : type_(Type::INTEGER), integer_(value) {}
Value::Value(int64_t value) : type_(Type::INTEGER), integer_(value) {}
Value::Value(double value) : type_(Type::DOUBLE), double_(value) {}
Value::Value(const char* value) : type_(Type::STRING), string_(value ? value : "") {}
Value::Value(std::string value) : type_(Type::STRING), string_(std::move(value)) {}
Value::Value(ValueVector value) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(value))) {}

// Containers are copied in depth, so changing one copy never shows in the other.
Value::Value(const Value& other)
    : type_(other.type_),
      bool_(other.bool_),
      integer_(other.integer_),
      double_(other.double_),
      string_(other.string_),
      vector_(other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr),
      map_(other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr) {}

Value::Value(Value&& other) noexcept
    : type_(other.type_),
      bool_(other.bool_),
      integer_(other.integer_),
      double_(other.double_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
    // The container pointers are null now, so the type must go to NONE as well; a VECTOR without
    // its vector would crash operator==.
    other.type_ = Type::NONE;
}

// The argument is already a separate value, so self-assignment works, and so does assigning an
// element of this value's own container. The swaps leave the old contents in it, to be freed on
// return.
Value& Value::operator=(Value other) noexcept {
    type_ = other.type_;
    bool_ = other.bool_;
    integer_ = other.integer_;
    double_ = other.double_;
    string_.swap(other.string_);
    vector_.swap(other.vector_);
    map_.swap(other.map_);
    return *this;
}

Value::~Value() = default;

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return bool_;
        case Type::INTEGER: return integer_ != 0;
        case Type::DOUBLE: return double_ != 0.0;
        // Only these exact texts are false: "0.0", "False" and "no" all read as true.
        case Type::STRING: return !string_.empty() && string_ != "0" && string_ != "false";
        default: return false;
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::BOOLEAN: return bool_ ? 1 : 0;
        case Type::INTEGER: return integer_;
        case Type::DOUBLE: return integerOfDouble(double_);
        case Type::STRING: return integerOfText(string_);
        default: return 0;
    }
}

int Value::asInt() const {
    // Clamped rather than cut, so text or a double far out of range also ends at the int limit:
    // "3000000000" gives 2147483647.
    const int64_t wide = asInt64();
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return bool_ ? 1.0 : 0.0;
        case Type::INTEGER: return static_cast<double>(integer_);
        case Type::DOUBLE: return double_;
        case Type::STRING: return doubleOfText(string_);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return bool_ ? "true" : "false";
        case Type::INTEGER: return std::to_string(integer_);
        case Type::DOUBLE: return textOfDouble(double_);
        case Type::STRING: return string_;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so the returned reference outlives the call. A reference to a real container lasts
    // only until this value is assigned, moved from or destroyed.
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

bool Value::operator==(const Value& other) const {
    // No conversion between kinds: the integer 1 and the double 1.0 differ. Containers compare
    // element by element through this same operator.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return bool_ == other.bool_;
        case Type::INTEGER: return integer_ == other.integer_;
        case Type::DOUBLE: return double_ == other.double_;
        case Type::STRING: return string_ == other.string_;
        case Type::VECTOR: return *vector_ == *other.vector_;
        case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

}  // namespace engine
