/*
 * Checks how the bones of an armature pick, replace and refuse the displays they show, and how the
 * armature's box follows from them. The fixture builds one armature from the "Ani_Test" data and a
 * small picture that tests turn into new displays. A bone keeps a list of displays but has at most
 * the shown one as its child, so many checks read the parent and the child count as well as the
 * index.
 */
#include "engine/armature/Bone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ArmatureScene.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Skin.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"

using namespace engine;

namespace {

class ArmatureBones : public ArmatureScene {
protected:
    void SetUp() override {
        ArmatureScene::SetUp();
        const auto red = [](int, int) { return 0xFF0000FFu; };
        // The picture is 30 x 12, unlike the 40 x 20 placeholder, so a size check can tell the new
        // display from the old one.
        ASSERT_TRUE(support::writePng(pictures / "img_gongxihuode.png", 30, 12, red));
        FileUtils::getInstance()->addSearchPath(pictures.path());
        armature = Armature::create("Ani_Test");
        node_->addChild(armature);
    }

    TempFolder pictures;
    Armature* armature = nullptr;
};

TEST_F(ArmatureBones, BonesComeFromTheFileAndShowTheirFirstDisplay) {
    EXPECT_EQ(armature->getBone("missing"), nullptr);
    Bone* text = armature->getBone("TIHUAN_TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), armature);
    EXPECT_EQ(text->getDisplayName(), "tihuan_placeholder.png");
    EXPECT_EQ(text->getDisplayRenderNode()->getContentSize(), Size(40, 20));
    Bone* button = armature->getBone("btn_recruit_1.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getDisplayCount(), 2);
    EXPECT_EQ(button->getCurrentDisplayIndex(), 0);
    Bone* empty = armature->getBone("text");
    // A bone with no displays is still found by name; it answers with a null node and an empty
    // display name.
    EXPECT_EQ(empty->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(empty->getDisplayName(), "");
}

// Where a bone stands from the armature's own origin, its anchor.
Vec2 placeOf(const Armature* armature, const std::string& bone) {
    return armature->getBone(bone)->getPosition() - armature->getAnchorPointInPoints();
}

TEST_F(ArmatureBones, EachBoneStandsWhereTheFilePlacesIt) {
    EXPECT_EQ(placeOf(armature, "TIHUAN_TEXT"), Vec2(12.5f, -8.0f));
    EXPECT_EQ(placeOf(armature, "text"), Vec2(0, 0)) << "no place given";
    EXPECT_EQ(placeOf(armature, "btn_recruit_1.png"), Vec2(0, 0)) << "a text and an overflow";
}

TEST_F(ArmatureBones, TheArmatureIsTheBoxOfWhatItsBonesShow) {
    // The limits start far outside any real place, so the first corner read replaces them. The
    // bone "text" is left out of the loop because it has no display to measure.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const char* name : {"TIHUAN_TEXT", "btn_recruit_1.png"}) {
        const Node* display = armature->getBone(name)->getDisplayRenderNode();
        ASSERT_NE(display, nullptr) << name;
        // Two opposite corners are enough to bound a display as long as it is neither turned nor
        // mirrored; otherwise all four would be needed.
        const Vec2 low = display->convertToWorldSpace(Vec2(0, 0));
        const Vec2 high = display->convertToWorldSpace(Vec2(display->getContentSize().width, display->getContentSize().height));
        left = std::min(left, low.x);
        bottom = std::min(bottom, low.y);
        right = std::max(right, high.x);
        top = std::max(top, high.y);
    }
    const Size size = armature->getContentSize();
    EXPECT_EQ(armature->convertToWorldSpace(Vec2(0, 0)), Vec2(left, bottom));
    EXPECT_EQ(armature->convertToWorldSpace(Vec2(size.width, size.height)), Vec2(right, top));
}

TEST_F(ArmatureBones, ANewDisplayAtTheShownIndexReplacesItAtOnce) {
    Bone* bone = armature->getBone("TIHUAN_TEXT");
    Skin* skin = Skin::create("img_gongxihuode.png");
    ASSERT_NE(skin, nullptr);
    // Index 0 is already taken, so the new skin takes over that place and the count stays at 1.
    bone->addDisplay(skin, 0);
    EXPECT_EQ(bone->getDisplayCount(), 1);
    EXPECT_EQ(bone->getDisplayRenderNode(), skin);
    EXPECT_EQ(skin->getParent(), bone);
    // A single child shows that the old display was detached and not merely covered by the new
    // one.
    EXPECT_EQ(bone->getChildrenCount(), 1u);
    EXPECT_EQ(bone->getDisplayName(), "img_gongxihuode.png");
    EXPECT_EQ(skin->getContentSize(), Size(30, 12));
}

TEST_F(ArmatureBones, DisplaysBeyondTheShownOneWaitForChangeDisplay) {
    Bone* bone = armature->getBone("btn_recruit_1.png");
    Skin* skin = Skin::create("img_gongxihuode.png");
    // This replaces the hidden second display, so the count is still 2 until the next call appends
    // a third.
    bone->addDisplay(skin, 1);
    bone->addDisplay(Sprite::create("img_gongxihuode.png"), 7);  // appended as display 2
    EXPECT_EQ(bone->getDisplayCount(), 3);
    EXPECT_EQ(bone->getDisplayName(), "btn_recruit_1.png");
    // A display that is not shown stays without a parent; it becomes a child of the bone when the
    // index changes to it.
    EXPECT_EQ(skin->getParent(), nullptr);
    bone->changeDisplayWithIndex(1);
    EXPECT_EQ(bone->getDisplayRenderNode(), skin);
    EXPECT_EQ(bone->getChildrenCount(), 1u);
    bone->changeDisplayWithIndex(2);
    EXPECT_EQ(bone->getDisplayName(), "img_gongxihuode.png");
    // An index of -1 hides everything: no display node and no child remain.
    bone->changeDisplayWithIndex(-1);
    EXPECT_EQ(bone->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(bone->getChildrenCount(), 0u);
}

TEST_F(ArmatureBones, ABoneWithoutDisplaysShowsTheFirstOneAdded) {
    Bone* bone = armature->getBone("text");
    Node* card = Sprite::create("img_gongxihuode.png");
    // With nothing shown before, the first display added is shown without a call to
    // changeDisplayWithIndex.
    bone->addDisplay(card, 0);
    EXPECT_EQ(bone->getDisplayRenderNode(), card);
}

TEST_F(ArmatureBones, MissingPicturesAndBadIndexesChangeNothing) {
    Bone* bone = armature->getBone("TIHUAN_TEXT");
    LogCapture log;
    Skin* missing = Skin::create("Image/Icon/ActTip/none.png");
    EXPECT_EQ(missing, nullptr);
    bone->addDisplay(missing, 0);
    Node* placed = Node::create();
    // A node that already has a parent cannot become a display, and the refusal must leave it
    // where it is.
    node_->addChild(placed);
    bone->addDisplay(placed, 0);
    bone->addDisplay(Node::create(), -1);
    bone->changeDisplayWithIndex(5);
    // The three refused additions are a null node, a node with a parent and an index below 0. The
    // change to index 5 is reported in words of its own, checked next.
    EXPECT_EQ(log.count("display refused"), 3u);
    EXPECT_TRUE(log.contains("has no display 5"));
    EXPECT_EQ(bone->getDisplayName(), "tihuan_placeholder.png");
    EXPECT_EQ(placed->getParent(), node_);
}

}  // namespace
