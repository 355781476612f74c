/*
 * Declares a reward row that is filled once from its parameter and afterwards only read through
 * its getters.
 */
#pragma once

#include "TowerModule/TowerRecords.h"
#include "engine/ui/Layout.h"

#include <vector>

class UIToolHeader;
namespace engine::ui {
class Text;
}

// One row of the tower reward preview: the floor's title, a separator and its items.
class RewardPreviewNode : public engine::ui::Layout {
public:
    static constexpr int kTextFloorPrefix = 10110;
    static constexpr int kTextFloorSuffix = 20331;
    static constexpr float kFirstItemX = 220.0f;
    static constexpr float kItemStep = 105.0f;

    static RewardPreviewNode* create(const tagRewardPreviewParam& param);
    using engine::ui::Layout::init;
    virtual bool init(const tagRewardPreviewParam& param);

    engine::ui::Text* getTitle() const { return m_pTitle; }
    const std::vector<UIToolHeader*>& getItems() const { return m_vcItems; }

protected:
    RewardPreviewNode() = default;

private:
    void initUI(const tagRewardPreviewParam& param);

    engine::ui::Text* m_pTitle = nullptr;
    // Plain pointers to icons that are children of the row. Items without an icon are left out, so
    // an index here need not match the position in the reward map.
    std::vector<UIToolHeader*> m_vcItems;
};
