#pragma once

#include "Refinery/RefineryNode.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

class CustomScrollBar;
class RefineryModel;
class ShopexcModel;
namespace engine {
class Ref;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// The refinery: the furnace panel (two tabs, six slots, the predicted yield, the exchange
// shops and the refine button) and the current tab's material list. The tab is the
// refinery model's, so it is kept between visits.
class RefineryLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIRefinery/UIRefinery.ExportJson";
    static constexpr int kSlots = 6;

    static RefineryLayer* create(bool pushed);
    ~RefineryLayer() override;
    using engine::Layer::init;
    bool init(bool pushed);

    void updateSelf(void* param) override;
    void onExit() override;

    // The head bar's back button: pops a pushed refinery, else opens a new main city.
    void onBack(engine::ui::Widget::TouchEventType type);
    void switchState();
    void addMaterilBaGuaList();
    void addMaterilJiuGongList();
    // Empties the furnace; with `keep` false its units go back to the list of the other
    // tab (the one just left).
    void resetLuMateril(bool keep);
    // One unit of pile `index` of the current list into the furnace.
    void setLuMateril(int index);
    void CalculationChip();
    void CalculationOther();
    void setGetDanCount(int itemId, bool add, int amount);

    const std::vector<REFINERY_NODE>& getBaGuaList() const { return m_vcBaGuaList; }
    const std::vector<REFINERY_NODE>& getJiuGongList() const { return m_vcJiuGongList; }
    const std::array<REFINERY_NODE, kSlots>& getLuMateril() const { return m_luMateril; }
    int getDanCount() const { return m_nDanCount; }
    bool isListScrolling() const { return m_bListScrolling; }

private:
    using TouchType = engine::ui::Widget::TouchEventType;

    RefineryLayer();

    void initUi();
    void slideIn();
    void onCheckNotify(engine::Ref* sender, int event);
    void onNotify(engine::Ref* sender, TouchType type);
    void onScrollViewEvent(engine::Ref* sender, int event);
    void onListEntryTouch(int index, TouchType type);
    void onSlotIconTouch(int slot, engine::Ref* sender, TouchType type);
    void onCallMaterilAdd(float dt);
    void onAddMateril(float dt);
    void updateNextFram(float dt);
    void stopHoldTimers();
    void onRefine();
    void onRefineResult();
    void showList(const std::vector<REFINERY_NODE>& list, const char* prefix, bool lightEffect);
    void showDanCount();
    std::vector<REFINERY_NODE>* currentList();
    const char* currentPrefix() const;
    // The list entry's or slot icon's count label.
    void showAmount(engine::Node* icon, int amount);

    engine::ui::Layout* m_pRoot = nullptr;
    engine::ui::Layout* m_pPnlRefinery = nullptr;
    engine::ui::CheckBox* m_pCheckBoxBaGua = nullptr;
    engine::ui::CheckBox* m_pCheckBoxJiuGong = nullptr;
    engine::ui::ImageView* m_pImgBg = nullptr;
    std::array<engine::ui::ImageView*, kSlots> m_pImgSlot{};
    engine::ui::Button* m_pBtnShop1 = nullptr;
    engine::ui::Button* m_pBtnShop2 = nullptr;
    engine::ui::Button* m_pBtnRefining = nullptr;
    engine::ui::ImageView* m_pImgPill1 = nullptr;
    engine::ui::ImageView* m_pImgPill2 = nullptr;
    engine::ui::ImageView* m_pImgPill3 = nullptr;
    engine::ui::ImageView* m_pImgPill4 = nullptr;
    engine::ui::Text* m_pLabAmount = nullptr;
    engine::ui::Text* m_pLabTips = nullptr;
    engine::ui::Layout* m_pPnlMaterial = nullptr;
    engine::ui::ScrollView* m_pScrollItemList = nullptr;
    engine::ui::Text* m_pLabMeTips = nullptr;
    CustomScrollBar* m_pScrollBar = nullptr;
    std::vector<REFINERY_NODE> m_vcBaGuaList;
    std::vector<REFINERY_NODE> m_vcJiuGongList;
    std::array<REFINERY_NODE, kSlots> m_luMateril{};
    bool m_bAutoAdd = false;
    int m_nPressIndex = -1;
    engine::Node* m_pPendingRemove = nullptr;
    int m_nDanCount = 0;
    int m_nLuCount = 0;
    bool m_bListScrolling = false;
    bool m_bPushed = false;
    bool m_bCanRefine = true;

    ScopedObservation<RefineryModel> mObservation;
    ScopedObservation<ShopexcModel> mShopObservation;
};
