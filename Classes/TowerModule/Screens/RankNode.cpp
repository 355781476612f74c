/*
 * Builds one row of a ranking list from a player's data: icon, place, name, top floor and a
 * dividing line. The widgets are laid out once from fixed offsets around the icon's position. Only
 * the icon takes touches, and a released touch is passed to the ranking layer with the player's
 * index. The data is read during init alone, so the row does not follow later changes to it.
 */
#include "TowerModule/Screens/RankNode.h"

#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kTextFloorSuffix = 20057;

engine::ui::Text* cornerLabel(const std::string& content, const engine::Color3B& colour) {
    engine::ui::Text* made = engine::ui::Text::create(content, SystemUtils::getFontFileName(), 26);
    made->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    made->setAnchorPoint(engine::Vec2(0, 0));
    return made;
}

}  // namespace

RankNode* RankNode::create(engine::Layer* owner, tagRankingData* data) {
    // Has to be refused here, since init dereferences the pointer without a test.
    if (data == nullptr) return nullptr;
    return engine::createInitialised(new RankNode(), owner, data);
}

bool RankNode::init(engine::Layer* owner, tagRankingData* data) {
    if (!Node::init()) return false;
    m_pParent = owner;
    initUI(*data);
    return true;
}

void RankNode::initUI(const tagRankingData& data) {
    UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(data.nPetResId), -1);
    // Every other position is derived from this point, so the row keeps its layout even when no
    // icon could be made.
    const engine::Vec2 at(150, 30);
    if (icon != nullptr) {
        icon->setScale(0.7f);
        icon->setPosition(at);
        icon->setTouchEnabled(true);
        // Copied so that the listener, which runs long after init, does not hold a reference to
        // the data.
        const int index = data.nIndex;
        icon->addTouchEventListener(
            [this, index](engine::Ref* sender, TouchType event) { onPlayerClicked(sender, event, index); });
        addChild(icon);
    }
    const engine::Vec2 place = at + engine::Vec2(-110, 0);
    if (data.bTopThree) {
        // Indexes start at 0 and picture names at 1: index 0 loads img_1ming.png.
        m_ui.imgRank =
            engine::ui::ImageView::create("Image/Icon/global/img_" + std::to_string(data.nIndex + 1) + "ming.png");
        m_ui.imgRank->setPosition(place);
        addChild(m_ui.imgRank);
    } else {
        // Lower places share one plate with the number written over it, so index 3 shows 4. A row
        // sets either imgRank or txtRank, not both.
        engine::ui::ImageView* plate = engine::ui::ImageView::create("Image/Icon/global/img_4ming.png");
        plate->setPosition(place);
        addChild(plate);
        m_ui.txtRank = engine::ui::Text::create(std::to_string(data.nIndex + 1), "fonts/ARLRDBD.ttf", 26);
        m_ui.txtRank->setPosition(at + engine::Vec2(-112, 2));
        addChild(m_ui.txtRank);
    }
    m_ui.txtName = cornerLabel(data.strNickname, engine::Color3B(232, 222, 181));
    setTextAddStroke(m_ui.txtName, engine::Color3B(125, 63, 28), 2);
    // The label is anchored at its lower left corner, so going down half its height centres it on
    // the icon.
    m_ui.txtName->setPosition(at + engine::Vec2(50, -m_ui.txtName->getContentSize().height / 2));
    addChild(m_ui.txtName);

    const std::string floor =
        std::to_string(data.nTopFloor) + DataManager::getInstance()->searchCommonTexdtById(kTextFloorSuffix);
    m_ui.txtFloor = cornerLabel(floor, engine::Color3B(254, 255, 204));
    // A fixed step from the name's start, not from its end, so the floors line up in a column
    // across rows.
    m_ui.txtFloor->setPosition(m_ui.txtName->getPosition() + engine::Vec2(200, 0));
    addChild(m_ui.txtFloor);

    m_ui.imgLine = engine::ui::ImageView::create("Image/Icon/global/img_tanchukuang2_fengexian.png");
    m_ui.imgLine->setPosition(at + engine::Vec2(100, -45));
    addChild(m_ui.imgLine);
}

void RankNode::onPlayerClicked(engine::Ref*, TouchType event, int index) {
    if (event == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (event == TouchType::ENDED) {
        // The owner is held as a plain layer, hence the cast. With no owner, or one of another
        // type, it yields null and the touch has no effect beyond the sound.
        if (auto* ranking = dynamic_cast<LayerTrailRanking*>(m_pParent)) ranking->onRankingNodeClicked(index);
    }
}
