#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/RichElement.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RichTexts : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        PictureSize::registerSize("icon.png", Size(30, 30));
        text_ = RichText::create();
    }
    void TearDown() override {
        PictureSize::clearRegisteredSizes();
        Director::getInstance()->reset();
    }
    static RichElementText* run(int tag, const std::string& text, float size = 10) {
        return RichElementText::create(tag, Color3B::WHITE, 255, text, "font.ttf", size);
    }

    RichText* text_ = nullptr;
};

TEST_F(RichTexts, AdaptingRunsSitOnOneLineUntilABreak) {
    text_->pushBackElement(run(0, "ab"));
    text_->pushBackElement(RichElementImage::create(1, Color3B::WHITE, 255, "icon.png"));
    text_->pushBackElement(run(2, "\xe4\xbd\xa0"));
    text_->pushBackElement(RichElementNewLine::create(3, Color3B::WHITE, 255));
    text_->pushBackElement(run(4, "c", 20));
    EXPECT_EQ(text_->getLineTexts(), (std::vector<std::string>{"ab\xe4\xbd\xa0", "c"}));
    // Line 1: 10 + 30 + 10 wide, 30 high (the picture); line 2: 10 wide, 20 high.
    EXPECT_EQ(text_->getContentSize(), Size(50, 50));
    const RichText::Line& first = text_->getLines()[0];
    ASSERT_EQ(first.runs.size(), 3u);
    EXPECT_EQ(first.runs[2].x, 40.0f);
}

TEST_F(RichTexts, AFixedWidthWrapsByTheTextMetrics) {
    text_->ignoreContentAdaptWithSize(false);
    text_->setContentSize(Size(40, 100));
    text_->pushBackElement(run(0, "aaaa bbbb"));  // 45 wide
    text_->pushBackElement(run(1, "cc"));
    text_->pushBackElement(RichElementImage::create(2, Color3B::WHITE, 255, "icon.png"));
    EXPECT_EQ(text_->getLineTexts(), (std::vector<std::string>{"aaaa", "bbbbcc", ""}));
    EXPECT_EQ(text_->getContentSize(), Size(40, 100));  // fixed
    EXPECT_EQ(text_->getVirtualRendererSize(), Size(30, 50));
}

TEST_F(RichTexts, ElementsCanBeReadAndRemoved) {
    RichElementText* a = run(0, "a");
    RichElementText* b = run(1, "b");
    text_->pushBackElement(a);
    text_->pushBackElement(b);
    text_->insertElement(RichElementNewLine::create(9, Color3B::WHITE, 255), 1);
    ASSERT_EQ(text_->getElements().size(), 3u);
    EXPECT_EQ(text_->getElements()[1]->getType(), RichElement::Type::NEWLINE);
    EXPECT_EQ(text_->getLineTexts(), (std::vector<std::string>{"a", "b"}));
    text_->removeElement(a);
    text_->removeElement(5);  // ignored
    EXPECT_EQ(text_->getElements().size(), 2u);
    EXPECT_EQ(text_->getLineTexts(), (std::vector<std::string>{"", "b"}));
    text_->removeElement(static_cast<size_t>(0));
    text_->removeElement(b);
    EXPECT_TRUE(text_->getElements().empty());
    EXPECT_EQ(text_->getContentSize(), Size::ZERO);
}

}  // namespace
