#pragma once

#include "engine/Node.h"

#include <string>

class UIToolHeader;
namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

struct tagUI_Treasure_Node {
    UIToolHeader* pHeader = nullptr;
    engine::ui::Text* pName = nullptr;
    engine::ui::ImageView* pOpened = nullptr;
};

// One chest on the trial treasure wheel: the item with its count and name; once opened it
// wears the taken mark for good.
class TreasureNode : public engine::Node {
public:
    static TreasureNode* create(int itemId, int count, const std::string& name);
    using engine::Node::init;
    virtual bool init(int itemId, int count, const std::string& name);
    void setOpened(bool opened);
    bool isOpend() const { return m_bOpened; }
    int getCount() const { return m_nCount; }
    const tagUI_Treasure_Node& getUi() const { return m_ui; }

protected:
    TreasureNode() = default;

private:
    tagUI_Treasure_Node m_ui;
    bool m_bOpened = false;
    int m_nCount = 0;
};
