#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"

namespace engine {

// An armature from a registered export file: a node named after the armature whose
// children are its bones, in file order, and whose animation plays the file's
// movements. Its animation advances in the node's own update, so only while it is in
// the running scene and not paused.
class Armature : public Node {
public:
    // An armature no registered file describes is logged and comes out empty: no bones,
    // no movements, so it never reports anything.
    static Armature* create(const std::string& name);
    ~Armature() override;
    using Node::init;
    virtual bool init(const std::string& name);

    ArmatureAnimation* getAnimation() const { return animation_; }
    // Null when the armature has no bone of that name.
    Bone* getBone(const std::string& name) const;

    void onEnter() override;
    void update(float dt) override;

protected:
    Armature() = default;

private:
    // Sizes the armature to the box of what its bones show, as the editor's engine does.
    void fitToBones();

    ArmatureAnimation* animation_ = nullptr;  // owned
    std::vector<Bone*> bones_;                // retained
};

}  // namespace engine
