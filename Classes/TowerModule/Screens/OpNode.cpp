/*
 * Builds a trial opponent's card from one record and turns it between a reward face and a line-up
 * face. Both faces are created up front under the same frame, and a flip only switches which
 * widgets are visible while the frame is turned away. The record is first brought to nine places,
 * because the later steps index it without checking. The build order matters: the frame, holder
 * and card image must exist before the helpers that attach to them or measure from them. A touch
 * on the card stays within this node, while the challenge button reports the difficulty to the
 * owning layer.
 */
#include "TowerModule/Screens/OpNode.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerOp.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Undoes kFrameScale: 1.65837 x 0.603 is about 1, so what is scaled by this inside the frame
// appears at its natural size. Change the two together.
constexpr float kCardScale = 1.65837f;
constexpr float kFrameScale = 0.603f;
constexpr int kTextCaption = 20068;
constexpr size_t kPlaces = 9;
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kMiddleLeft(0.0f, 0.5f);

engine::ui::Text* label(const std::string& text, float size, const engine::Vec2& anchor, const engine::Color3B& colour,
                        const engine::Color3B& stroke) {
    engine::ui::Text* made = engine::ui::Text::create(text, SystemUtils::getFontFileName(), size);
    made->setAnchorPoint(anchor);
    made->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    setTextAddStroke(made, stroke, 2);
    return made;
}

engine::ui::ImageView* image(const std::string& file, const engine::Vec2& anchor = kCentre) {
    engine::ui::ImageView* made = engine::ui::ImageView::create(file);
    made->setAnchorPoint(anchor);
    return made;
}

// The picture ends of a difficulty: its title and its card.
std::pair<std::string, std::string> pictureEnds(int hardLevel) {
    switch (hardLevel) {
        case 1: return {"jiandan.png", "jiandan_1.png"};
        case 2: return {"putong.png", "putong_1.png"};
        case 3: return {"kunnan.png", "kunnan_1.png"};
        default: return {"", ""};
    }
}

// A player's place holds a hero advance id (template id x 100 + step); a computer
// opponent's a monster, whose picture is its row's.
int resIdOf(int opponentId, const matrixData& place) {
    // Must come before the division: -1 / 100 is 0 in integer arithmetic, which would turn an
    // empty place into resource 0.
    if (place.id == -1) return -1;
    // Integer division drops the step: 101203 gives template 1012.
    if (opponentId > 0) return place.id / 100;
    RowData* monster = DataManager::getInstance()->searchMonsterById(place.id);
    if (monster != nullptr) return monster->getIntData("resID");
    // A missing monster row is logged and then treated like an empty place, so the card is still
    // built.
    logMissingRow("OpNode", DATA_MONSTER, place.id, "a unit of opponent " + std::to_string(opponentId));
    return -1;
}

}  // namespace

OpNode* OpNode::create(const tagUI_TOWER_OP_PARAM& record, LayerOp* owner) {
    return engine::createInitialised(new OpNode(), record, owner);
}

bool OpNode::init(const tagUI_TOWER_OP_PARAM& record, LayerOp* owner) {
    if (!Node::init()) return false;
    m_pParent = owner;
    initUI(record);
    return true;
}

void OpNode::initUI(const tagUI_TOWER_OP_PARAM& given) {
    // A copy, because the lists may have to be resized and the caller's record is const.
    tagUI_TOWER_OP_PARAM record = given;
    if (record.vcFormation.size() != kPlaces) {
        engine::log("OpNode: opponent %d has %zu places, not 9", record.nId, record.vcFormation.size());
        // Cuts extra places and fills missing ones with default entries, so indexes 0 to 8 are
        // valid in everything below.
        record.vcFormation.resize(kPlaces);
    }
    // Places without a quality get 0 stars; addHeads reads this list by the same index as the
    // formation.
    record.vcQuality.resize(kPlaces, 0);
    m_nHardLevel = record.nHardLevel;
    // How far the first half of the flip turns: 60 degrees for level 1, 90 for level 2 and 120 for
    // level 3. orbitCallBack derives the second half from it.
    m_fFlipAngle = static_cast<float>(m_nHardLevel - 2) * 30 + 90;

    engine::ui::Layout* layout = engine::ui::Layout::create();
    layout->setContentSize(engine::Size(320, 590));
    layout->setAnchorPoint(kCentre);
    setContentSize(layout->getContentSize());
    addChild(layout);

    const auto [titleEnd, cardEnd] = pictureEnds(m_nHardLevel);
    m_ui.pImgTitle = image("Image/UINewtower/Icon/img_" + titleEnd);
    m_ui.pImgTitle->setPosition(engine::Vec2(0, layout->getContentSize().height / 2));
    layout->addChild(m_ui.pImgTitle);

    m_ui.pImgFrame = image("Image/Icon/global/zise_di.png");
    m_ui.pImgFrame->setScale(kFrameScale);
    // With a height of 590 the title sits at y 295, which puts the frame at y 80. The opponent
    // lines and the button are placed from the frame, so moving it moves them too.
    m_ui.pImgFrame->setPosition(m_ui.pImgTitle->getPosition() + engine::Vec2(0, -215));
    layout->addChild(m_ui.pImgFrame);
    const engine::Size frame = m_ui.pImgFrame->getContentSize();
    const engine::Vec2 frameCentre(frame.width / 2, frame.height / 2);

    m_ui.pImgHolder = image("Image/Icon/Small/-1.png");
    // Lets the holder keep the size set next instead of its picture's. Being as large as the
    // frame, it can use frameCentre for its own children as well.
    m_ui.pImgHolder->ignoreContentAdaptWithSize(false);
    m_ui.pImgHolder->setContentSize(frame);
    m_ui.pImgHolder->setPosition(frameCentre);
    m_ui.pImgFrame->addChild(m_ui.pImgHolder, 1);

    m_ui.pHeroBg = ScreenFrame::load("OpNode", kHeroBgLayout);
    // The layout may fail to load. The card then goes without a hero picture, and addHeroCard
    // checks the same pointer.
    if (m_ui.pHeroBg != nullptr) {
        m_ui.pHeroBg->setScale(kCardScale);
        m_ui.pImgHolder->addChild(m_ui.pHeroBg);
    }

    m_ui.pImgCard = image("Image/UINewtower/Icon/btn_" + cardEnd);
    m_ui.pImgCard->setScale(kCardScale);
    m_ui.pImgCard->setPosition(frameCentre);
    m_ui.pImgCard->setTouchEnabled(true);
    m_ui.pImgCard->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onCardClicked(sender, type); });
    // The holder's drawing order is hero background at 0, shades at 2 and this image at 3. Texts
    // and heads are children of this image, so neither shade darkens them.
    m_ui.pImgHolder->addChild(m_ui.pImgCard, 3);

    // Needs pImgCard, to which it attaches its widgets.
    addRewardFace(record);
    m_ui.pImgLowerShade = image("Image/UINewtower/Icon/img_zhezhao.png");
    m_ui.pImgLowerShade->setScale(3.82702f, 1.43513f);
    m_ui.pImgLowerShade->setPosition(engine::Vec2(frame.width / 2, 75));
    m_ui.pImgHolder->addChild(m_ui.pImgLowerShade, 2);
    // Needs pImgFrame in its final position, since both lines are measured from it.
    addOpponentLines(layout, record);

    m_ui.pBtnChallenge = engine::ui::Button::create("Image/UINewtower/Icon/btn_tiaozhan_1.png",
                                                    "Image/UINewtower/Icon/btn_tiaozhan_2.png",
                                                    "Image/UINewtower/Icon/btn_tiaozhan_3.png");
    m_ui.pBtnChallenge->setPosition(m_ui.pImgFrame->getPosition() + engine::Vec2(0, -300));
    m_ui.pBtnChallenge->addTouchEventListener(
        [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type); });
    layout->addChild(m_ui.pBtnChallenge);

    // The same picture as the lower shade, stretched to cover the whole card. It starts hidden
    // because the reward face shows first.
    m_ui.pImgFullShade = image("Image/UINewtower/Icon/img_zhezhao.png");
    m_ui.pImgFullShade->setScale(3.82702f, 5.58107f);
    m_ui.pImgFullShade->setPosition(frameCentre);
    m_ui.pImgFullShade->setVisible(false);
    m_ui.pImgHolder->addChild(m_ui.pImgFullShade, 2);
    addHeads(record);

    // The card shows the first filled place's hero, place 0 when all are empty.
    size_t shown = 0;
    while (shown < kPlaces && record.vcFormation[shown].id == -1) ++shown;
    // Without this the index would be 9, one past the last place. Place 0 is empty here, so
    // resIdOf gives -1.
    if (shown == kPlaces) shown = 0;
    m_nShownResId = resIdOf(record.nId, record.vcFormation[shown]);
    addHeroCard(m_nShownResId);
}

void OpNode::addRewardFace(const tagUI_TOWER_OP_PARAM& record) {
    const engine::Color3B gold(255, 246, 140);
    const engine::Color3B darkRed(69, 5, 5);
    m_ui.pLabCaption = label(DataManager::getInstance()->searchCommonTexdtById(kTextCaption), 26, engine::Vec2(0, 0),
                             engine::Color3B(248, 227, 86), engine::Color3B(120, 0, 0));
    m_ui.pLabCaption->setPosition(engine::Vec2(55, 80));
    m_ui.pImgCard->addChild(m_ui.pLabCaption);
    // The other reward widgets are placed relative to the caption at (55, 80): the score lands at
    // (190, 80), the star at (130, 60) and its count at (165, 55).
    const engine::Vec2 caption = m_ui.pLabCaption->getPosition();
    m_ui.pLabScore = label(std::to_string(record.nScore), 26, engine::Vec2(0, 0), gold, darkRed);
    m_ui.pLabScore->setPosition(caption + engine::Vec2(135, 0));
    m_ui.pImgCard->addChild(m_ui.pLabScore);
    m_ui.pImgStar = image("Image/Icon/global/img_zhanzhang.png");
    m_ui.pImgStar->setScale(0.8f);
    m_ui.pImgStar->setPosition(caption + engine::Vec2(75, -20));
    m_ui.pImgCard->addChild(m_ui.pImgStar);
    m_ui.pLabStar = label("X" + std::to_string(record.nStar), 26, kMiddleLeft, gold, darkRed);
    m_ui.pLabStar->setPosition(m_ui.pImgStar->getPosition() + engine::Vec2(35, -5));
    m_ui.pImgCard->addChild(m_ui.pLabStar);
}

void OpNode::addOpponentLines(engine::ui::Layout* layout, const tagUI_TOWER_OP_PARAM& record) {
    const engine::Color3B pale(232, 222, 181);
    const engine::Color3B dark(49, 0, 0);
    m_ui.pLabName = label(record.strName, 24, kMiddleLeft, pale, dark);
    m_ui.pLabLevel = label("LV" + std::to_string(record.nLevel), 24, kMiddleLeft, engine::Color3B(248, 227, 86),
                           engine::Color3B(120, 0, 0));
    const engine::Vec2 frame = m_ui.pImgFrame->getPosition();
    const float levelWidth = m_ui.pLabLevel->getContentSize().width;
    // Level, a gap of 20 and name are centred as one line. With widths of 60 and 120, w is 200:
    // the level starts 100 left of the frame's centre, the name 20 left of it, and the line ends
    // 100 to the right.
    const float w = m_ui.pLabName->getContentSize().width + levelWidth + 20;
    m_ui.pLabLevel->setPosition(frame + engine::Vec2(-w / 2, -205));
    m_ui.pLabName->setPosition(m_ui.pLabLevel->getPosition() + engine::Vec2(levelWidth + 20, 2));
    layout->addChild(m_ui.pLabLevel);
    layout->addChild(m_ui.pLabName);

    const std::string power = std::to_string(record.nTotalAtk);
    m_ui.pImgPower = image("Image/UINewtower/Icon/img_zhandouli.png", kMiddleLeft);
    const float iconWidth = m_ui.pImgPower->getContentSize().width;
    // The number's width is estimated at 16 per digit, since its label is made only later. Five
    // digits beside an icon 40 wide give 120, so the icon starts 60 + 10 left of the centre.
    const float v = 16.0f * static_cast<float>(power.size()) + iconWidth;
    m_ui.pImgPower->setPosition(engine::Vec2(frame.x - v / 2 - 10, m_ui.pLabName->getPositionY() - 35));
    layout->addChild(m_ui.pImgPower);
    m_ui.pLabPower = label(power, 24, kMiddleLeft, pale, dark);
    m_ui.pLabPower->setPosition(m_ui.pImgPower->getPosition() + engine::Vec2(iconWidth, -2));
    layout->addChild(m_ui.pLabPower);
}

void OpNode::addHeads(const tagUI_TOWER_OP_PARAM& record) {
    for (size_t j = 0; j < kPlaces; ++j) {
        // Empty places get a head too, with the picture for -1, so the grid keeps its shape.
        const int resId = resIdOf(record.nId, record.vcFormation[j]);
        UIToolHeader* head = UIToolHeader::create("Image/Icon/Small/" + std::to_string(resId) + ".png", -1);
        // Leaves this entry null, so code that walks pHeads has to test each one.
        if (head == nullptr) continue;
        head->setStarsNum(record.vcQuality[j], EnumStarContain::INSIDE_BOTTOM);
        head->setScale(0.6f);
        head->setVisible(false);
        // Fills columns from right to left, each from top to bottom: place 0 is at (220, 275),
        // place 4 at (150, 205) and place 8 at (80, 135).
        head->setPosition(engine::Vec2(220 - 70 * static_cast<float>(j / 3), 275 - 70 * static_cast<float>(j % 3)));
        m_ui.pImgCard->addChild(head);
        m_ui.pHeads[j] = head;
    }
}

void OpNode::addHeroCard(int resId) {
    if (m_ui.pHeroBg == nullptr) return;
    engine::ui::ImageView* card = image(ResourceUtils::getHeroCompleteCardPath(resId));
    // The background's own scale already cancels the frame's, so the picture ends up at about
    // 0.603 of its size.
    card->setScale(kFrameScale);
    const engine::Size bg = m_ui.pHeroBg->getContentSize();
    card->setPosition(engine::Vec2(0.5f * bg.width, 0.3f * bg.height));
    if (RowData* anchor = DataManager::getInstance()->searchCardAcPointById(resId)) {
        std::vector<float> point;
        StringFormat::parseCsvFloatVec(anchor->getStringData("point"), point);
        // The row's point shifts the picture to suit the hero. With no row or fewer than two
        // numbers, the centre anchor from image() stays.
        if (point.size() >= 2) card->setAnchorPoint(engine::Vec2(point[0], point[1]));
    }
    m_ui.pHeroBg->addChild(card);
}

void OpNode::onCardClicked(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    // The flip waits for the release, so a touch that ends as cancelled only plays the sound.
    if (type != TouchType::ENDED) return;
    // Turns the frame from 0 to m_fFlipAngle, then lets orbitCallBack swap the faces and finish.
    // Each half takes kFlipSeconds, 0.6 seconds together.
    m_ui.pImgFrame->runAction(
        engine::Sequence::create(engine::OrbitCamera::create(kFlipSeconds, 0.5f, 0, 0, m_fFlipAngle, 0, 0),
                                 engine::CallFunc::create([this] { orbitCallBack(); }), nullptr));
}

void OpNode::orbitCallBack() {
    // The first head's visibility tells which face is up; no separate flag is kept.
    showForamtion(m_ui.pHeads[0] == nullptr || !m_ui.pHeads[0]->isVisible());
    m_ui.pImgFrame->runAction(
        engine::OrbitCamera::create(kFlipSeconds, 0.5f, 0, m_fFlipAngle + 180, 180 - m_fFlipAngle, 0, 0));
}

void OpNode::showForamtion(bool show) {
    // The hero picture stays visible on both faces and is merely darkened behind the line-up.
    m_ui.pImgFullShade->setVisible(show);
    for (UIToolHeader* head : m_ui.pHeads) {
        if (head != nullptr) head->setVisible(show);
    }
    // The casts give the list one element type, which a braced list of mixed pointer types would
    // not have. pImgCard is not in it, because hiding it would hide the heads as well.
    for (engine::Node* face : {static_cast<engine::Node*>(m_ui.pImgLowerShade),
                               static_cast<engine::Node*>(m_ui.pLabCaption), static_cast<engine::Node*>(m_ui.pLabScore),
                               static_cast<engine::Node*>(m_ui.pImgStar), static_cast<engine::Node*>(m_ui.pLabStar)}) {
        face->setVisible(!show);
    }
}

void OpNode::onBtnClicked(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == TouchType::ENDED && m_pParent != nullptr) {
        // The owner is told the difficulty, not the opponent's id.
        m_pParent->onOpChallange(static_cast<unsigned>(m_nHardLevel));
    }
}

void OpNode::updateState(bool active) {
    // Enabling governs touches and brightness the look, so the two are set together.
    m_ui.pBtnChallenge->setEnabled(active);
    m_ui.pBtnChallenge->setBright(active);
}
