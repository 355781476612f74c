/*
 * Follows an edit box from the touch that opens its keyboard to the return that closes it, and
 * checks the order of its delegate calls. A recorder turns each call into a line of text, so one
 * comparison covers both which calls came and when. Typing is reported to the delegate, while text
 * set from code is not.
 */
#include "engine/ext/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/ext/EditBoxDelegate.h"

using namespace engine;
using namespace engine::ext;

namespace {

class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { heard.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { heard.push_back("return"); }

    std::vector<std::string> heard;
};

class EditBoxes : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        box_ = EditBox::create(Size(200, 40));
        ASSERT_NE(box_, nullptr);
        box_->setPosition(Vec2(300, 300));
        box_->setDelegate(&recorder_);
        scene_->addChild(box_);
    }

    // The box is given the address of this recorder and reports to it long after SetUp returns, so
    // it is a member and not a local.
    Recorder recorder_;
    EditBox* box_ = nullptr;
};

TEST_F(EditBoxes, ATouchOpensTheKeyboardAndTypingFollowsTheLimit) {
    // The limit counts code points, not bytes: two characters of three bytes each leave room for
    // one more, so "abc" is cut to "a".
    box_->setMaxLength(3);
    tap(Vec2(300, 300));
    frames(1);
    EXPECT_TRUE(box_->isKeyboardOpen());
    box_->typeText("\xe4\xbd\xa0\xe5\xa5\xbd");  // two code points, six bytes
    box_->typeText("abc");
    box_->typeText("d");  // full: nothing changes
    box_->pressReturn();
    // The literal is split because a hex escape takes in every hex digit after it; an "a" directly
    // behind \xbd would become part of the escape.
    EXPECT_EQ(box_->getText(),
              "\xe4\xbd\xa0\xe5\xa5\xbd"
              "a");
    // The refused "d" leaves no line, and the end of editing is reported before the return.
    EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"begin", "changed \xe4\xbd\xa0\xe5\xa5\xbd",
                                                         "changed \xe4\xbd\xa0\xe5\xa5\xbd"
                                                         "a",
                                                         "end", "return"}));
    EXPECT_FALSE(box_->isKeyboardOpen());
}

TEST_F(EditBoxes, TextFromCodeIsQuietAndPasswordsAreMasked) {
    box_->setText("secret");
    box_->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_TRUE(recorder_.heard.empty());
    EXPECT_EQ(box_->getShownText(), "******");
    EXPECT_EQ(box_->getContentSize(), Size(200, 40));
    box_->setPreferredSize(Size(260, 40));
    EXPECT_EQ(box_->getContentSize(), Size(260, 40));
}

// A subclass built as the game's own boxes are: new, the protected init, autorelease.
class NamedBox : public EditBox {
public:
    static NamedBox* create(const Size& size) {
        NamedBox* box = new NamedBox();
        // A box whose init fails has not been handed to autorelease yet, so it has to be deleted
        // here.
        if (!box->initWithSizeAndBackgroundSprite(size, "")) {
            delete box;
            return nullptr;
        }
        box->autorelease();
        return box;
    }
};

TEST_F(EditBoxes, ASubclassIsBuiltLikeItsBase) {
    NamedBox* named = NamedBox::create(Size(120, 30));
    ASSERT_NE(named, nullptr);
    named->setPosition(Vec2(600, 300));
    named->setDelegate(&recorder_);
    scene_->addChild(named);
    EXPECT_EQ(named->getPreferredSize(), Size(120, 30));
    EXPECT_EQ(named->getBackgroundFile(), "");
    tap(Vec2(600, 300));
    frames(1);
    // The fixture's own box reports to the same recorder, so a single "begin" shows that the tap
    // reached one box.
    EXPECT_EQ(recorder_.heard, (std::vector<std::string>{"begin"}));
}

}  // namespace
