#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <string>

class CustomScrollBar;

namespace engine {
class Ref;
namespace ui {
class Button;
class Layout;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The widgets of the where-to-get pop-up.
struct UI_Smithy_Equip_Source {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlEquipSource = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Text* pLabEquName = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
};

// Where an item is obtained: its icon and name over one row per source; a tapped row
// closes the pop-up and pushes that source's scene, so leaving it comes back here.
class LayerEquipSource : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIEquip/UIEquipSource.ExportJson";
    static constexpr float kRowHeight = 134.0f;

    static LayerEquipSource* create();
    bool init() override;
    ~LayerEquipSource() override;

    // Fills the pop-up for an item; an item the table lacks leaves it empty.
    void showSrc(const int& itemTemplateId);
    void clearAllItems();
    static std::string getSrcImgName(int kind);

    void onBtnClose(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, int event);
    void onBtnSrcItem(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const int& kind,
                      const int& chapterId, const int& barrierId);

    const UI_Smithy_Equip_Source& getUi() const { return m_ui; }

protected:
    LayerEquipSource() = default;

private:
    void initUI();
    // Opens the source's scene, or shows why it cannot.
    static void goToSource(int kind);

    UI_Smithy_Equip_Source m_ui;
};
