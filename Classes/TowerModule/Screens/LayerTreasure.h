/*
 * Holds what the treasure wheel must remember between calls: its widgets, its chests by key, the
 * result of an opening, the glow and two positions among the chests. The class is both a layer and
 * an observer, so control enters through the engine's callbacks and button touches on one side and
 * through updateSelf on the other. An opening outlasts a single call, which is why its progress is
 * kept in members. The two positions are iterators into the chest map, so they depend on its
 * entries staying in place.
 */
#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <map>
#include <vector>

class LayerTrail;
class TowerModel;
class TreasureNode;
namespace engine {
class Armature;
}
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

struct tagUI_Treasure {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::Button* pBtnOpen = nullptr;
    engine::ui::Text* pLabCost = nullptr;
    engine::ui::Text* pLabGold = nullptr;
    engine::ui::Text* pLabLeftRefreshTimes = nullptr;
    engine::ui::Button* pBtnRefresh = nullptr;
    engine::ui::Text* pLabRefreshCost = nullptr;
    engine::ui::ImageView* pImgWheel = nullptr;
    engine::ui::ImageView* pImgPlace[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

// The trial treasure: a wheel of six chests opened one at a time for gold, the wheel
// refreshed for gold while refreshes are left. An opening spins a glow over the unopened
// chests until the server's answer is known, then stops on the won chest and shows it.
class LayerTreasure : public engine::Layer, public Observer {
public:
    enum UI_TREASURE_WIDGET {
        UI_TREASURE_WIDGET_CLOSE = 1,
        UI_TREASURE_WIDGET_OPEN = 2,
        UI_TREASURE_WIDGET_REFRESH = 4,
    };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_baozang.ExportJson";
    static constexpr const char* kGlowFile = "Image/Ani_BaoXiang_G/Ani_BaoXiang_G.ExportJson";
    static constexpr const char* kSpinKey = "LayerTreasure::openTreasure";
    static constexpr const char* kCheckKey = "LayerTreasure::checkIsTreasureOpend";
    static constexpr const char* kCloseKey = "LayerTreasure::update";
    // About thirteen of these intervals fit into one kCheckInterval (2.0 / 0.15).
    static constexpr float kSpinInterval = 0.15f;
    static constexpr float kCheckInterval = 2.0f;
    static constexpr int kTextNoRefresh = 20066;
    static constexpr int kTextRefreshesLeft = 20067;

    static LayerTreasure* create();
    bool init() override;
    void setParent(LayerTrail* owner) { m_pParent = owner; }
    void onEnter() override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    void updateSelf(void* param) override;
    void refreshTreasure(const std::multimap<int, int>& chests);
    void openTreasure();
    void checkIsTreasureOpend(float dt);

    const tagUI_Treasure& getUi() const { return m_ui; }
    // Hands out the live map, not a copy: later changes show through the reference, which is valid
    // only as long as the layer.
    const std::multimap<int, TreasureNode*>& getChests() const { return m_mapTreasure; }
    engine::Armature* getGlow() const { return m_pGlow; }

protected:
    LayerTreasure();
    ~LayerTreasure() override;

private:
    using Chest = std::multimap<int, TreasureNode*>::iterator;

    void initUI();
    void spin();
    void stopSpin();
    void removeGlow();
    void settle();
    void showCosts();
    void refresh();
    void close();

    tagUI_Treasure m_ui;
    // As a multimap it accepts several chests under one key, so a lookup by key can match more
    // than one.
    std::multimap<int, TreasureNode*> m_mapTreasure;
    LayerTrail* m_pParent = nullptr;
    std::vector<int> m_vcOpenResult;
    bool m_bFirstEnter = true;
    engine::Armature* m_pGlow = nullptr;
    // Erasing the chest it points to, or clearing m_mapTreasure, invalidates this iterator, and
    // the same holds for m_cursor. Until assigned, neither may be compared or dereferenced.
    Chest m_start;
    Chest m_cursor;

    // Declared last and so destroyed first, while the other members still exist.
    ScopedObservation<TowerModel> mObservation;
};
