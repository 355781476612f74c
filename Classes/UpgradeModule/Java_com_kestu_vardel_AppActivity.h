#pragma once

#include "platform/JniTypes.h"

// Native methods of the host activity's update side. The host may call them from any
// thread; what they change happens on the game thread, from its next frame. Each
// returns 0.

// The installed package version; a new one also becomes the current resource version.
extern "C" jint Java_com_kestu_vardel_AppActivity_writeVersion(JNIEnv* env, jobject thiz, jstring version);
// A message that ends the game once the player confirms it.
extern "C" jint Java_com_kestu_vardel_AppActivity_showUpdateMessage(JNIEnv* env, jobject thiz, jstring message);
// The result of the host's own update check, as a decimal text; only logged.
extern "C" jint Java_com_kestu_vardel_AppActivity_onLbCheckUpgradeDone(JNIEnv* env, jobject thiz, jstring result);
