#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The nodes a script names, found as a player sees them: shown nodes only, by a name or by
// a path of names that ends a node's path ("Pnl_Goods/Btn_Item" picks the Btn_Item in
// Pnl_Goods), and where shown nodes share a path, by its place among them in tree order
// ("Btn_Buy[2]", from 1). A name that several shown nodes hold picks none.
class NodeFinder {
public:
    struct Found {
        engine::Node* node = nullptr;  // the one shown node named; null when none or several are
        std::string refusal;           // why none was picked; empty when one was
    };
    // The shown nodes under the root, itself included, that the name picks, depth first; with
    // a place, the one at that place (none when fewer are shown).
    static std::vector<engine::Node*> shown(engine::Node* root, const std::string& name);
    // The one shown node the name picks. Refused: none of that name ("no such node"; for a path
    // that ends no shown node's path, "no shown node's path ends so; shown nodes named <last
    // name>: <path>, ..." where some hold its last name), only
    // hidden ones ("no shown node of that name: <path> is hidden"), several shown ("5 shown
    // nodes hold that name: <path>, <path>, ..."), or a place past the shown ones ("only 2
    // shown nodes hold that name: ...").
    static Found one(engine::Node* root, const std::string& name);
    // The node's path ends with the name (without a place), whole names only.
    static bool named(const engine::Node* node, const std::string& name);
    // "<path>" of the first hidden node the name picks, "<path> is hidden" or "<path> is not
    // shown: <parent> is hidden"; empty when none is there at all.
    static std::string hiddenMatch(engine::Node* root, const std::string& name);
};
