/*
 * Draws a chest as a header icon with its count, a stroked name below it and, after
 * setOpened(true), a mark over the icon. The header pointer may be null, and the later steps work
 * without it.
 */
#include "TowerModule/Screens/TreasureNode.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

TreasureNode* TreasureNode::create(int itemId, int count, const std::string& name) {
    return engine::createInitialised(new TreasureNode(), itemId, count, name);
}

bool TreasureNode::init(int itemId, int count, const std::string& name) {
    if (!Node::init()) return false;
    m_nCount = count;
    m_ui.pHeader = UIToolHeader::create(itemId);
    // Without a header, head keeps its default value and the name is placed relative to that.
    engine::Vec2 head;
    if (m_ui.pHeader != nullptr) {
        m_ui.pHeader->setScale(0.76f);
        m_ui.pHeader->setNumEx(count, engine::Color3B(255, 255, 255));
        addChild(m_ui.pHeader, 1);
        head = m_ui.pHeader->getPosition();
    }
    m_ui.pName = engine::ui::Text::create(name, SystemUtils::getFontFileName(), 20);
    setTextAddStroke(m_ui.pName, engine::Color3B(121, 3, 3), 2);
    m_ui.pName->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_ui.pName->setPosition(head + engine::Vec2(0, -60));
    addChild(m_ui.pName);
    return true;
}

void TreasureNode::setOpened(bool opened) {
    // A repeated true returns here, so the mark is created and added at most once per node.
    if (!opened || m_bOpened) return;
    m_bOpened = true;
    m_ui.pOpened = engine::ui::ImageView::create("Image/UINewtower/Icon/img_yihuoqu.png");
    m_ui.pOpened->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (m_ui.pHeader != nullptr) m_ui.pOpened->setPosition(m_ui.pHeader->getPosition());
    // Order 3 puts the mark above the header, which was added at 1.
    addChild(m_ui.pOpened, 3);
}
