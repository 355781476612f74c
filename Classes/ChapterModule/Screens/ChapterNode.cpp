/*
 * Builds a chapter's widgets from images picked by its id and redraws them on request. init()
 * stores the id before initUI() runs, because the title's file name contains it. The star plaque
 * hangs under the building, while the title and the reward mark hang directly under the node, and
 * that split decides what hides or scales together. The update methods use the widget pointers
 * unchecked, so they rely on init() having run.
 */
#include "ChapterModule/Screens/ChapterNode.h"

#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kTitleFolder = "Image/UIChapter/Title/";
constexpr const char* kDigits = "Image/UIChapter/Title/img_number1.png";
constexpr int kDigitWidth = 26;
constexpr int kDigitHeight = 31;
constexpr float kSlashY = 22.0f;
constexpr float kDigitsY = 9.0f;

// The bottom left anchor makes the position the number's left edge, so a longer number grows only
// to the right.
engine::ui::TextAtlas* digits() {
    engine::ui::TextAtlas* atlas = engine::ui::TextAtlas::create("0", kDigits, kDigitWidth, kDigitHeight, "0");
    atlas->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    atlas->setScale(0.8f);
    return atlas;
}

}  // namespace

ChapterNode* ChapterNode::create(int chapterId) { return engine::createInitialised(new ChapterNode(), chapterId); }

bool ChapterNode::init(int chapterId) {
    if (!Node::init()) return false;
    m_nChapterId = chapterId;
    initUI();
    return true;
}

void ChapterNode::initUI() {
    m_ui.imgBuilding = engine::ui::ImageView::create(std::string(kTitleFolder) + "btn_zhangjiedian_1.png");
    addChild(m_ui.imgBuilding);

    m_ui.imgTitle = engine::ui::ImageView::create(kTitleFolder + std::to_string(m_nChapterId) + "_1.png");
    m_ui.imgTitle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_ui.imgTitle->setPosition(engine::Vec2(-90.0f, 40.0f));
    addChild(m_ui.imgTitle, 2);

    m_ui.imgStarBack = engine::ui::ImageView::create(std::string(kTitleFolder) + "img_di1.png");
    m_ui.imgStarBack->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_ui.imgStarBack->setPosition(engine::Vec2(70.0f, -15.0f));
    m_ui.imgBuilding->addChild(m_ui.imgStarBack);

    m_ui.imgStar = engine::ui::ImageView::create(std::string(kTitleFolder) + "img_star3.png");
    m_ui.imgStar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_ui.imgStar->setPosition(engine::Vec2(-5.0f, 21.0f));
    m_ui.imgStar->setScale(0.6f);
    m_ui.imgStarBack->addChild(m_ui.imgStar);

    m_ui.atlasStarCount = digits();
    m_ui.atlasStarCount->setPosition(engine::Vec2(15.0f, kDigitsY));
    m_ui.imgStarBack->addChild(m_ui.atlasStarCount);

    m_ui.imgSlash = engine::ui::ImageView::create(std::string(kTitleFolder) + "img_number1_xiehao.png");
    m_ui.imgSlash->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_ui.imgSlash->setScale(0.8f);
    m_ui.imgStarBack->addChild(m_ui.imgSlash);

    m_ui.atlasStarTotal = digits();
    m_ui.imgStarBack->addChild(m_ui.atlasStarTotal);

    // Runs last because it needs the count, the slash and the total to exist; it also gives the
    // last two their first position.
    updateStarCount(0, 0);
}

// The slash and the total follow the count's width, so one or two digits line up.
void ChapterNode::updateStarCount(int got, int total) {
    got = std::min(got, total);
    m_ui.atlasStarCount->setString(std::to_string(got));
    // Read after setString(), since the width depends on the new digits. If one digit measures 26,
    // the slash goes to 15 + 26 = 41 and the total to 46.
    const float slashX = m_ui.atlasStarCount->getPositionX() + m_ui.atlasStarCount->getContentSize().width;
    m_ui.imgSlash->setPosition(engine::Vec2(slashX, kSlashY));
    m_ui.atlasStarTotal->setString(std::to_string(total));
    m_ui.atlasStarTotal->setPosition(engine::Vec2(slashX + 5.0f, kDigitsY));
}

void ChapterNode::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    m_ui.imgTitle->loadTexture(kTitleFolder + std::to_string(m_nChapterId) + (enabled ? "_1.png" : "_3.png"));
    // The star plaque is a child of the building and disappears with it; the title stays and only
    // swaps its picture.
    m_ui.imgBuilding->setVisible(enabled);
}

// Repeating a call with the same value does nothing. Resetting the pointer after removal is what
// lets the next show create a new mark.
void ChapterNode::updateStarReward(bool show) {
    if (show && m_ui.imgReward == nullptr) {
        m_ui.imgReward = engine::ui::ImageView::create("Image/UIChapter/Btn/img_baoxiang3_2_1.png");
        m_ui.imgReward->setPosition(m_ui.imgTitle->getPosition() + engine::Vec2(0.0f, 190.0f));
        addChild(m_ui.imgReward);
    } else if (!show && m_ui.imgReward != nullptr) {
        m_ui.imgReward->removeFromParent();
        m_ui.imgReward = nullptr;
    }
}

void ChapterNode::onChapterClicked(bool pressed) {
    const float duration = pressed ? 0.1f : 0.05f;
    const float scale = pressed ? 0.9f : 1.0f;
    // The plaque follows the building's scale as its child; the title is a sibling and needs its
    // own action.
    m_ui.imgBuilding->runAction(engine::ScaleTo::create(duration, scale));
    m_ui.imgTitle->runAction(engine::ScaleTo::create(duration, scale));
}
