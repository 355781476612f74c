#include "engine/spine/SkeletonFileParser.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include <json/reader.h>

#include "engine/Log.h"

namespace engine::spine {

namespace {

constexpr const char* kTag = "Skeleton";
constexpr const char* kDefaultSkin = "default";

bool parseJson(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        // jsoncpp throws instead of failing when the nesting is too deep.
        return false;
    }
}

const Json::Value* field(const Json::Value& object, const char* key) {
    return object.isObject() ? object.find(key, key + std::char_traits<char>::length(key)) : nullptr;
}

// A finite number within [low, high].
bool seconds(const Json::Value& object, const char* key, float low, float high, float& out) {
    const Json::Value* value = field(object, key);
    if (value == nullptr || !value->isNumeric()) return false;
    const double number = value->asDouble();
    if (!std::isfinite(number) || number < low || number > high) return false;
    out = static_cast<float>(number);
    return true;
}

std::string name(const Json::Value& object) {
    const Json::Value* value = field(object, "name");
    return value != nullptr && value->isString() ? value->asString() : std::string();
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
        event.name = name(entry);
        if (event.name.empty() || !seconds(entry, "time", 0.0f, animation.duration, event.time)) {
            logTag(kTag, "%s: animation %s: an event needs a name and a time within the duration, left out",
                   source.c_str(), animation.name.c_str());
            continue;
        }
        animation.events.push_back(event);
    }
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
        readEvents(entry.isObject() ? entry["events"] : Json::Value(), animation, source);
        data.animations.emplace(animationName, std::move(animation));
    }
}

}  // namespace

SkeletonData SkeletonFileParser::parse(const std::string& text, const std::string& source) {
    SkeletonData data;
    data.skins.push_back(kDefaultSkin);
    Json::Value root;
    if (!parseJson(text, root) || !root.isObject()) {
        logTag(kTag, "%s is not a skeleton file", source.c_str());
        return data;
    }
    readSkins(root["skins"], data, source);
    readAnimations(root["animations"], data, source);
    return data;
}

}  // namespace engine::spine
