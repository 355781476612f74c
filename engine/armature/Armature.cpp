#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureDataManager.h"

namespace engine {

Armature* Armature::create(const std::string& name) { return createInitialised(new Armature(), name); }

Armature::~Armature() {
    for (Bone* bone : bones_) bone->release();
    if (animation_ != nullptr) animation_->release();
}

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    setName(name);
    const std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (data == nullptr) {
        logTag("Armature", "no registered file describes armature %s", name.c_str());
    } else {
        for (const BoneData& boneData : data->bones) {
            Bone* bone = Bone::create(boneData);
            bone->retain();
            bones_.push_back(bone);
            addChild(bone);
        }
        fitToBones();
    }
    animation_ = new ArmatureAnimation(this, data);
    return true;
}

void Armature::fitToBones() {
    bool any = false;
    Rect box;
    for (Bone* bone : bones_) {
        const Node* display = bone->getDisplayRenderNode();
        if (display == nullptr) continue;
        Rect shown = display->getBoundingBox();
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        shown.origin = shown.origin + bone->getPosition();
        if (!any) {
            box = shown;
            any = true;
            continue;
        }
        const float left = std::min(box.getMinX(), shown.getMinX());
        const float bottom = std::min(box.getMinY(), shown.getMinY());
        box = Rect(left, bottom, std::max(box.getMaxX(), shown.getMaxX()) - left,
                   std::max(box.getMaxY(), shown.getMaxY()) - bottom);
    }
    if (!any) return;
    // The box's corner becomes the content's origin and the armature's own origin its anchor,
    // so the bones stay where the file puts them around the node's position.
    const Vec2 offset(-box.origin.x, -box.origin.y);
    for (Bone* bone : bones_) bone->setPosition(bone->getPosition() + offset);
    setContentSize(box.size);
    setAnchorPoint(Vec2(offset.x / box.size.width, offset.y / box.size.height));
}

Bone* Armature::getBone(const std::string& name) const {
    for (Bone* bone : bones_) {
        if (bone->getName() == name) return bone;
    }
    return nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    // Clean-up drops the update; entering again brings it back.
    scheduleUpdate();
}

void Armature::update(float dt) {
    // A callback may remove the armature and drop the last other reference to it.
    retain();
    animation_->update(dt);
    release();
}

}  // namespace engine
