#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

// One named part of an armature. It holds a list of display nodes (pictures, texts, any
// node) and shows at most one of them, as its only child.
class Bone : public Node {
public:
    // With the displays the export gives, the first one shown.
    static Bone* create(const BoneData& data);
    ~Bone() override;

    // Puts the display at the index: an index inside the list replaces the display there
    // (shown at once when it is the one shown), an index at or past the end appends it.
    // A bone that showed nothing shows it. A null node, a node that has a parent or is
    // in the list already, and a negative index are refused (logged).
    void addDisplay(Node* display, int index);
    // Shows the display at the index; -1 shows none. Any other index outside the list
    // is logged and changes nothing.
    void changeDisplayWithIndex(int index);

    int getCurrentDisplayIndex() const { return current_; }
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    // The display shown, or null.
    Node* getDisplayRenderNode() const;
    // The file name of the display shown: a skin's display name, a sprite's picture;
    // "" for other nodes and when none is shown.
    std::string getDisplayName() const;

protected:
    Bone() = default;

private:
    std::vector<Node*> displays_;  // retained
    int current_ = -1;
};

}  // namespace engine
