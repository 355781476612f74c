#pragma once

#include "platform/JavaValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

// One call that reached a Java method, with its arguments as Java received them.
struct JavaCall {
    std::string cls;
    std::string method;
    std::string signature;
    std::vector<JavaValue> args;
    int64_t object = 0;  // the receiver of an instance call or constructor; 0 for static calls

    bool operator==(const JavaCall& other) const {
        return cls == other.cls && method == other.method && signature == other.signature && args == other.args &&
               object == other.object;
    }
};

// The scriptable Java side: tests and the host register the methods the activity and
// the SDKs would offer. Methods are keyed by class, name and JNI signature exactly as a
// lookup on the device is; a method not registered is missing and its lookup fails.
// Arguments and answers that do not fit the signature raise an engine assertion (the
// device would crash), and the call still goes on. Safe from any thread; handlers run
// outside the lock, so they may call back in.
class JavaSide {
public:
    using StaticHandler = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    using InstanceHandler = std::function<JavaValue(int64_t object, const std::vector<JavaValue>& args)>;

    static constexpr const char* kConstructor = "<init>";

    static JavaSide* getInstance();

    // An empty handler removes the method.
    void setStaticMethod(const std::string& cls, const std::string& method, const std::string& signature,
                         StaticHandler handler);
    bool findStaticMethod(const std::string& cls, const std::string& method, const std::string& signature) const;
    // nullopt when the method is missing (nothing is recorded then).
    std::optional<JavaValue> callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                                        const std::vector<JavaValue>& args = {});

    // Instance methods and constructors (method kConstructor, result V) of a class.
    void setMethod(const std::string& cls, const std::string& method, const std::string& signature,
                   InstanceHandler handler);
    bool findMethod(const std::string& cls, const std::string& method, const std::string& signature) const;
    std::optional<JavaValue> callMethod(int64_t object, const std::string& cls, const std::string& method,
                                        const std::string& signature, const std::vector<JavaValue>& args = {});
    // A new object (ids count from 1) after its registered constructor ran; nullopt
    // when the class has no constructor of that signature.
    std::optional<JavaValue> newObject(const std::string& cls, const std::string& signature,
                                       const std::vector<JavaValue>& args = {});

    std::vector<JavaCall> calls() const;
    void clearCalls();
    // Forgets every method, call and object id.
    void reset();

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    JavaSide() = default;
    static void checkArguments(const JavaCall& call);
    static void checkAnswer(const JavaCall& call, const JavaValue& answer);

    mutable std::mutex mutex_;
    std::map<Key, StaticHandler> staticMethods_;
    std::map<Key, InstanceHandler> instanceMethods_;
    std::vector<JavaCall> calls_;
    int64_t lastObjectId_ = 0;
};

// Shorthands for static calls. Each gives nullopt (false for void) when the method is
// missing, and also when the answer is not of the asked kind (a null string, say).
std::optional<std::string> callStaticString(const std::string& cls, const std::string& method,
                                            const std::string& signature, const std::vector<JavaValue>& args = {});
std::optional<int> callStaticInt(const std::string& cls, const std::string& method, const std::string& signature,
                                 const std::vector<JavaValue>& args = {});
std::optional<bool> callStaticBool(const std::string& cls, const std::string& method, const std::string& signature,
                                   const std::vector<JavaValue>& args = {});
bool callStaticVoid(const std::string& cls, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& args = {});

}  // namespace platform
