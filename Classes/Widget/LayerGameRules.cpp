/*
 * Turns a rule id into titled sections of text and lays them out on a scrolling page.
 * parseDesByRuleId fills mSections from the tables first, then initUI binds the layout, and
 * initScrollPanel sizes the page before setContent places the texts. countLines serves both the
 * sizing and the placing, so the reserved height and the drawn blocks rest on the same line
 * counts. Scroll events move the separate scroll bar.
 */
#include "Widget/LayerGameRules.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/LayoutFile.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kShiftX = -40.0f;

// A missing row gives an empty string, so the caller still adds an entry and later entries keep
// their positions.
std::string ruleText(int id) {
    RowData* row = rowOrLog(DataManager::getInstance()->searchRulesTextById(id), "LayerGameRules", DATA_RULES_DES, id);
    return row ? row->getStringData("rule") : std::string();
}

}  // namespace

LayerGameRules* LayerGameRules::create(int ruleId) {
    return engine::createInitialisedWith(new LayerGameRules(),
                                         [ruleId](LayerGameRules& rules) { return rules.initWithId(ruleId); });
}

bool LayerGameRules::initWithId(int ruleId) {
    if (!ModalLayer::init()) return false;
    // Parsing comes before initUI, which sizes the scroll page from mSections.
    parseDesByRuleId(ruleId);
    initUI();
    return true;
}

void LayerGameRules::parseDesByRuleId(int ruleId) {
    RowData* row =
        rowOrLog(DataManager::getInstance()->searchRulesLabelById(ruleId), "LayerGameRules", DATA_RULES, ruleId);
    if (row == nullptr) return;
    const std::string labels = row->getStringData("label");
    if (!labels.empty()) {
        std::vector<int> ids;
        StringFormat::parseCsvStringVec(labels, ids);
        for (int id : ids) mSections.push_back({ruleText(id), {}});
    }
    const std::string groups = row->getStringData("ruleId");
    // Either an empty string or "-1" leaves the sections with titles alone.
    if (groups.empty() || groups == "-1") return;
    std::vector<std::string> pieces;
    StringFormat::parseCsvStringVec(groups, pieces, '|');
    // A group beyond the last title has no section to go to.
    for (size_t k = 0; k < pieces.size() && k < mSections.size(); ++k) {
        std::vector<int> ids;
        if (pieces[k].find(';') == std::string::npos) {
            ids.push_back(leading::toInt(pieces[k].c_str()));
        } else {
            StringFormat::parseCsvStringVecBySemi(pieces[k], ids);
        }
        for (int id : ids) mSections[k].des.push_back(ruleText(id));
    }
}

void LayerGameRules::initUI() {
    mRoot = layoutfile::readPanel("LayerGameRules", kLayoutFile);
    if (mRoot == nullptr) return;
    addChild(mRoot);
    engine::ui::ImageView* barParent = nullptr;
    auto hide = [](engine::ui::Text* label) { label->setVisible(false); };
    bindWidgets(
        mRoot, {
                   {"Btn_Close", &mClose, nullptr,
                    [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClick(sender, type); }},
                   {"ScrollView_Help", &mScroll},
                   {"Lab_Tga", &mTitleTemplate, hide},
                   {"Lab_Rule", &mRuleTemplate, hide},
                   {"Img_di2", &barParent},
               });
    // The methods called from here on use mScroll without a test, so they must not run without it.
    if (mScroll == nullptr) return;
    mScroll->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    mScrollBar = CustomScrollBar::create();
    mScrollBar->initScrollBar(mScroll->getContentSize().height);
    mScrollBar->setPosition(mScroll->getPosition() + engine::Vec2(-6.0f, 0.0f));
    if (barParent != nullptr) barParent->addChild(mScrollBar);
    // A full-length bar at the top is only the starting state; initScrollPanel sets the real
    // length once the text is measured.
    mScrollBar->setScrollBarLengthPercent(1.0f);
    mScrollBar->setScrollBarPercentY(0.0f);
    initScrollPanel();
}

void LayerGameRules::initScrollPanel() {
    mScroll->setInnerContainerSize(getContentTextSize());
    // The bar's length is the visible share of the page: a view 400 high over a page of 1000 gives
    // 0.4. The page size must therefore be set first.
    mScrollBar->setScrollBarLengthPercent(mScroll->getContentSize().height / mScroll->getInnerContainerSize().height);
    mScrollBar->setScrollBarPercentY(0.0f);
    setContent();
}

// Estimates wrapping by measuring each paragraph as one unwrapped line and dividing by the
// template's width. Pass null for text when only the count is wanted.
int LayerGameRules::countLines(const labelAndPlayDes& section, std::string* text) const {
    const int width = mRuleTemplate ? static_cast<int>(mRuleTemplate->getContentSize().width) : 0;
    const std::string font = SystemUtils::getFontFileName();
    int lines = 0;
    std::string joined;
    for (const std::string& paragraph : section.des) {
        const int measured =
            static_cast<int>(engine::ui::Text::create(paragraph, font, kFontSize)->getContentSize().width);
        // A template without width holds one line a paragraph.
        lines += width > 0 ? measured / width + (measured % width != 0 ? 1 : 0) : 1;
        if (joined.empty()) {
            joined = paragraph;
        } else {
            joined += "\n\n" + paragraph;
            // The double line break leaves one blank line between paragraphs, which needs room
            // too. Paragraphs of 3 and 1 lines count as 5.
            lines += 1;
        }
    }
    if (text) *text = joined;
    return lines;
}

engine::Size LayerGameRules::getContentTextSize() const {
    float height = 0.0f;
    for (const labelAndPlayDes& section : mSections) {
        // A section of 5 lines reserves 5 x 32 + 104 = 264. setContent moves down 5 x 32 + 80 =
        // 240 for it, so 24 stay spare per section; a change to the offsets there has to keep
        // within this reserve.
        height += static_cast<float>(countLines(section, nullptr) * kLineHeight + kSectionSpace);
    }
    return engine::Size(mScroll ? mScroll->getInnerContainerSize().width : 0.0f, height);
}

void LayerGameRules::setContent() {
    engine::ui::ImageView* lineTemplate = nullptr;
    bindWidgets(mRoot, {{"Img_TgaLine", &lineTemplate, [](engine::ui::ImageView* line) { line->setVisible(false); }}});
    if (mTitleTemplate == nullptr || mRuleTemplate == nullptr || lineTemplate == nullptr) return;
    // Positions count upwards from the bottom of the page, so layout starts at its full height and
    // works down. The height must already be final here.
    const float innerHeight = mScroll->getInnerContainerSize().height;
    const std::string font = SystemUtils::getFontFileName();
    float prevY = 0.0f;
    int prevLines = 0;
    for (size_t i = 0; i < mSections.size(); ++i) {
        auto* title = static_cast<engine::ui::Text*>(mTitleTemplate->clone());
        auto* line = static_cast<engine::ui::ImageView*>(lineTemplate->clone());
        auto* block = static_cast<engine::ui::Text*>(mRuleTemplate->clone());
        title->setString(mSections[i].label);
        std::string text;
        const int lines = countLines(mSections[i], &text);
        block->setContentSize(engine::Size(block->getContentSize().width, static_cast<float>(lines * kLineHeight)));
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Anchored at its top edge, so the block's y is where its text begins and the block grows
        // downwards from there.
        block->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        block->setString(text);

        const float titleX = mTitleTemplate->getPositionX() + kShiftX;
        // prevY is the top of the previous block, so its height and a gap of 40 are taken off.
        // With a top at 500 and 5 lines the next title sits at 500 - 200 = 300.
        const float titleY = i == 0 ? innerHeight - 40.0f : prevY - (prevLines * kLineHeight + 40.0f);
        title->setPosition(engine::Vec2(titleX, titleY));
        line->setPosition(engine::Vec2(titleX, titleY - 30.0f));
        block->setPosition(engine::Vec2(mRuleTemplate->getPositionX() + kShiftX, titleY - 40.0f));
        prevY = block->getPositionY();
        prevLines = lines;

        mScroll->addChild(title, 1);
        // The templates were hidden when they were bound, so each copy is made visible explicitly.
        title->setVisible(true);
        title->setFontName(font);
        setTextAddStroke(title, engine::Color3B(127, 104, 14), 2.0f);
        mScroll->addChild(block, 1);
        block->setVisible(true);
        block->setFontName(font);
        mScroll->addChild(line, 1);
        line->setVisible(true);
        setTextAddStroke(block, engine::Color3B(121, 17, 17), 2.0f);
    }
}

void LayerGameRules::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    dispose();
}

void LayerGameRules::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != mScroll || type != engine::ui::ScrollView::EventType::SCROLLING) return;
    const float y = mScroll->getInnerContainerPosition().y;
    const float free = mScroll->getInnerContainerSize().height - mScroll->getContentSize().height;
    // The page's y runs from -free at the top to 0 at the bottom, so the ratio is inverted. With
    // free 600 and y -150 the bar stands at 75 percent. A page that fits in the view has nothing
    // to scroll, and the test also avoids dividing by zero.
    mScrollBar->setScrollBarPercentY(free > 0.0f ? (1.0f - (-y) / free) * 100.0f : 0.0f);
}
