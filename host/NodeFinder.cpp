#include "NodeFinder.h"

#include "TreeDump.h"
#include "engine/Node.h"

#include <cstdlib>

using namespace engine;

namespace {

void collect(Node* node, const std::string& name, bool shownOnly, std::vector<Node*>& out) {
    if (shownOnly && !node->isVisible()) return;
    if (NodeFinder::named(node, name)) out.push_back(node);
    for (Node* child : node->getChildren()) collect(child, name, shownOnly, out);
}

// "Btn_Buy[2]": the name and the place, from 1; the place is 0 without one.
struct Place {
    std::string name;
    size_t place = 0;
};

Place placeOf(const std::string& name) {
    const size_t open = name.rfind('[');
    if (open == std::string::npos || open == 0 || name.back() != ']' || open + 2 >= name.size()) return {name, 0};
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return {name, 0};
    return {name.substr(0, open), static_cast<size_t>(std::strtoul(digits.c_str(), nullptr, 10))};
}

std::string pathsOf(const std::vector<Node*>& nodes) {
    std::string paths;
    for (const Node* node : nodes) paths += (paths.empty() ? "" : ", ") + TreeDump::pathOf(node);
    return paths;
}

// Why a name that no node of the tree holds picks none: a path of names that ends no shown
// node's path names the shown nodes of its last name, which a path of theirs would pick.
std::string pathRefusal(Node* root, const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return "no such node";
    const std::string last = name.substr(slash + 1);
    const std::vector<Node*> lastNamed = NodeFinder::shown(root, last);
    if (lastNamed.empty()) return "no such node";
    return "no shown node's path ends so; shown nodes named " + last + ": " + pathsOf(lastNamed);
}

}  // namespace

bool NodeFinder::named(const Node* node, const std::string& name) {
    // The last name is compared first: most nodes fail on it without a path being built. An
    // unnamed node goes by its kind, as in its path (a pop-up's close button made in code).
    const size_t slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if ((node->getName().empty() ? TreeDump::kindOf(node) : node->getName()) != last) return false;
    if (slash == std::string::npos) return true;
    const std::string path = TreeDump::pathOf(node);
    return path == name ||
           (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
            path[path.size() - name.size() - 1] == '/');
}

std::vector<Node*> NodeFinder::shown(Node* root, const std::string& name) {
    const Place place = placeOf(name);
    std::vector<Node*> found;
    if (root != nullptr) collect(root, place.name, true, found);
    if (place.place == 0) return found;
    if (place.place > found.size()) return {};
    return {found[place.place - 1]};
}

std::string NodeFinder::hiddenMatch(Node* root, const std::string& name) {
    std::vector<Node*> all;
    if (root != nullptr) collect(root, placeOf(name).name, false, all);
    if (all.empty()) return "";
    const Node* hidden = TreeDump::firstHidden(all.front());
    const std::string path = TreeDump::pathOf(all.front());
    if (hidden == nullptr) return "";
    if (hidden == all.front()) return path + " is hidden";
    return path + " is not shown: " + TreeDump::pathOf(hidden) + " is hidden";
}

NodeFinder::Found NodeFinder::one(Node* root, const std::string& name) {
    const std::vector<Node*> found = shown(root, name);
    if (found.size() == 1) return {found.front(), ""};
    if (found.empty()) {
        const Place place = placeOf(name);
        if (place.place > 0) {
            const std::vector<Node*> all = shown(root, place.name);
            if (!all.empty()) {
                return {nullptr, "only " + std::to_string(all.size()) + " shown nodes hold that name: " + pathsOf(all)};
            }
        }
        const std::string hidden = hiddenMatch(root, name);
        if (!hidden.empty()) return {nullptr, "no shown node of that name: " + hidden};
        return {nullptr, pathRefusal(root, place.name)};
    }
    return {nullptr, std::to_string(found.size()) + " shown nodes hold that name: " + pathsOf(found) +
                         "; a path of names that ends one of them picks it, or its place among them (" +
                         placeOf(name).name + "[2] for the second)"};
}
