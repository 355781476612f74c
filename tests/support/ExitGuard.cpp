#include "support/ExitGuard.h"

#include "engine/Director.h"

#include <gtest/gtest.h>

namespace support {

namespace {

class ExitGuardListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { guardEngineExit(); }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ExitGuardListener);
    return true;
}();

}  // namespace

void guardEngineExit() {
    engine::Director::getInstance()->setExitHook([](int status) {
        ADD_FAILURE() << "the engine ended with status " << status << ": the test popped the last scene";
    });
}

}  // namespace support
