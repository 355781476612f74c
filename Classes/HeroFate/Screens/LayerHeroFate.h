/*
 * Declares a modal layer that takes the player's touches and also listens to the hero store, and a
 * scene that keeps a pointer to such a layer. The chosen hero and slot are member state: handlers
 * such as onBtnTiedFates and onBtnRefreshFates take no arguments, so a selection reaches them
 * through the members. Results have their own methods, one each for tie, cancel, refresh and
 * replace. Slots are numbered from 0 to 7, and the per-slot arrays share that index.
 */
#pragma once

#include "HeroFate/FateModel.h"
#include "HeroFate/HeroFateController.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>

class HeroModel;
class UIToolHeader;
struct ObserverParam;
// A scoped enum declared without an underlying type is an int, so it is already complete here and
// can be passed by value. The full definition must keep int as its underlying type.
enum class CustomRetType;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Raw pointers, which keep no widget alive by themselves, so they hold good only as long as
// something else owns the widgets. Every entry is null until it is filled.
struct tagUI_HeroFate {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* heroPanel = nullptr;
    engine::ui::Layout* fatePanel = nullptr;
    engine::ui::ScrollView* heroList = nullptr;
    engine::ui::Button* leftButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    std::array<engine::ui::Layout*, 8> slotPanels{};
    std::array<UIToolHeader*, 8> slotIcons{};
    std::array<engine::ui::ImageView*, 8> slotCaptions{};
    engine::ui::ImageView* mainPicture = nullptr;
    engine::ui::Text* costLabel = nullptr;
    std::array<engine::ui::Layout*, 3> buttonHolders{};
};

// The fate slots around the main character: owned heroes in a strip drop into the open
// slots, where they are tied, their bonus rolled again, kept or unbound.
class LayerHeroFate : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UINewfate/UINewfate_main.ExportJson";
    static constexpr const char* kArmatureFile = "Image/Anijieyuanxian/Anijieyuanxian.ExportJson";
    static constexpr const char* kArmature = "Anijieyuanxian";
    static constexpr const char* kLoadKey = "LayerHeroFate";
    // The arrays in tagUI_HeroFate and m_slotUntied spell out 8 themselves, so a different slot
    // count must be changed there as well.
    static constexpr int kSlots = 8;
    static constexpr int kLocked = -100;
    // Differs from kLocked and also from the -1 that slotOfResult gives, so the three negative
    // values cannot be mistaken for one another.
    static constexpr int kOpenEmpty = -99;
    static constexpr int kLineTagBase = 10000;
    static constexpr int kHeartZOrder = 99;
    static constexpr int kLevelSlotsRow = 10047;
    static constexpr int kVipSlotsRow = 10048;
    // Equal to kLevelSlotsRow but independent of it: changing one leaves the other as it is.
    static constexpr int kGuideInterface = 10047;
    static constexpr float kCellWidth = 100.8f;
    static constexpr float kCellOffset = 64.4f;
    static constexpr float kCellScale = 0.84f;
    static constexpr int kVisibleCells = 7;

    static LayerHeroFate* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void initHeroList();
    void showFates();
    void clearBtnPanel();
    static std::string getFateAttriName(const std::string& key);
    // Entries of `value` in the row's "value" list that are not above it (0 without the row).
    static int getCanTiedFatesCount(int value, int row);
    void playTiedFatesLineAni(int slot);

    void onBtnBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnLeft(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnRight(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBtnHeroClicked(int heroId);
    void onBtnFateClicked(int slot, int id);
    void onBtnRemoveFates(int slot);
    void onBtnTiedFates();
    void onBtnRefreshFates();
    void onBtnRefreshReplace();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onCustomRetRemoveFates(engine::Ref* sender, CustomRetType answer);
    bool checkNeedReplaceFate();

    // The struct is read-only to callers, but the widgets behind its pointers are not.
    const tagUI_HeroFate& getUI() const { return m_ui; }
    engine::ui::Button* getTieButton() const { return m_pTieButton; }
    engine::ui::Button* getRefreshButton() const { return m_pRefreshButton; }
    engine::ui::Button* getReplaceButton() const { return m_pReplaceButton; }
    int getSelectedPetId() const { return m_nSelectedPetId; }
    int getSelectedSlot() const { return m_nSelectedSlot; }
    // at() throws for an index outside 0 to 7. A negative slot becomes a huge size_t and throws
    // too, so the -1 from slotOfResult must be ruled out before it is passed here.
    bool isSlotUntied(int slot) const { return m_slotUntied.at(static_cast<size_t>(slot)); }
    int getFirstVisibleIndex() const { return m_nFirstVisibleIndex; }

protected:
    LayerHeroFate();
    ~LayerHeroFate() override;

private:
    void initUI();
    int levelSlots() const;
    static int vipSlots();
    bool isSlotOpen(int slot, int levelOpen, int vipOpen) const;
    void showCaption(int slot, const std::string& key, float value, int quality);
    void showValue(int slot, float value, int quality);
    void setArrow(int slot, const std::string& picture);
    void setUnbindVisible(int slot, bool visible);
    void selectSlot(int slot);
    void leaveSlot(int slot);
    void setSlotTap(int slot, int id);
    void showOpenEmpty(int slot);
    void placeButton(engine::ui::Button* button, int holder, bool popIn);
    void markCell(int heroId, const char* mark);
    void cancelSelectedHeroIcon();
    void dropPendingRoll(FateItemInfo* record);
    int cellCount() const;
    void moveList(int cells);
    // The slot a result of this hero's record draws on; -1 (logged) without one.
    int slotOfResult(int heroId, const char* result) const;
    void playTiedFatesHeartAni(int slot);
    void removeTiedFatesLineAni(int slot);
    void tiedFatesResult(const ObserverParam* param);
    void cancelFatesResult(const ObserverParam* param);
    void refreshFatesResult(const ObserverParam* param);
    void replaceFatesResult(const ObserverParam* param);

    // Held by value, so it lives exactly as long as the layer, unlike the hero commands' single
    // instance, which outlasts the screens.
    HeroFateController m_controller;
    tagUI_HeroFate m_ui;
    std::array<bool, 8> m_slotUntied{};
    engine::ui::Button* m_pTieButton = nullptr;
    engine::ui::Button* m_pRefreshButton = nullptr;
    engine::ui::Button* m_pReplaceButton = nullptr;
    int m_nSelectedPetId = 0;
    // 0 is itself a valid slot index, so the starting value does not mean that no slot is chosen.
    int m_nSelectedSlot = 0;
    int m_nFirstVisibleIndex = 0;

    // Declared last and therefore destroyed first: the observation ends while the controller and
    // the other members still exist. A member added below it would be gone before the observation
    // ends.
    ScopedObservation<HeroModel> mObservation;
};

// The fate screen's scene, which the hero screen pushes.
class SceneHeroFate : public engine::Scene {
public:
    static SceneHeroFate* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    LayerHeroFate* getLayer() const { return m_pLayer; }

protected:
    SceneHeroFate() = default;
    ~SceneHeroFate() override = default;

private:
    // Null until it is assigned, so getLayer can return null on a scene that has no layer yet.
    LayerHeroFate* m_pLayer = nullptr;
};
