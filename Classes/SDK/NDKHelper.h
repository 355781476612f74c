#pragma once

#include "engine/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// Carries calls between native code and the Java side as JSON texts. Native code sends
// named calls with a parameter map; Java sends named calls back, each handed to the
// first selector registered under that name. The selector table belongs to the game
// thread: messages from Java, whatever thread brings them, are dispatched from the
// game-thread queue at the start of the next frame.
class NDKHelper {
public:
    using Selector = std::function<void(engine::Node* target, const engine::Value& params)>;

    // The selector is called with `target` as its node.
    static void addSelector(const std::string& group, const std::string& name, Selector selector, engine::Node* target);
    static void removeSelectorsInGroup(const std::string& group);
    static bool hasSelector(const std::string& group, const std::string& name);
    static std::vector<std::string> selectorNamesInGroup(const std::string& group);

    // An empty name sends nothing; so does a Java side without the receiving method.
    static void sendMessageWithParams(const std::string& name, const engine::Value& params);

    // Any thread: queues the message for the game thread.
    static void receiveMessageFromJava(const std::string& json);
    // Game thread: runs the selector the message names; malformed text and unknown
    // names are logged and dropped.
    static void handleMessageFromJava(const std::string& json);

    static constexpr const char* kJavaClass = "com/u8/sdk/ndk/AndroidNDKHelper";
    static constexpr const char* kJavaMethod = "ReceiveCppMessage";
    static constexpr const char* kJavaSignature = "(Ljava/lang/String;)V";

private:
    struct Entry {
        std::string group;
        std::string name;
        Selector selector;
        engine::Node* target;
    };
    static std::vector<Entry>& entries();
};
