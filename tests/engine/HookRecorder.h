/*
 * Wraps an engine class so that its life-cycle hooks leave a readable trace. Objects that share
 * one log write to it in call order, so a test can compare the order of hooks across a whole tree.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// Scenes and nodes that write their life-cycle hooks, as "<name> <hook>", to one log,
// and tell when they are deleted.
struct HookLog {
    std::vector<std::string> lines;
    void add(const std::string& who, const char* hook) { lines.push_back(who + " " + hook); }
    // Hands over the lines and leaves the log empty, so that each check sees only what happened
    // since the last one.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
};

template <class Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, HookLog* log, bool* deleted = nullptr) {
        auto* object = new Recording(name, log, deleted);
        object->init();
        object->autorelease();
        return object;
    }
    ~Recording() override {
        if (deleted_ != nullptr) *deleted_ = true;
    }

    void onEnter() override {
        // The base hook runs first, so whatever it logs through other objects comes before this
        // object's own line.
        Base::onEnter();
        log_->add(label_, "enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        log_->add(label_, "didFinish");
    }
    void onExit() override {
        Base::onExit();
        log_->add(label_, "exit");
    }
    void cleanup() override {
        Base::cleanup();
        log_->add(label_, "cleanup");
    }

private:
    Recording(const std::string& name, HookLog* log, bool* deleted) : label_(name), log_(log), deleted_(deleted) {}

    std::string label_;
    // Borrowed and used unchecked: the log has to outlive the object, and so does the deleted flag
    // when one is given.
    HookLog* log_;
    bool* deleted_;
};

using RecordingScene = Recording<engine::Scene>;
using RecordingNode = Recording<engine::Node>;
