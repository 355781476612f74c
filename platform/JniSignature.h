#pragma once

#include "platform/JavaValue.h"

#include <string>
#include <vector>

namespace platform {

// A JNI method signature such as "(Ljava/lang/String;I)V" read as the value kinds it
// takes and answers: byte, char, short and int are Int, float and double are Double,
// java/lang/String is String, every other class or array is Object, void is None.
class JniSignature {
public:
    // False when the text is not a method signature.
    static bool parse(const std::string& text, JniSignature& out);

    const std::vector<JavaValue::Kind>& parameters() const { return parameters_; }
    JavaValue::Kind result() const { return result_; }

    // Whether `args` fit the parameters; None fits a String or Object (a null
    // reference) and a String fits an Object.
    bool accepts(const std::vector<JavaValue>& args) const;
    // Whether `answer` fits the result, by the same rule; void takes only None.
    bool answers(const JavaValue& answer) const;

private:
    static bool fits(JavaValue::Kind expected, const JavaValue& value);

    std::vector<JavaValue::Kind> parameters_;
    JavaValue::Kind result_ = JavaValue::Kind::None;
};

}  // namespace platform
