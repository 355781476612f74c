#pragma once

#include "Utils/Text/TypeName.h"
#include "engine/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// Finding what a test works on. A node the test needs and cannot find throws, naming it:
// GoogleTest reports the exception as that test's failure and runs the program's other
// tests, where a null used a line later would end them all. A test that checks absence
// says so with the "OrNull" forms.
namespace support {

class MissingNode : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
std::string kindName() {
    return readableTypeName(typeid(T));
}

// `pointer` itself; throws naming `what` when it is null.
template <class T>
T* present(T* pointer, const std::string& what) {
    if (pointer == nullptr) throw MissingNode("missing " + what);
    return pointer;
}

// Throws naming the first of a screen's bound widgets (its layout's name, the member) that is null.
inline void bound(std::initializer_list<std::pair<const char*, const void*>> widgets) {
    for (const auto& [name, pointer] : widgets) present(pointer, "'" + std::string(name) + "'");
}

template <class T>
T* ofKind(engine::Node* found, const std::string& name) {
    present(found, "'" + name + "'");
    auto* typed = dynamic_cast<T*>(found);
    if (typed == nullptr) throw MissingNode("'" + name + "' is not a " + kindName<T>());
    return typed;
}

// The widget named `name` at or under `root` (the engine's depth-first search), of kind W.
template <class W = engine::ui::Widget>
W* widget(engine::Node* root, const std::string& name) {
    present(root, "the node to search for '" + name + "'");
    return ofKind<W>(engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, name), name);
}
template <class W = engine::ui::Widget>
W* widgetOrNull(engine::Node* root, const std::string& name) {
    return root == nullptr ? nullptr : engine::ui::Helper::seekWidgetByName<W>(root, name);
}

// The direct child named `name`, of kind N. The parent keeps its own type: a scroll view's
// children are those of its inner container.
template <class N = engine::Node, class P>
N* child(const P* parent, const std::string& name) {
    present(parent, "the parent of '" + name + "'");
    return ofKind<N>(parent->getChildByName(name), name);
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
T* childOfKind(const P* parent) {
    present(parent, "the parent searched for a " + kindName<T>());
    return present(childOfKindOrNull<T>(parent), "a child " + kindName<T>());
}

}  // namespace support
