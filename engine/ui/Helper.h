#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Node;

namespace ui {

// Finding widgets of a loaded layout by name.
//
// seekWidgetByName searches the root and everything under it, depth first, pre-order,
// children in child order: the first widget with the name wins, so of two widgets with
// one name under different parents, searching from the right parent finds the right one.
// seekChildByName looks at direct children only (a scroll view's children are those of
// its inner container). The typed forms give null for a widget of another kind. A name
// that finds nothing, or finds a widget of the wrong kind, is logged once per name, so a
// screen without its art keeps running and says what it missed.
class Helper {
public:
    template <class T = Widget>
    static T* seekWidgetByName(Node* root, const std::string& name) {
        return typed<T>(findDescendant(root, name), name);
    }
    template <class T = Widget>
    static T* seekChildByName(Node* parent, const std::string& name) {
        return typed<T>(findChild(parent, name), name);
    }
    static Widget* seekWidgetByTag(Node* root, int tag);

private:
    static Widget* findDescendant(Node* root, const std::string& name);
    static Widget* findChild(Node* parent, const std::string& name);
    static void logMissing(const std::string& name);
    static void logWrongKind(const std::string& name, const Widget* found);

    template <class T>
    static T* typed(Widget* found, const std::string& name) {
        if (found == nullptr) {
            logMissing(name);
            return nullptr;
        }
        T* cast = dynamic_cast<T*>(found);
        if (cast == nullptr) logWrongKind(name, found);
        return cast;
    }
};

}  // namespace ui
}  // namespace engine
