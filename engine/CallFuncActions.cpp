/*
 * Wraps functions as actions that call them when updated, passing nothing, the target node, or the
 * target and a data pointer. A container such as Sequence first starts the action with a target
 * and then updates it. Reversing gives a plain copy, so the same call is made in either direction.
 */
#include <utility>

#include "engine/Actions.h"

namespace engine {

CallFunc::CallFunc(std::function<void()> function) : function_(std::move(function)) {}

CallFunc* CallFunc::create(std::function<void()> function) {
    return static_cast<CallFunc*>((new CallFunc(std::move(function)))->autorelease());
}

void CallFunc::update(float) {
    // Progress is ignored, so the function runs once per update call; calling an empty
    // std::function would throw, so it is skipped.
    if (function_) function_();
}

CallFunc* CallFunc::clone() const { return CallFunc::create(function_); }

CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN::CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return static_cast<CallFuncN*>((new CallFuncN(std::move(function)))->autorelease());
}

void CallFuncN::update(float) {
    if (function_) function_(getTarget());
}

CallFuncN* CallFuncN::clone() const { return CallFuncN::create(function_); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

CallFuncND::CallFuncND(std::function<void(Node*, void*)> function, void* data)
    : function_(std::move(function)), data_(data) {}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
    return static_cast<CallFuncND*>((new CallFuncND(std::move(function), data))->autorelease());
}

void CallFuncND::update(float) {
    if (function_) function_(getTarget(), data_);
}

// The copy gets the same data_ pointer, not a copy of what it points to.
CallFuncND* CallFuncND::clone() const { return CallFuncND::create(function_, data_); }

CallFuncND* CallFuncND::reverse() const { return clone(); }

}  // namespace engine
