/*
 * Looks up widgets by name or tag in a node tree. The deep searches test the root too and go depth
 * first, while findChild looks one level down. Nodes that are not widgets are passed through but
 * never returned. A failed lookup just gives null; logging it is a separate call.
 */
#include "engine/ui/Helper.h"

#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

namespace {

// Only the first miss of a name is worth a line: screens look the same names up again
// on every refresh.
bool firstTime(const std::string& key) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    // The set is shared by all callers, so the lock covers both the test and the insert.
    std::lock_guard<std::mutex> lock(mutex);
    return seen.insert(key).second;
}

Widget* search(Node* node, const std::string& name) {
    Widget* widget = dynamic_cast<Widget*>(node);
    if (widget != nullptr && widget->getName() == name) return widget;
    // Finishes one child's whole subtree before the next, so a match deep under the first child
    // wins over the second child itself.
    for (Node* child : node->getChildren()) {
        if (Widget* found = search(child, name)) return found;
    }
    return nullptr;
}

Widget* searchTag(Node* node, int tag) {
    Widget* widget = dynamic_cast<Widget*>(node);
    if (widget != nullptr && widget->getTag() == tag) return widget;
    for (Node* child : node->getChildren()) {
        if (Widget* found = searchTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* Helper::findDescendant(Node* root, const std::string& name) {
    return root != nullptr ? search(root, name) : nullptr;
}

Widget* Helper::findChild(Node* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    const ScrollView* view = dynamic_cast<const ScrollView*>(parent);
    // Calls through the ScrollView type, so that its own getChildren is used if it hides the one
    // in Node.
    const std::vector<Node*>& children = view != nullptr ? view->getChildren() : parent->getChildren();
    for (Node* child : children) {
        Widget* widget = dynamic_cast<Widget*>(child);
        if (widget != nullptr && widget->getName() == name) return widget;
    }
    return nullptr;
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) { return root != nullptr ? searchTag(root, tag) : nullptr; }

void Helper::logMissing(const std::string& name) {
    if (firstTime("missing:" + name)) logTag("ui", "no widget named %s", name.c_str());
}

void Helper::logWrongKind(const std::string& name, const Widget* found) {
    // The prefix keeps these keys apart from the missing ones, so one name can be logged once for
    // each reason.
    if (firstTime("kind:" + name)) {
        logTag("ui", "widget %s is a %s, not the kind asked for", name.c_str(), found->getDescription().c_str());
    }
}

}  // namespace ui
}  // namespace engine
