/*
 * Keeps one table of named selectors and moves JSON calls between native code and Java. Outgoing
 * calls are encoded and handed to a static Java method at once; incoming ones are queued, decoded
 * on the game thread and matched against the table. Dispatch compares the name alone, so a name
 * used in two groups reaches the entry added first.
 */
#include "SDK/NDKHelper.h"

#include "SDK/NDKMessageCodec.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "platform/JavaSide.h"

std::vector<NDKHelper::Entry>& NDKHelper::entries() {
    // Built on first use, so a selector can be added even while other static objects are still
    // being set up.
    static std::vector<Entry> table;
    return table;
}

void NDKHelper::addSelector(const std::string& group, const std::string& name, Selector selector,
                            engine::Node* target) {
    // An empty std::function would throw when called, so it never enters the table.
    if (!selector) return;
    // Nothing is replaced here: to change a selector, remove its group first, or the older entry
    // keeps winning. The target is a plain pointer and has to stay valid as long as its entry is
    // dispatched.
    entries().push_back(Entry{group, name, std::move(selector), target});
}

void NDKHelper::removeSelectorsInGroup(const std::string& group) {
    auto& table = entries();
    for (auto it = table.begin(); it != table.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = it->group == group ? table.erase(it) : it + 1;
    }
}

bool NDKHelper::hasSelector(const std::string& group, const std::string& name) {
    for (const Entry& entry : entries()) {
        if (entry.group == group && entry.name == name) return true;
    }
    return false;
}

std::vector<std::string> NDKHelper::selectorNamesInGroup(const std::string& group) {
    std::vector<std::string> names;
    for (const Entry& entry : entries()) {
        if (entry.group == group) names.push_back(entry.name);
    }
    return names;
}

void NDKHelper::sendMessageWithParams(const std::string& name, const engine::Value& params) {
    if (name.empty()) return;
    const std::string text = NDKMessageCodec::encode(name, params);
    if (!platform::JavaSide::getInstance()->callStatic(kJavaClass, kJavaMethod, kJavaSignature, {text})) {
        engine::log("NDKHelper: %s.%s not found, \"%s\" not sent", kJavaClass, kJavaMethod, name.c_str());
    }
}

void NDKHelper::receiveMessageFromJava(const std::string& json) {
    // The text is captured by value, since the caller's string may be gone when the queue runs.
    engine::runOnGameThread([json]() { handleMessageFromJava(json); });
}

void NDKHelper::handleMessageFromJava(const std::string& json) {
    std::string name;
    engine::Value params;
    std::string error;
    if (!NDKMessageCodec::decode(json, name, params, error)) {
        engine::log("NDKHelper: message from Java refused: %s (%zu bytes)", error.c_str(), json.size());
        return;
    }
    for (const Entry& entry : entries()) {
        if (entry.name != name) continue;
        // A copy: the selector may change the table (a new login re-registers its group).
        const Entry chosen = entry;
        chosen.selector(chosen.target, params);
        return;
    }
    engine::log("NDKHelper: no selector for \"%s\"", name.c_str());
}
