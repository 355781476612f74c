/*
 * Turns the JSON text of an export into ArmatureData, keeping the usable entries and logging the
 * armatures, bones, movements and events it leaves out. parse() makes two passes: the first reads
 * the armatures with their bones, the second adds each animation's movements to the armature of
 * the same name. That order is needed because readFrameEvents() checks events against bones
 * already read. Among armatures, bones and movements, the first usable entry of a name wins.
 */
#include "engine/armature/ArmatureFileParser.h"

#include <algorithm>

#include "engine/JsonFile.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "Armature";

// Writes out only on success, so the caller's default survives a field that is not an integer.
bool intField(const Json::Value& object, const char* key, int& out) {
    const Json::Value& value = jsonfile::member(object, key);
    if (!value.isInt()) return false;
    out = value.asInt();
    return true;
}

// Anything that is not a number above 0 and below 1e9 becomes 0, which in DisplayData means that
// the file gave no size.
float sizeField(const Json::Value& object, const char* key) {
    const Json::Value& value = jsonfile::member(object, key);
    if (!value.isNumeric()) return 0.0f;
    const double number = value.asDouble();
    return number > 0.0 && number < 1e9 ? static_cast<float>(number) : 0.0f;
}

// Unlike sizeField(), this keeps negative values, since a bone may stand left of or below the
// origin: -40 stays -40, while 2e9 becomes 0.
float offsetField(const Json::Value& object, const char* key) {
    const Json::Value& value = jsonfile::member(object, key);
    if (!value.isNumeric()) return 0.0f;
    const double number = value.asDouble();
    return number > -1e9 && number < 1e9 ? static_cast<float>(number) : 0.0f;
}

// Accepts a JSON boolean or an integer, so 1 reads as true; other types, such as the string
// "true", read as false.
bool boolField(const Json::Value& object, const char* key) {
    const Json::Value& value = jsonfile::member(object, key);
    if (value.isBool()) return value.asBool();
    if (value.isInt()) return value.asInt() != 0;
    return false;
}

BoneData readBone(const Json::Value& entry) {
    BoneData bone;
    bone.name = jsonfile::text(entry, "name");
    bone.position = Vec2(offsetField(entry, "x"), offsetField(entry, "y"));
    for (const Json::Value& display : jsonfile::array(entry, "display_data")) {
        // Skipped without a log line; the displays after it move up one place.
        if (!display.isObject()) continue;
        const Size size(sizeField(display, "width"), sizeField(display, "height"));
        bone.displays.push_back(DisplayData{jsonfile::text(display, "name"), size});
    }
    return bone;
}

ArmatureData readArmature(const Json::Value& entry, const std::string& name, const std::string& source) {
    ArmatureData armature;
    armature.name = name;
    for (const Json::Value& boneEntry : jsonfile::array(entry, "bone_data")) {
        BoneData bone = readBone(boneEntry);
        // Names must be unique because getBone() and the frame events find a bone by its name
        // alone.
        const bool known = std::any_of(armature.bones.begin(), armature.bones.end(),
                                       [&](const BoneData& other) { return other.name == bone.name; });
        if (bone.name.empty() || known) {
            logTag(kTag, "%s: armature %s: bone without a name or named twice, left out", source.c_str(), name.c_str());
            continue;
        }
        armature.bones.push_back(std::move(bone));
    }
    return armature;
}

bool hasBone(const ArmatureData& armature, const std::string& name) {
    return std::any_of(armature.bones.begin(), armature.bones.end(),
                       [&](const BoneData& bone) { return bone.name == name; });
}

void readFrameEvents(const Json::Value& movementEntry, const ArmatureData& armature, MovementData& movement,
                     const std::string& source) {
    for (const Json::Value& boneEntry : jsonfile::array(movementEntry, "mov_bone_data")) {
        const std::string bone = jsonfile::text(boneEntry, "name");
        for (const Json::Value& frame : jsonfile::array(boneEntry, "frame_data")) {
            const std::string event = jsonfile::text(frame, "evt");
            if (event.empty()) continue;  // a key frame without an event
            int index = -1;
            // The tests run in this order because intField() fills index before its range is
            // checked. Both ends are allowed: a movement of 20 frames takes events at 0 and 20 but
            // not at 21. ArmatureAnimation::update() relies on this when it clamps the current
            // frame between the event's frame and the duration.
            if (!hasBone(armature, bone) || !intField(frame, "fi", index) || index < 0 || index > movement.duration) {
                logTag(kTag, "%s: movement %s: frame event %s needs a bone of the armature and a frame 0..%d",
                       source.c_str(), movement.name.c_str(), event.c_str(), movement.duration);
                continue;
            }
            movement.frameEvents.push_back(FrameEventData{bone, event, index});
        }
    }
    // Events were gathered bone by bone, but update() stops at the first one past its target time,
    // so they must be in frame order. The stable sort keeps file order among equals: A at 5, B at
    // 9 and C at 5 become A, C, B.
    std::stable_sort(movement.frameEvents.begin(), movement.frameEvents.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.frame < b.frame; });
}

void readMovements(const Json::Value& animationEntry, ArmatureData& armature, const std::string& source) {
    for (const Json::Value& entry : jsonfile::array(animationEntry, "mov_data")) {
        MovementData movement;
        movement.name = jsonfile::text(entry, "name");
        const bool known = std::any_of(armature.movements.begin(), armature.movements.end(),
                                       [&](const MovementData& other) { return other.name == movement.name; });
        // This test also reads the duration, which readFrameEvents() needs below. It must be at
        // least 1: with 0, each loop of a looping movement would end at the same time, and the
        // walk in update() could go on without end.
        if (movement.name.empty() || known || !intField(entry, "dr", movement.duration) || movement.duration < 1) {
            logTag(kTag, "%s: armature %s: movement \"%s\" needs a new name and a duration \"dr\" of 1 frame or more",
                   source.c_str(), armature.name.c_str(), movement.name.c_str());
            continue;
        }
        movement.loop = boolField(entry, "lp");
        // A negative blend-in would place the first loop before time 0, so it counts as none.
        if (!intField(entry, "to", movement.blendFrames) || movement.blendFrames < 0) movement.blendFrames = 0;
        readFrameEvents(entry, armature, movement, source);
        armature.movements.push_back(std::move(movement));
    }
}

}  // namespace

std::vector<ArmatureData> ArmatureFileParser::parse(const std::string& text, const std::string& source) {
    Json::Value root;
    // Valid JSON whose top level is not an object is refused like broken text, and the caller gets
    // an empty list.
    if (!jsonfile::parse(text, root) || !root.isObject()) {
        logTag(kTag, "%s is not an armature export", source.c_str());
        return {};
    }
    std::vector<ArmatureData> armatures;
    for (const Json::Value& entry : jsonfile::array(root, "armature_data")) {
        const std::string name = jsonfile::text(entry, "name");
        const bool known = std::any_of(armatures.begin(), armatures.end(),
                                       [&](const ArmatureData& other) { return other.name == name; });
        if (name.empty() || known) {
            logTag(kTag, "%s: armature without a name or named twice, left out", source.c_str());
            continue;
        }
        armatures.push_back(readArmature(entry, name, source));
    }
    std::vector<std::string> animated;
    for (const Json::Value& entry : jsonfile::array(root, "animation_data")) {
        const std::string name = jsonfile::text(entry, "name");
        const auto armature =
            std::find_if(armatures.begin(), armatures.end(), [&](const ArmatureData& a) { return a.name == name; });
        if (armature == armatures.end()) {
            logTag(kTag, "%s: animation \"%s\" names no armature of the file, left out", source.c_str(), name.c_str());
            continue;
        }
        if (std::find(animated.begin(), animated.end(), name) != animated.end()) {
            logTag(kTag, "%s: second animation for armature %s, left out", source.c_str(), name.c_str());
            continue;
        }
        // Recorded even if none of the entry's movements turn out usable, so a second animation
        // entry for this armature is left out in that case too.
        animated.push_back(name);
        readMovements(entry, *armature, source);
    }
    return armatures;
}

}  // namespace engine
