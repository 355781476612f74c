#pragma once

#include "SDK/TalkingData.h"
#include "platform/JavaSide.h"

#include <vector>

namespace support {

// Answers the analytics SDK's purchase report on the Java side, so that paying screens and
// stores can report; the calls stay recorded by the Java side for the tests that read them.
inline void answerPurchaseReports() {
    platform::JavaSide::getInstance()->setStaticMethod(
        TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
        [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
}

}  // namespace support
