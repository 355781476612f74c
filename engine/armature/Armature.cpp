#include "engine/armature/Armature.h"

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
    }
    animation_ = new ArmatureAnimation(this, data);
    return true;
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
