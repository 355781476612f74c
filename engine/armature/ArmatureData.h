#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

// What an armature export file describes, as read by ArmatureFileParser. Times are in
// armature frames (ArmatureAnimation::kFramesPerSecond).

struct DisplayData {
    std::string name;  // picture name inside the export's sheets
    Size size;         // zero when the file gives none
};

struct BoneData {
    std::string name;
    std::vector<DisplayData> displays;
    Vec2 position;  // where the bone stands in the armature; zero when the file gives none
};

struct FrameEventData {
    std::string bone;
    std::string event;
    int frame = 0;  // from the movement's first frame
};

struct MovementData {
    std::string name;
    int duration = 1;  // frames, at least 1
    bool loop = false;
    int blendFrames = 0;                      // default blend-in when play() is given none
    std::vector<FrameEventData> frameEvents;  // by frame, file order among equals
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;          // file order
    std::vector<MovementData> movements;  // file order (playWithIndex counts in it)
};

}  // namespace engine
