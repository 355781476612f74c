/*
 * Checks the rules page, which turns one table row into titled sections of text in a scrolling
 * list. The fixture writes the layouts and both tables first: one says which titles and paragraphs
 * belong to a rule, the other holds the texts. The paragraph lengths are chosen around the
 * 40-letter line, so that block heights, section positions and the scroll bar's thumb can all be
 * worked out by hand. Each test creates the page for one rule id and reads the result from its
 * section list or its scroll view.
 */
#include "Widget/LayerGameRules.h"

#include "Utils/Tables/DataFileNames.h"
#include "Widget/CustomScrollBar.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The paragraph template is 480 wide: 40 letters of the 24-point font a line.
std::string letters(int count) { return std::string(static_cast<size_t>(count), 'a'); }

class LayerGameRulesTest : public ::testing::Test {
protected:
    LayerGameRulesTest() {
        scene = support::freshEngine();
        support::writeCommonWidgetLayouts(folder.packageRoot());
        // In both cells "|" separates sections, and in the second ";" separates the paragraphs of
        // one section. Rule 1 has the titles 1, 2, 3 and the paragraphs 7, then 8 and 9, then 10.
        // Rule 4 repeats paragraph 16 five times to get a list taller than its view.
        folder.writePackageTable(DATA_RULES,
                                 "id,label,ruleId\n"
                                 "1,1|2|3,7|8;9|10\n"
                                 "2,1|2,11|12;13\n"
                                 "3,1|2,14|15\n"
                                 "4,1|2|3|4|5,16|16|16|16|16\n");
        // At 40 letters a line, 80 letters fill two lines, 81 need a third and 400 make ten.
        folder.writePackageTable(DATA_RULES_DES,
                                 "id,rule\n1,Title one\n2,Title two\n3,Title three\n4,Title four\n5,Title five\n"
                                 "7,seven\n8,eight\n9,nine\n10,ten\n"
                                 "11," +
                                     letters(80) + "\n12,short\n13,short too\n14," + letters(81) + "\n15,x\n16," +
                                     letters(400) + "\n");
    }
    ~LayerGameRulesTest() override { support::freshEngine(); }

    // Collects the titles in child order. The visibility test leaves out a hidden label of the
    // same name.
    static std::vector<std::string> titlesIn(const LayerGameRules& rules) {
        std::vector<std::string> titles;
        for (engine::Node* child : rules.getScrollView()->getChildren()) {
            auto* text = dynamic_cast<engine::ui::Text*>(child);
            if (text && text->isVisible() && text->getName() == "Lab_Tga") titles.push_back(text->getString());
        }
        return titles;
    }
    // Picks the index-th visible text block, counted from 0, or null when there are fewer; the
    // tests use the result straight away, so the index must exist.
    static engine::ui::Text* block(const LayerGameRules& rules, size_t index) {
        std::vector<engine::ui::Text*> blocks;
        for (engine::Node* child : rules.getScrollView()->getChildren()) {
            auto* text = dynamic_cast<engine::ui::Text*>(child);
            if (text && text->isVisible() && text->getName() == "Lab_Rule") blocks.push_back(text);
        }
        return index < blocks.size() ? blocks[index] : nullptr;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(LayerGameRulesTest, SectionsAreGroupedFromTheTwoCells) {
    LayerGameRules* rules = LayerGameRules::create(1);
    const std::vector<labelAndPlayDes>& sections = rules->getSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].label, "Title one");
    EXPECT_EQ(sections[0].des, (std::vector<std::string>{"seven"}));
    EXPECT_EQ(sections[1].des, (std::vector<std::string>{"eight", "nine"}));
    EXPECT_EQ(sections[2].des, (std::vector<std::string>{"ten"}));
    EXPECT_EQ(titlesIn(*rules), (std::vector<std::string>{"Title one", "Title two", "Title three"}));
}

// No row has the id 99, and the page must still be created, because its close button is the way
// out.
TEST_F(LayerGameRulesTest, UnknownRuleGivesAnEmptyPageWithItsCloseButton) {
    LayerGameRules* rules = LayerGameRules::create(99);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->getSections().empty());
    EXPECT_NE(rules->getCloseButton(), nullptr);
    EXPECT_TRUE(titlesIn(*rules).empty());
}

TEST_F(LayerGameRulesTest, LinesFollowTheTemplateWidthAndTheBlankLineBetweenParagraphs) {
    // Rule 2: 80 letters is exactly two lines; "short" and "short too" are 1 + blank + 1.
    LayerGameRules* two = LayerGameRules::create(2);
    EXPECT_FLOAT_EQ(block(*two, 0)->getContentSize().height, 2 * 32.0f);
    // Two one-line paragraphs are joined by a blank line into a single label, hence three lines of
    // 32.
    EXPECT_FLOAT_EQ(block(*two, 1)->getContentSize().height, 3 * 32.0f);
    EXPECT_EQ(block(*two, 1)->getString(), "short\n\nshort too");
    // 2 x 32 + 104 + 3 x 32 + 104 (the inner container itself is never below the view).
    EXPECT_FLOAT_EQ(two->getContentTextSize().height, 368.0f);
    // Rule 3: one letter past two lines makes three.
    EXPECT_FLOAT_EQ(block(*LayerGameRules::create(3), 0)->getContentSize().height, 3 * 32.0f);
}

TEST_F(LayerGameRulesTest, SectionsStandBelowEachOther) {
    LayerGameRules* rules = LayerGameRules::create(2);
    // Heights count upwards from the bottom, so positions are measured down from the container's
    // height. It is read here because the container may be taller than the text.
    const float top = rules->getScrollView()->getInnerContainerSize().height;
    engine::ui::Text* first = block(*rules, 0);
    engine::ui::Text* second = block(*rules, 1);
    // The templates' x 340 shifted by -40 is the middle of the 600 wide list; titles 40 below
    // the top, blocks 40 below their titles.
    EXPECT_EQ(first->getPosition(), engine::Vec2(300.0f, top - 80.0f));
    // From the first block it goes down by its two lines plus 40 to the next title, and 40 more to
    // that title's block: 144 in all.
    EXPECT_EQ(second->getPosition(), engine::Vec2(300.0f, top - 80.0f - (2 * 32 + 40) - 40));
}

TEST_F(LayerGameRulesTest, ScrollBarFollowsTheScroll) {
    LayerGameRules* rules = LayerGameRules::create(4);  // five sections of ten lines: 2120 high
    const tagUI_ScrollBar& bar = rules->getScrollBar()->getUi();
    // Each section takes 10 x 32 + 104 = 424, five make 2120. The thumb is the same share of the
    // 480 track as the view is of the text, about 108.7.
    EXPECT_FLOAT_EQ(rules->getScrollBar()->getThumbLength(), 480.0f * 480.0f / 2120.0f);
    // The thumb's end pieces stop 9 short of the track: 471 at the top and 9 at the bottom.
    EXPECT_FLOAT_EQ(bar.thumbTop->getPositionY(), 480.0f - 9.0f);
    rules->getScrollView()->jumpToBottom();
    EXPECT_FLOAT_EQ(bar.thumbBottom->getPositionY(), 9.0f);
    rules->getScrollView()->jumpToTop();
    EXPECT_FLOAT_EQ(bar.thumbTop->getPositionY(), 480.0f - 9.0f);
}

}  // namespace
