#pragma once

#include "engine/Node.h"
#include "engine/TypeName.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <utility>

// Finding what a test works on. A node the test needs and cannot find fails the test at the
// line that asked for it, under the traces then in force (a table's case), and ends it by a
// throw GoogleTest takes as reported: the program's other tests run, where a null used a
// line later would end them all. `eachCase` ends only the case and goes on with the next.
// A test that checks absence says so with the "OrNull" forms.
namespace support {

// Made only to be thrown: making it records the failure at the given line (by default the
// line that makes it), so no throw of it goes unreported.
class MissingNode : public testing::AssertionException {
public:
    explicit MissingNode(const std::string& what, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : testing::AssertionException(reported(what, file, line)) {}

private:
    static testing::TestPartResult reported(const std::string& what, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << what;
        return testing::TestPartResult(testing::TestPartResult::kFatalFailure, file, line, what.c_str());
    }
};

// Runs `check` on each case of a table; a case whose lookup failed ends there, reported under
// the case's trace (a SCOPED_TRACE inside `check`), and the next case runs.
template <class Cases, class Check>
void eachCase(const Cases& cases, Check check) {
    for (const auto& one : cases) {
        try {
            check(one);
        } catch (const MissingNode&) {
        }
    }
}

template <class T>
std::string kindName() {
    return engine::readableTypeName(typeid(T));
}

// `pointer` itself; throws naming `what` when it is null.
template <class T>
T* present(T* pointer, const std::string& what, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (pointer == nullptr) throw MissingNode("missing " + what, file, line);
    return pointer;
}

// Throws naming the first of a screen's bound widgets (its layout's name, the member) that is null.
inline void bound(std::initializer_list<std::pair<const char*, const void*>> widgets, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
    for (const auto& [name, pointer] : widgets) present(pointer, "'" + std::string(name) + "'", file, line);
}

template <class T>
T* ofKind(engine::Node* found, const std::string& name, const char* file = __builtin_FILE(),
          int line = __builtin_LINE()) {
    present(found, "'" + name + "'", file, line);
    auto* typed = dynamic_cast<T*>(found);
    if (typed == nullptr) throw MissingNode("'" + name + "' is not a " + kindName<T>(), file, line);
    return typed;
}

// The widget named `name` at or under `root` (the engine's depth-first search), of kind W.
template <class W = engine::ui::Widget>
W* widget(engine::Node* root, const std::string& name, const char* file = __builtin_FILE(),
          int line = __builtin_LINE()) {
    present(root, "the node to search for '" + name + "'", file, line);
    return ofKind<W>(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, name), name, file, line);
}
template <class W = engine::ui::Widget>
W* widgetOrNull(engine::Node* root, const std::string& name) {
    return root == nullptr ? nullptr : engine::ui::Helper::seekWidgetByName<W>(root, name);
}

// The direct child named `name`, of kind N. The parent keeps its own type: a scroll view's
// children are those of its inner container.
template <class N = engine::Node, class P>
N* child(const P* parent, const std::string& name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    present(parent, "the parent of '" + name + "'", file, line);
    return ofKind<N>(parent->getChildByName(name), name, file, line);
}
template <class N = engine::Node, class P>
N* childOrNull(const P* parent, const std::string& name) {
    return parent == nullptr ? nullptr : dynamic_cast<N*>(parent->getChildByName(name));
}

// The first direct child of kind T.
template <class T, class P>
T* childOfKindOrNull(const P* parent) {
    if (parent == nullptr) return nullptr;
    for (engine::Node* node : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
}
template <class T, class P>
T* childOfKind(const P* parent, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    present(parent, "the parent searched for a " + kindName<T>(), file, line);
    return present(childOfKindOrNull<T>(parent), "a child " + kindName<T>(), file, line);
}

}  // namespace support
