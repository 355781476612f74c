/*
 * Makes login results already autoreleased, so a receiver keeping one must retain it.
 */
#include "SDK/U8LoginResult.h"

U8LoginResult* U8LoginResult::create() {
    auto* result = new U8LoginResult();
    result->autorelease();
    return result;
}
