#include "UpgradeModule/Java_com_kestu_vardel_Update_patcher.h"

#include "UpgradeModule/bspatch.h"
#include "engine/Log.h"

extern "C" int Java_com_kestu_vardel_Update_patcher(const char* oldFile, const char* newFile, const char* patchFile) {
    engine::logTag("bspatch.c", "start patcher...");
    const char* const argv[] = {"bspatch", oldFile, newFile, patchFile, nullptr};
    const int result = bspatch(argv);
    engine::logTag("bspatch.c", "patch result %d", result);
    return result;
}
