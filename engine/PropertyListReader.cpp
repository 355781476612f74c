/*
 * Reads an XML property list into a ValueMap with a recursive-descent parser that goes through the
 * text once. Each parsing step either succeeds and leaves the position just past what it read, or
 * records an error and returns false, which its callers pass straight up. The root step unwraps an
 * optional plist element, then values are chosen by tag name, with dicts and arrays coming back
 * for their contents one level deeper. The caller's map is filled only after the whole text has
 * been accepted, and is empty after a failure.
 */
#include "engine/PropertyListReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// What startTag() learned about an element. When it is self-closing, no end tag follows and none
// may be looked for.
struct Tag {
    std::string name;
    bool selfClosing = false;
};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':' || c == '.';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Holds the text by reference, so the text must outlive the parser. Position and error are not
// reset, so one parser serves one call of root().
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    bool root(ValueMap& out) {
        skipMisc();
        Tag tag;
        Value value;
        if (!startTag(tag)) return false;
        // The wrapper is optional: a bare dict is accepted as the root too. Either way the root
        // value has depth 1.
        if (tag.name == "plist") {
            if (tag.selfClosing) return fail("empty plist");
            Tag inner;
            skipMisc();
            if (!startTag(inner) || !valueOf(inner, 1, value)) return false;
            skipMisc();
            if (!endTag("plist")) return false;
        } else if (!valueOf(tag, 1, value)) {
            return false;
        }
        skipMisc();
        // skipMisc() returns nothing, so an unterminated comment after the root shows only in the
        // error. The position is then at the end of the text, and the check below alone would let
        // it pass.
        if (!error_.empty()) return false;
        if (pos_ != text_.size()) return fail("text after the root element");
        if (value.getType() != Value::Type::MAP) return fail("root is not a dict");
        out = value.asValueMap();
        return true;
    }

    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& why) {
        // The first error is kept, as it lies nearest the cause; failures that follow from it
        // while the calls unwind do not replace it.
        if (error_.empty()) error_ = why;
        return false;
    }

    // The position never passes the end of the text, which compare() would answer with an
    // exception. A remainder shorter than the prefix just compares unequal.
    bool startsWith(const char* prefix) const { return text_.compare(pos_, std::strlen(prefix), prefix) == 0; }

    bool skipPast(const char* terminator) {
        const size_t found = text_.find(terminator, pos_);
        if (found == std::string::npos) {
            pos_ = text_.size();
            return fail(std::string("unterminated, expected ") + terminator);
        }
        pos_ = found + std::strlen(terminator);
        return true;
    }

    // Blanks, comments, the XML declaration and the DOCTYPE line carry nothing.
    void skipMisc() {
        // Goes round again after each piece, since they may follow one another in any order, and
        // stops when a pass skips nothing or fails.
        for (;;) {
            while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
            bool skipped = false;
            if (startsWith("<!--")) {
                skipped = skipPast("-->");
            } else if (startsWith("<?")) {
                skipped = skipPast("?>");
            } else if (startsWith("<!DOCTYPE")) {
                skipped = skipDoctype();
            }
            if (!skipped) return;
        }
    }

    // Declarations in square brackets may contain '>', so only one outside them ends the DOCTYPE.
    // In <!DOCTYPE plist [<!ENTITY a "b">]> the first '>' is met with brackets at 1 and passed
    // over; the second, at 0, ends it.
    bool skipDoctype() {
        int brackets = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '[') ++brackets;
            if (c == ']') --brackets;
            if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return fail("unterminated DOCTYPE");
    }

    bool name(std::string& out) {
        const size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        if (pos_ == start) return fail("element without a name");
        out = text_.substr(start, pos_ - start);
        return true;
    }

    bool startTag(Tag& tag) {
        if (pos_ >= text_.size() || text_[pos_] != '<' || startsWith("</")) return fail("expected an element");
        ++pos_;
        if (!name(tag.name)) return false;
        // Attributes (the plist version) are skipped; quoted values may hold '>'.
        char quote = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            // Inside a quoted value only the same kind of quote counts, so neither '>' nor the
            // other quote ends anything.
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                // The character before is in range, as '<' and a name have been read. The slash
                // must touch the '>': <true/> is self-closing, <true/ > is not.
                tag.selfClosing = text_[pos_ - 1] == '/';
                ++pos_;
                return true;
            }
        }
        return fail("unterminated element <" + tag.name + ">");
    }

    // Blanks before the tag are not skipped here; dicts, arrays and the root call skipMisc()
    // first. Blanks between the name and '>' are accepted.
    bool endTag(const std::string& expected) {
        if (!startsWith("</")) return fail("expected </" + expected + ">");
        pos_ += 2;
        std::string found;
        if (!name(found)) return false;
        if (found != expected) return fail("mismatched end of <" + expected + ">");
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        if (pos_ >= text_.size() || text_[pos_] != '>') return fail("unterminated </" + expected + ">");
        ++pos_;
        return true;
    }

    // Character data up to the element's end tag, with the XML entities decoded.
    bool textUntilEnd(const Tag& tag, std::string& out) {
        out.clear();
        if (tag.selfClosing) return true;
        // The first '<' has to open this element's own end tag; a child element or a comment
        // within the text is an error.
        while (pos_ < text_.size() && text_[pos_] != '<') {
            if (text_[pos_] == '&') {
                if (!entity(out)) return false;
            } else {
                out += text_[pos_++];
            }
        }
        return endTag(tag.name);
    }

    bool entity(std::string& out) {
        const size_t end = text_.find(';', pos_);
        // Counted from the '&', so the body has at most 11 characters. This keeps a stray '&' from
        // pairing with a semicolon far away.
        if (end == std::string::npos || end - pos_ > 12) return fail("unterminated entity");
        const std::string body = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        static const struct {
            const char* name;
            char character;
        } named[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& entry : named) {
            if (body == entry.name) {
                out += entry.character;
                return true;
            }
        }
        if (body.size() < 2 || body[0] != '#') return fail("unknown entity &" + body + ";");
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string digits = body.substr(hex ? 2 : 1);
        const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
        // strtoul() would accept leading blanks, a sign or a further 0x, so the digits are checked
        // before it sees them.
        if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos) {
            return fail("bad character reference &" + body + ";");
        }
        // For &#x41; the digits are 41 in base 16, giving 65, the letter A. A number too large for
        // the type comes back as its maximum and is refused by the range check.
        const unsigned long code = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // Zero is not allowed in XML, 0x10FFFF is the last Unicode code point, and the surrogates
        // D800 to DFFF are not characters by themselves.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return fail("bad character reference &" + body + ";");
        }
        out += ui::TextMetrics::encode(static_cast<char32_t>(code));
        return true;
    }

    static std::string trimmed(const std::string& text) {
        size_t start = 0;
        size_t end = text.size();
        while (start < end && isBlank(text[start])) ++start;
        while (end > start && isBlank(text[end - 1])) --end;
        return text.substr(start, end - start);
    }

    bool integerOf(const std::string& raw, Value& out) {
        const std::string text = trimmed(raw);
        // The index where digits must begin: 1 after a sign, otherwise 0. A lone "+" has size 1
        // and an empty text size 0, so both equal it and are refused.
        const size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
        if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos) {
            return fail("bad integer '" + text + "'");
        }
        // strtoll() sets errno on overflow but does not clear it on success, so a value left by an
        // earlier call would look like a failure.
        errno = 0;
        const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == ERANGE) return fail("integer out of range '" + text + "'");
        out = Value(static_cast<int64_t>(parsed));
        return true;
    }

    bool realOf(const std::string& raw, Value& out) {
        const std::string text = trimmed(raw);
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // strtod() stops at the first character it cannot use, so "1.5x" ends early and is
        // refused. Empty text would meet the end test and needs its own check; isfinite() turns
        // away "inf", "nan" and overflows such as 1e999.
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(parsed)) {
            return fail("bad real '" + text + "'");
        }
        out = Value(parsed);
        return true;
    }

    bool valueOf(const Tag& tag, int depth, Value& out) {
        // Each enclosing dict or array adds one to the depth, so this limit bounds the recursion
        // and with it the stack used.
        if (depth > PropertyListReader::kMaxDepth) return fail("nested too deeply");
        if (tag.name == "dict") return dictOf(tag, depth, out);
        if (tag.name == "array") return arrayOf(tag, depth, out);
        std::string text;
        if (tag.name == "string") {
            if (!textUntilEnd(tag, text)) return false;
            out = Value(std::move(text));
            return true;
        }
        if (tag.name == "integer") return textUntilEnd(tag, text) && integerOf(text, out);
        if (tag.name == "real") return textUntilEnd(tag, text) && realOf(text, out);
        if (tag.name == "true" || tag.name == "false") {
            if (!textUntilEnd(tag, text)) return false;
            // Blanks are tolerated: <true> </true> is accepted, <true>1</true> is not.
            if (!trimmed(text).empty()) return fail("<" + tag.name + "> with content");
            out = Value(tag.name == "true");
            return true;
        }
        return fail("unsupported element <" + tag.name + ">");
    }

    bool dictOf(const Tag& tag, int depth, Value& out) {
        ValueMap map;
        // A self-closing dict skips the loop and gives an empty map; otherwise the loop is left
        // only at the end tag or on an error.
        while (!tag.selfClosing) {
            skipMisc();
            if (startsWith("</")) {
                if (!endTag("dict")) return false;
                break;
            }
            Tag keyTag;
            std::string key;
            // A failure in skipMisc() needs no check of its own: it leaves the position at the end
            // of the text, so this fails as well and the earlier error stays.
            if (!startTag(keyTag)) return false;
            if (keyTag.name != "key") return fail("dict entry without a <key>");
            if (!textUntilEnd(keyTag, key)) return false;
            skipMisc();
            Tag valueTag;
            Value value;
            if (!startTag(valueTag) || !valueOf(valueTag, depth + 1, value)) return false;
            // A repeated key replaces the value read before it, so the last one wins.
            map[std::move(key)] = std::move(value);
        }
        out = Value(std::move(map));
        return true;
    }

    // Works as dictOf() does, without keys; items keep the order of the text, and their types may
    // differ.
    bool arrayOf(const Tag& tag, int depth, Value& out) {
        ValueVector items;
        while (!tag.selfClosing) {
            skipMisc();
            if (startsWith("</")) {
                if (!endTag("array")) return false;
                break;
            }
            Tag itemTag;
            Value item;
            if (!startTag(itemTag) || !valueOf(itemTag, depth + 1, item)) return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }

    const std::string& text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

bool PropertyListReader::readDictionary(const std::string& text, ValueMap& out, std::string& error) {
    out.clear();
    Parser parser(text);
    if (parser.root(out)) {
        error.clear();
        return true;
    }
    // Gives the caller an empty map on failure, whatever stage the parser had reached.
    out.clear();
    error = parser.error();
    return false;
}

}  // namespace engine
