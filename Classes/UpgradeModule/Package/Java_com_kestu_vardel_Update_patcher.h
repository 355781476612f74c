#pragma once

#include "platform/JniTypes.h"

// Native side of the host's `Update.patcher`: rebuilds `newFile` from `oldFile` and the
// BSDIFF40 patch `patchFile` (UTF-8 paths). Returns a PatchResult code: 0 when the new file
// was written, -1 when the patch can't be opened, another negative code for any other failure.
extern "C" jint Java_com_kestu_vardel_Update_patcher(JNIEnv* env, jobject thiz, jstring oldFile, jstring newFile,
                                                     jstring patchFile);
