#pragma once

#include "platform/JniTypes.h"

// Native side of the NDK helper's Java class: one JSON call from the channel SDK. Any
// thread; the call is handled on the game thread at the start of the next frame.
extern "C" void Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jobject thiz, jstring json);
