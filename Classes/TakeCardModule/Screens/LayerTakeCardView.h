/*
 * Declares a modal layer that shows one of three pools, the one named by the CardViewType that
 * create and init take. Widget pointers are gathered in one tagUI_CardView, and each tab of the
 * coin and gold pools has its own vector of Card_View_Node. The coin and gold grids each have a
 * scroll view and a custom bar, while the mystery pool uses four fixed slots and needs no list.
 */
#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

namespace engine::ui {
// Used here only through pointers, so a declaration is enough. CheckBox, ScrollView and Widget are
// included instead because the handlers below name their nested event types.
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

class CustomScrollBar;

// Counts from 0, whereas the `buyType` of a draw request counts from 1, so coin is 0 here and 1
// there. Convert between the two, never pass one as the other.
enum CardViewType : int {
    CARD_VIEW_COIN = 0,
    CARD_VIEW_GOLD = 1,
    CARD_VIEW_MYSTERY = 2,
};

// One entry of a pool's list: the item (or hero) id and its place in the list.
struct Card_View_Node {
    int itemId = 0;
    int sort = 0;
};

bool sortHero(Card_View_Node a, Card_View_Node b);

// One of the mystery pool's four featured slots.
struct tagUI_MysterySlot {
    engine::ui::Layout* panel = nullptr;
    engine::ui::ImageView* hot = nullptr;
    engine::ui::Text* tips = nullptr;
    engine::ui::ImageView* rank = nullptr;
    engine::ui::ImageView* type1 = nullptr;
    engine::ui::ImageView* type2 = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Layout* icon = nullptr;
};

// Plain pointers without a destructor: the struct frees no widget, and a copy points at the same
// ones. Each is null until it is bound.
struct tagUI_CardView {
    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* coinPanel = nullptr;
    engine::ui::Button* coinClose = nullptr;
    engine::ui::ScrollView* coinScroll = nullptr;
    engine::ui::CheckBox* coinAll = nullptr;
    engine::ui::CheckBox* coinItem = nullptr;
    engine::ui::CheckBox* coinPiece = nullptr;
    engine::ui::ImageView* goldPanel = nullptr;
    engine::ui::Button* goldClose = nullptr;
    engine::ui::ScrollView* goldScroll = nullptr;
    engine::ui::CheckBox* goldAll = nullptr;
    engine::ui::CheckBox* goldAttack = nullptr;
    engine::ui::CheckBox* goldDefense = nullptr;
    engine::ui::CheckBox* goldSupport = nullptr;
    engine::ui::CheckBox* goldRush = nullptr;
    engine::ui::ImageView* mysteryPanel = nullptr;
    engine::ui::Button* mysteryClose = nullptr;
    // Four slots match the four `heroShow` ids of a pool record.
    std::array<tagUI_MysterySlot, 4> mysterySlots{};
};

// What a draw pool can give: the coin and gold pools as five-column grids by tab, the
// mystery pool as its four featured heroes.
class LayerTakeCardView : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UImall/UImall_preview.ExportJson";
    static constexpr int kColumns = 5;
    static constexpr float kRowHeight = 155.0f;

    static LayerTakeCardView* create(CardViewType type);
    using ModalLayer::init;
    // An overload beside the inherited init; the using line above keeps the base versions visible,
    // which this declaration would otherwise hide.
    virtual bool init(CardViewType type);
    ~LayerTakeCardView() override;

    void openTableInfo();
    void initUI();
    void setCoinAll();
    void setCoinItem();
    void setCoinPiece();
    void setGoldAll();
    void setGoldAtk();
    void setGoldDef();
    void setGoldSup();
    void setGoldRush();
    void reSetCoinCheckBox();
    void reSetGoldCheckBox();
    // Taken by value, so reordering the list inside leaves the caller's vector as it was.
    void setCoinList(std::vector<Card_View_Node> list);
    void setGoldList(std::vector<Card_View_Node> list);
    void setMysteryAll();
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCheckClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    // The struct is const but the widgets it points to are not, so callers can still change them.
    const tagUI_CardView& getUi() const { return mUi; }
    CustomScrollBar* getCoinBar() const { return mCoinBar; }
    CustomScrollBar* getGoldBar() const { return mGoldBar; }

protected:
    LayerTakeCardView();

private:
    void selectTab(engine::ui::CheckBox* tab, bool coin);
    void layOut(engine::ui::ScrollView* view, CustomScrollBar* bar, const std::vector<Card_View_Node>& list, bool gold);
    CustomScrollBar* addBar(engine::ui::ScrollView* view, const char* holder);
    // Writing `struct` declares the type on the spot, so this header needs no include for it.
    void fillMysterySlot(const tagUI_MysterySlot& slot, const struct tagHeroInfo& hero);

    CardViewType mViewType = CARD_VIEW_COIN;
    tagUI_CardView mUi;
    CustomScrollBar* mCoinBar = nullptr;
    CustomScrollBar* mGoldBar = nullptr;
    std::vector<Card_View_Node> mCoinAll;
    std::vector<Card_View_Node> mCoinItem;
    std::vector<Card_View_Node> mCoinPiece;
    std::vector<Card_View_Node> mGoldAll;
    std::vector<Card_View_Node> mGoldAtk;
    std::vector<Card_View_Node> mGoldDef;
    std::vector<Card_View_Node> mGoldSup;
    std::vector<Card_View_Node> mGoldRush;
};
