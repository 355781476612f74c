#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A loosely typed value: what a property list or a JSON message carries. Readers of
// outside data check getType() first; the as...() readings convert between the scalar
// kinds and give 0, false, "" or an empty container for anything else.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value();
    explicit Value(bool value);
    explicit Value(int value);
    explicit Value(int64_t value);
    explicit Value(double value);
    explicit Value(const char* value);
    explicit Value(std::string value);
    explicit Value(ValueVector value);
    explicit Value(ValueMap value);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    // Integers out of the int range are clamped.
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const;
    std::string asString() const;
    // The container itself, or a shared empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    Type type_ = Type::NONE;
    bool bool_ = false;
    int64_t integer_ = 0;
    double double_ = 0.0;
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
