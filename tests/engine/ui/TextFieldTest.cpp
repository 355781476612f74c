#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Type = TextField::EventType;

class TextFields : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        field_ = TextField::create("name", "", 20);
        field_->setPosition(Vec2(100, 100));
        field_->addEventListener([this](Ref*, Type type) { events.push_back(type); });
        scene_->addChild(field_);
    }

    TextField* field_ = nullptr;
    std::vector<Type> events;
};

TEST_F(TextFields, ATapAttachesAndTypingRespectsTheLimit) {
    EXPECT_EQ(field_->getContentSize(), Size(40, 20));  // the placeholder's size while empty
    tap(Vec2(100, 100));
    frames(1);
    EXPECT_TRUE(field_->isAttachedWithIME());
    field_->setMaxLengthEnabled(true);
    field_->setMaxLength(3);
    field_->insertText("ab");
    field_->insertText("\xe4\xbd\xa0\xe5\xa5\xbd");  // only the first fits
    field_->insertText("x");                         // full: nothing happens
    field_->deleteBackward();
    EXPECT_EQ(field_->getString(), "ab");
    EXPECT_EQ(field_->getContentSize(), Size(20, 20));
    field_->detachWithIME();
    EXPECT_EQ(events, (std::vector<Type>{Type::ATTACH_WITH_IME, Type::INSERT_TEXT, Type::INSERT_TEXT,
                                         Type::DELETE_BACKWARD, Type::DETACH_WITH_IME}));
}

TEST_F(TextFields, PasswordModeShowsOneMarkPerCodePoint) {
    field_->setPasswordEnabled(true);
    field_->setString("a\xe4\xbd\xa0");
    EXPECT_EQ(field_->getShownText(), "**");
    EXPECT_TRUE(events.empty());  // setString reports nothing
}

}  // namespace
