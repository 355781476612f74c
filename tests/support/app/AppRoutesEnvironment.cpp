#include "AppLoginHooks.h"
#include "AppRoutes.h"
#include "AppStoreHooks.h"
#include "support/ExitGuard.h"
#include "support/WritableFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test program opens screens through the application's routes, its lower stores tell
// the upper ones and a login ends through the application's hooks, as the game does; the
// engine's end fails the test that caused it. What a test saves without a writable folder
// of its own goes to one of the program's, never to the folder it was started from.
class AppRoutesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        writable_ = std::make_unique<WritableFolder>();
        AppRoutes::install();
        AppStoreHooks::install();
        AppLoginHooks::install();
        support::guardEngineExit();
    }
    void TearDown() override { writable_.reset(); }
    // A death test's child ends with exit(), which never reaches TearDown and frees the
    // engine's statics first: its folder goes without a word to the engine.
    ~AppRoutesEnvironment() override {
        if (writable_) writable_->leaveEngineAlone();
    }

private:
    std::unique_ptr<WritableFolder> writable_;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new AppRoutesEnvironment);

}  // namespace
