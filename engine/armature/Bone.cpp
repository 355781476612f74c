#include "engine/armature/Bone.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/armature/Skin.h"

namespace engine {

Bone* Bone::create(const BoneData& data) {
    Bone* bone = createInitialised(new Bone());
    if (bone == nullptr) return nullptr;
    bone->setName(data.name);
    bone->setPosition(data.position);
    for (const DisplayData& display : data.displays) {
        bone->addDisplay(Skin::createWithDisplayData(display), bone->getDisplayCount());
    }
    return bone;
}

Bone::~Bone() {
    for (Node* display : displays_) display->release();
}

void Bone::addDisplay(Node* display, int index) {
    const bool listed = std::find(displays_.begin(), displays_.end(), display) != displays_.end();
    if (display == nullptr || display->getParent() != nullptr || listed || index < 0) {
        logTag("Armature", "bone %s: display refused (null, already placed or negative index %d)", getName().c_str(),
               index);
        return;
    }
    display->retain();
    if (index < getDisplayCount()) {
        Node* replaced = displays_[index];
        displays_[index] = display;
        if (index == current_) {
            removeChild(replaced);
            addChild(display);
        }
        replaced->release();
    } else {
        displays_.push_back(display);
        index = getDisplayCount() - 1;
    }
    if (current_ < 0) changeDisplayWithIndex(index);
}

void Bone::changeDisplayWithIndex(int index) {
    if (index < -1 || index >= getDisplayCount()) {
        logTag("Armature", "bone %s has no display %d", getName().c_str(), index);
        return;
    }
    if (index == current_) return;
    if (current_ >= 0) removeChild(displays_[current_]);
    current_ = index;
    if (current_ >= 0) addChild(displays_[current_]);
}

Node* Bone::getDisplayRenderNode() const { return current_ >= 0 ? displays_[current_] : nullptr; }

std::string Bone::getDisplayName() const {
    const Node* shown = getDisplayRenderNode();
    if (const auto* skin = dynamic_cast<const Skin*>(shown)) return skin->getDisplayName();
    if (const auto* sprite = dynamic_cast<const Sprite*>(shown)) return sprite->getTexturePath();
    return std::string();
}

}  // namespace engine
