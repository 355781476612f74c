/*
 * Turns JSON text into a SkeletonData in one pass: skins first, then each animation followed by
 * its events. parse checks the root before anything else, then hands each reader its member and
 * the same data object to fill. A null member counts as nothing to read and is not logged.
 * Rejected items do not stop the pass, so the caller gets a usable result and no error code.
 */
#include "engine/spine/SkeletonFileParser.h"

#include <algorithm>
#include <cmath>

#include "engine/JsonFile.h"
#include "engine/Log.h"

namespace engine::spine {

namespace {

constexpr const char* kTag = "Skeleton";
constexpr const char* kDefaultSkin = "default";

// A finite number within [low, high].
bool seconds(const Json::Value& object, const char* key, float low, float high, float& out) {
    const Json::Value& value = jsonfile::member(object, key);
    if (!value.isNumeric()) return false;
    const double number = value.asDouble();
    // NaN is false in both range comparisons, so they alone would let it through. The test runs on
    // the double, before narrowing, and out is written only on success.
    if (!std::isfinite(number) || number < low || number > high) return false;
    out = static_cast<float>(number);
    return true;
}

void readSkins(const Json::Value& skins, SkeletonData& data, const std::string& source) {
    if (skins.isNull()) return;
    if (!skins.isArray()) {
        logTag(kTag, "%s: \"skins\" is not a list", source.c_str());
        return;
    }
    for (const Json::Value& skin : skins) {
        if (!skin.isString() || skin.asString().empty()) {
            logTag(kTag, "%s: a skin is not a name, left out", source.c_str());
            continue;
        }
        const std::string skinName = skin.asString();
        // Repeats are dropped without a log line. "default" is already in the list, so a file
        // naming "default", "red", "red" gives default, red, in file order.
        if (std::find(data.skins.begin(), data.skins.end(), skinName) == data.skins.end()) {
            data.skins.push_back(skinName);
        }
    }
}

void readEvents(const Json::Value& events, AnimationData& animation, const std::string& source) {
    if (events.isNull()) return;
    if (!events.isArray()) {
        logTag(kTag, "%s: animation %s: \"events\" is not a list", source.c_str(), animation.name.c_str());
        return;
    }
    for (const Json::Value& entry : events) {
        EventData event;
        event.name = jsonfile::text(entry, "name");
        // Needs animation.duration to be set already: with a duration of 2, an event at 2.5 is
        // left out.
        if (event.name.empty() || !seconds(entry, "time", 0.0f, animation.duration, event.time)) {
            logTag(kTag, "%s: animation %s: an event needs a name and a time within the duration, left out",
                   source.c_str(), animation.name.c_str());
            continue;
        }
        animation.events.push_back(event);
    }
    // The sort has to be stable to keep equal times in file order: a at 0.5, b at 0.2, c at 0.5
    // become b, a, c.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventData& a, const EventData& b) { return a.time < b.time; });
}

void readAnimations(const Json::Value& animations, SkeletonData& data, const std::string& source) {
    if (animations.isNull()) return;
    if (!animations.isObject()) {
        logTag(kTag, "%s: \"animations\" is not an object", source.c_str());
        return;
    }
    for (const std::string& animationName : animations.getMemberNames()) {
        const Json::Value& entry = animations[animationName];
        AnimationData animation;
        animation.name = animationName;
        if (animationName.empty() ||
            !seconds(entry, "duration", 0.0f, SkeletonFileParser::kLongestDuration, animation.duration)) {
            logTag(kTag, "%s: animation \"%s\" needs a duration of 0 to %.0f seconds, left out", source.c_str(),
                   animationName.c_str(), SkeletonFileParser::kLongestDuration);
            continue;
        }
        // Comes after the duration is read, because that is the upper limit for the event times.
        readEvents(jsonfile::member(entry, "events"), animation, source);
        data.animations.emplace(animationName, std::move(animation));
    }
}

}  // namespace

SkeletonData SkeletonFileParser::parse(const std::string& text, const std::string& source) {
    SkeletonData data;
    // Added before parsing, so the early return below also carries it.
    data.skins.push_back(kDefaultSkin);
    Json::Value root;
    if (!jsonfile::parse(text, root) || !root.isObject()) {
        logTag(kTag, "%s is not a skeleton file", source.c_str());
        return data;
    }
    readSkins(jsonfile::member(root, "skins"), data, source);
    readAnimations(jsonfile::member(root, "animations"), data, source);
    return data;
}

}  // namespace engine::spine
