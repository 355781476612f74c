#pragma once

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/FileUtils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

// A running scene with the animation fixtures on the search path, frames counted from
// 1, and an event log where every line starts with the frame it was reported in.
class ArmatureScene : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(VARDEL_SOURCE_DIR) + "/tests/engine/fixtures/animations/"});
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Ani_Test.ExportJson");
    }
    void TearDown() override {
        RunningScene::TearDown();
        engine::ArmatureDataManager::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    void run(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            frames(1);
        }
    }
    void note(const std::string& what) { seen_.push_back(std::to_string(frame_) + " " + what); }

    static const char* typeName(engine::MovementEventType type) {
        switch (type) {
            case engine::MovementEventType::START: return "START";
            case engine::MovementEventType::COMPLETE: return "COMPLETE";
            case engine::MovementEventType::LOOP_COMPLETE: return "LOOP_COMPLETE";
        }
        return "?";
    }

    // An armature in the scene whose movement and frame events go to the log.
    engine::Armature* recordedArmature(const std::string& name = "Ani_Test") {
        engine::Armature* armature = engine::Armature::create(name);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
                note(std::string(typeName(type)) + " " + movement);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone* bone, const std::string& event, int origin, int current) {
                note(event + " " + bone->getName() + " " + std::to_string(origin) + "/" + std::to_string(current));
            });
        node_->addChild(armature);
        return armature;
    }

    int frame_ = 0;
    std::vector<std::string> seen_;
};
