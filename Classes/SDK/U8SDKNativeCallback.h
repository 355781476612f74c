#pragma once

#include "engine/Value.h"

namespace engine {
class Node;
}

class U8SDKCallback;

// Receives the channel SDK's five callbacks by name, turns their parameters into native
// values and forwards them to the game's receiver (not owned).
class U8SDKNativeCallback {
public:
    explicit U8SDKNativeCallback(U8SDKCallback* target) : target_(target) {}
    virtual ~U8SDKNativeCallback() = default;

    virtual void OnU8InitSuc(engine::Node* node, const engine::Value& params);
    virtual void OnU8LoginSuc(engine::Node* node, const engine::Value& params);
    virtual void OnU8SwitchLogin(engine::Node* node, const engine::Value& params);
    virtual void OnU8Logout(engine::Node* node, const engine::Value& params);
    virtual void OnU8PaySuc(engine::Node* node, const engine::Value& params);

    U8SDKCallback* getTarget() const { return target_; }

private:
    U8SDKCallback* target_;
};
