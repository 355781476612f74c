/*
 * Converts the Java string to UTF-8 on the calling thread and leaves the dispatch to NDKHelper's
 * queue.
 */
#include "SDK/Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler.h"

#include "SDK/NDKHelper.h"
#include "platform/JavaString.h"

extern "C" void Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv*, jobject, jstring json) {
    NDKHelper::receiveMessageFromJava(platform::JavaString::toUtf8(json));
}
