#pragma once

#include <cstdint>

namespace platform {

class JavaString;

// What native entry points receive as their JNI environment; the stand-in keeps
// nothing in it, so one shared environment serves every thread.
struct JniEnvironment {
    static JniEnvironment* current();
};

}  // namespace platform

// The JNI shapes of the native entry points (the extern "C" Java_... functions).
using JNIEnv = platform::JniEnvironment;
using jobject = void*;
using jstring = const platform::JavaString*;
using jint = int32_t;
using jboolean = uint8_t;
