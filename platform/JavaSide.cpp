/*
 * Plays the Java half of JNI calls from tables of registered handlers. A call looks up its handler
 * by class, method and signature, logs itself, checks its arguments, runs the handler and checks
 * the answer. Lookup and logging happen under one mutex, while the checks and the handler run
 * after it is released. Static methods have their own table; instance methods and constructors
 * share the other. The typed shorthands at the end go through callStatic on the one shared
 * instance and narrow its answer.
 */
#include "platform/JavaSide.h"

#include "engine/Log.h"
#include "platform/JniSignature.h"

#include <sstream>

namespace platform {

namespace {

// Gives the text used in assertion messages: class a/B, method f, signature (I)V and argument 7
// come out as a/B.f(I)V(7).
std::string describe(const JavaCall& call) {
    std::ostringstream text;
    text << call.cls << "." << call.method << call.signature << "(";
    for (size_t i = 0; i < call.args.size(); ++i) text << (i ? ", " : "") << call.args[i];
    text << ")";
    return text.str();
}

}  // namespace

JavaSide* JavaSide::getInstance() {
    static JavaSide instance;
    return &instance;
}

void JavaSide::checkArguments(const JavaCall& call) {
    JniSignature signature;
    if (!JniSignature::parse(call.signature, signature)) {
        // A signature that does not parse has no parameter list to compare with, so this is
        // reported on its own and the argument check is skipped.
        ENGINE_ASSERT(false, "JavaSide: malformed JNI signature in " + describe(call));
        return;
    }
    ENGINE_ASSERT(signature.accepts(call.args), "JavaSide: arguments do not fit " + describe(call));
}

void JavaSide::checkAnswer(const JavaCall& call, const JavaValue& answer) {
    JniSignature signature;
    // A malformed signature passes silently here because checkArguments, which runs before the
    // handler, has already reported it.
    if (!JniSignature::parse(call.signature, signature) || signature.answers(answer)) return;
    std::ostringstream text;
    text << "JavaSide: answer " << answer << " does not fit " << describe(call);
    ENGINE_ASSERT(false, text.str());
}

void JavaSide::setStaticMethod(const std::string& cls, const std::string& method, const std::string& signature,
                               StaticHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty std::function tests false; storing one would make findStaticMethod report a method
    // that throws std::bad_function_call when called.
    if (handler) {
        staticMethods_[Key(cls, method, signature)] = std::move(handler);
    } else {
        staticMethods_.erase(Key(cls, method, signature));
    }
}

bool JavaSide::findStaticMethod(const std::string& cls, const std::string& method, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return staticMethods_.count(Key(cls, method, signature)) != 0;
}

std::optional<JavaValue> JavaSide::callStatic(const std::string& cls, const std::string& method,
                                              const std::string& signature, const std::vector<JavaValue>& args) {
    StaticHandler handler;
    JavaCall call{cls, method, signature, args, 0};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = staticMethods_.find(Key(cls, method, signature));
        if (found == staticMethods_.end()) return std::nullopt;
        // The handler is copied out under the lock and run after it. std::mutex is not recursive,
        // so a handler that called back in with the lock held would deadlock; the copy also stays
        // valid if another thread replaces or removes the method meanwhile.
        handler = found->second;
        // Logged before the handler runs, so calls the handler makes itself appear after this one.
        calls_.push_back(call);
    }
    checkArguments(call);
    const JavaValue answer = handler(args);
    checkAnswer(call, answer);
    return answer;
}

void JavaSide::setMethod(const std::string& cls, const std::string& method, const std::string& signature,
                         InstanceHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (handler) {
        instanceMethods_[Key(cls, method, signature)] = std::move(handler);
    } else {
        instanceMethods_.erase(Key(cls, method, signature));
    }
}

bool JavaSide::findMethod(const std::string& cls, const std::string& method, const std::string& signature) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return instanceMethods_.count(Key(cls, method, signature)) != 0;
}

std::optional<JavaValue> JavaSide::callMethod(int64_t object, const std::string& cls, const std::string& method,
                                              const std::string& signature, const std::vector<JavaValue>& args) {
    InstanceHandler handler;
    JavaCall call{cls, method, signature, args, object};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = instanceMethods_.find(Key(cls, method, signature));
        // As with static calls, a missing method leaves before anything is logged or checked, even
        // when the object is 0.
        if (found == instanceMethods_.end()) return std::nullopt;
        handler = found->second;
        calls_.push_back(call);
    }
    // Id 0 stands for null, since newObject numbers from 1. The call is already in the log by now,
    // and its handler still runs with object 0 if the assertion returns.
    ENGINE_ASSERT(object != 0, "JavaSide: instance call on a null object: " + describe(call));
    checkArguments(call);
    const JavaValue answer = handler(object, args);
    checkAnswer(call, answer);
    return answer;
}

std::optional<JavaValue> JavaSide::newObject(const std::string& cls, const std::string& signature,
                                             const std::vector<JavaValue>& args) {
    InstanceHandler constructor;
    JavaCall call{cls, kConstructor, signature, args, 0};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = instanceMethods_.find(Key(cls, kConstructor, signature));
        if (found == instanceMethods_.end()) return std::nullopt;
        constructor = found->second;
        // The id is taken only once the constructor is found, so a failed lookup uses up none.
        // Incrementing first makes the first object 1 and keeps 0 free for null and static calls.
        call.object = ++lastObjectId_;
        calls_.push_back(call);
    }
    checkArguments(call);
    // The constructor's own answer is only checked against the signature, whose result should be
    // V; the caller gets the new object's id instead.
    checkAnswer(call, constructor(call.object, args));
    return JavaValue::object(call.object);
}

std::vector<JavaCall> JavaSide::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    return calls_;
}

void JavaSide::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Methods and the id counter stay, so objects made later still get fresh ids.
    calls_.clear();
}

void JavaSide::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    staticMethods_.clear();
    instanceMethods_.clear();
    calls_.clear();
    // Numbering starts again at 1, so an id kept from before the reset can come to name a new
    // object.
    lastObjectId_ = 0;
}

std::optional<std::string> callStaticString(const std::string& cls, const std::string& method,
                                            const std::string& signature, const std::vector<JavaValue>& args) {
    const std::optional<JavaValue> answer = JavaSide::getInstance()->callStatic(cls, method, signature, args);
    // Two cases fall together here: no such method, and an answer of another kind, such as the
    // none that stands for a null string.
    if (!answer || !answer->isString()) return std::nullopt;
    return answer->asString();
}

std::optional<int> callStaticInt(const std::string& cls, const std::string& method, const std::string& signature,
                                 const std::vector<JavaValue>& args) {
    const std::optional<JavaValue> answer = JavaSide::getInstance()->callStatic(cls, method, signature, args);
    if (!answer || !answer->isInt()) return std::nullopt;
    return answer->asInt();
}

std::optional<bool> callStaticBool(const std::string& cls, const std::string& method, const std::string& signature,
                                   const std::vector<JavaValue>& args) {
    const std::optional<JavaValue> answer = JavaSide::getInstance()->callStatic(cls, method, signature, args);
    // An answer of false comes back as an optional holding false, so test has_value() to tell it
    // from a missing method.
    if (!answer || !answer->isBool()) return std::nullopt;
    return answer->asBool();
}

bool callStaticVoid(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args) {
    // True means only that the method was registered; the answer itself is dropped, though
    // callStatic has checked it against the signature.
    return JavaSide::getInstance()->callStatic(cls, method, signature, args).has_value();
}

}  // namespace platform
