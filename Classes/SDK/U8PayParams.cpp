/*
 * Makes payment objects already autoreleased, so a caller keeping one must retain it.
 */
#include "SDK/U8PayParams.h"

U8PayParams* U8PayParams::create() {
    auto* params = new U8PayParams();
    params->autorelease();
    return params;
}
