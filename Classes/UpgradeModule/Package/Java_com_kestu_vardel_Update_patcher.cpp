#include "UpgradeModule/Package/Java_com_kestu_vardel_Update_patcher.h"

#include <string>

#include "UpgradeModule/Package/bspatch.h"
#include "engine/Log.h"
#include "platform/JavaString.h"

extern "C" jint Java_com_kestu_vardel_Update_patcher(JNIEnv*, jobject, jstring oldFile, jstring newFile,
                                                     jstring patchFile) {
    engine::logTag("bspatch.c", "start patcher...");
    const std::string oldPath = platform::JavaString::toUtf8(oldFile);
    const std::string newPath = platform::JavaString::toUtf8(newFile);
    const std::string patchPath = platform::JavaString::toUtf8(patchFile);
    // A null string is a missing path, which bspatch refuses.
    const char* const argv[] = {"bspatch", oldFile ? oldPath.c_str() : nullptr, newFile ? newPath.c_str() : nullptr,
                                patchFile ? patchPath.c_str() : nullptr, nullptr};
    const int result = bspatch(argv);
    engine::logTag("bspatch.c", "patch result %d", result);
    return result;
}
