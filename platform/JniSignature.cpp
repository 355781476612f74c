/*
 * Parses a JNI method signature into parameter kinds and a result kind, then tests values against
 * them. Java types are folded into the fewer kinds of JavaValue, so byte, char, short and int all
 * count as Int, and float as Double. The checks are therefore looser than Java's own: class names
 * other than String are not compared.
 */
#include "platform/JniSignature.h"

namespace platform {

namespace {

// Reads one field type at `pos`; `allowVoid` only for the result.
bool readType(const std::string& text, size_t& pos, bool allowVoid, JavaValue::Kind& kind) {
    if (pos >= text.size()) return false;
    const char code = text[pos++];
    switch (code) {
        case 'Z': kind = JavaValue::Kind::Bool; return true;
        case 'B':
        case 'C':
        case 'S':
        case 'I': kind = JavaValue::Kind::Int; return true;
        case 'J': kind = JavaValue::Kind::Long; return true;
        case 'F':
        case 'D': kind = JavaValue::Kind::Double; return true;
        // The kind is set either way, but V is accepted only where the caller allows it, so (V)V
        // fails.
        case 'V': kind = JavaValue::Kind::None; return allowVoid;
        case 'L': {
            const size_t end = text.find(';', pos);
            // Refuses a class name with no closing semicolon and an empty one, as in L; alone.
            if (end == std::string::npos || end == pos) return false;
            kind = text.compare(pos, end - pos, "java/lang/String") == 0 ? JavaValue::Kind::String
                                                                         : JavaValue::Kind::Object;
            pos = end + 1;
            return true;
        }
        case '[': {
            JavaValue::Kind element;
            if (!readType(text, pos, false, element)) return false;
            kind = JavaValue::Kind::Object;
            return true;
        }
        default: return false;
    }
}

}  // namespace

bool JniSignature::parse(const std::string& text, JniSignature& out) {
    // Filled locally and copied out at the end, so a failed parse leaves the caller's object
    // untouched.
    JniSignature signature;
    if (text.empty() || text[0] != '(') return false;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        JavaValue::Kind kind;
        if (!readType(text, pos, false, kind)) return false;
        signature.parameters_.push_back(kind);
    }
    // The text ended before the closing bracket.
    if (pos >= text.size()) return false;
    ++pos;
    // Exactly one result must use up the rest: (ILjava/lang/String;)V gives Int, String and result
    // None, while (I)VV is refused for its trailing letter.
    if (!readType(text, pos, true, signature.result_) || pos != text.size()) return false;
    out = signature;
    return true;
}

bool JniSignature::fits(JavaValue::Kind expected, const JavaValue& value) {
    if (value.kind() == expected) return true;
    // A Java string is an object too.
    if (expected == JavaValue::Kind::Object) return value.isString() || value.isNone();
    // None is a null reference, which fits a String or an Object but no primitive.
    return expected == JavaValue::Kind::String && value.isNone();
}

bool JniSignature::accepts(const std::vector<JavaValue>& args) const {
    if (args.size() != parameters_.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(parameters_[i], args[i])) return false;
    }
    return true;
}

bool JniSignature::answers(const JavaValue& answer) const {
    return result_ == JavaValue::Kind::None ? answer.isNone() : fits(result_, answer);
}

}  // namespace platform
