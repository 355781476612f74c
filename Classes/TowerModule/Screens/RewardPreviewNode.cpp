/*
 * Builds a preview row once, during creation: init places the title at the row's origin, then the
 * separator and the item icons as offsets from the title's position. The pieces become children of
 * the row, while the title and icons are also kept in members for the getters.
 */
#include "TowerModule/Screens/RewardPreviewNode.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

RewardPreviewNode* RewardPreviewNode::create(const tagRewardPreviewParam& param) {
    return engine::createInitialised(new RewardPreviewNode(), param);
}

bool RewardPreviewNode::init(const tagRewardPreviewParam& param) {
    if (!Layout::init()) return false;
    initUI(param);
    return true;
}

void RewardPreviewNode::initUI(const tagRewardPreviewParam& param) {
    DataManager* data = DataManager::getInstance();
    const std::string title = data->searchCommonTexdtById(kTextFloorPrefix) + std::to_string(param.nFloor) +
                              data->searchCommonTexdtById(kTextFloorSuffix);
    m_pTitle = engine::ui::Text::create(title, SystemUtils::getFontFileName(), 40);
    m_pTitle->setTextColor(engine::Color4B(254, 255, 204, 255));
    setTextAddStroke(m_pTitle, engine::Color3B(147, 0, 0), 3);
    m_pTitle->setAnchorPoint(engine::Vec2(0, 0));
    m_pTitle->setPosition(engine::Vec2(0, 0));
    addChild(m_pTitle);

    const engine::Vec2 origin = m_pTitle->getPosition();
    engine::ui::ImageView* line = engine::ui::ImageView::create("Image/Icon/global/img_tanchukuang2_fengexian.png");
    line->setPosition(origin + engine::Vec2(290, -30));
    addChild(line);

    int k = 0;
    for (const auto& [itemId, count] : param.mapReward) {
        UIToolHeader* icon = UIToolHeader::create(itemId);
        // An item that yields no icon is skipped before k advances, so the next icon takes its
        // place and the row has no gap.
        if (icon == nullptr) continue;
        icon->setToolId(itemId);
        icon->setTipsEnabled(true);
        icon->setScale(0.8f);
        icon->setNumEx(count, engine::Color3B(255, 255, 255));
        // With a start of 220 and a step of 105, the third icon (k = 2) stands at x = 430, 20
        // above the title's origin.
        icon->setPosition(origin + engine::Vec2(kFirstItemX + kItemStep * static_cast<float>(k++), 20));
        addChild(icon);
        m_vcItems.push_back(icon);
    }
}
