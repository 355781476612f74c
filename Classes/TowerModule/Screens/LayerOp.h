#pragma once

#include "TowerModule/Screens/LayerHeroToolObserver.h"
#include "TowerModule/TowerRecords.h"
#include "TowerModule/tagUI_BUFF_PARAM.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <map>
#include <vector>

class BuffNode;
class LayerTrail;
class OpNode;
class TowerModel;
enum class CustomRetType;
namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine::ui

struct tagUI_Trail_Op {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::ImageView* pImgFrame = nullptr;
    engine::ui::ImageView* pImgOpTitle = nullptr;
    engine::ui::ImageView* pImgBuffTitle = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgStarBg = nullptr;
    engine::ui::Text* pLabStar = nullptr;
    engine::ui::Text* pLabTips = nullptr;
};

// The trial's pop-up window: the opponent choice, three cards of rising difficulty whose
// challenge leads to the line-up, or, after a floor, the buff choice, one BuffNode per
// offered buff bought with stars; leaving the buff choice moves the trial one floor on.
class LayerOp : public engine::Layer, public Observer, public LayerHeroToolObserver {
public:
    enum POP_WND_TYPE { POP_WND_TYPE_OP = 0, POP_WND_TYPE_BUFF = 1 };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_tanchu.ExportJson";
    static constexpr const char* kCloseKey = "LayerOp::update";
    static constexpr int kTextLeaveBuffs = 20049;
    static constexpr int kGuideOpponents = 10044;
    static constexpr int kFormationModeTrail = 2;

    LayerOp();
    ~LayerOp() override;
    static LayerOp* create(POP_WND_TYPE type);
    using engine::Layer::init;
    virtual bool init(POP_WND_TYPE type);
    void onEnter() override;
    void setParent(LayerTrail* owner) { m_pParent = owner; }
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCustomPopRet(engine::Ref* sender, CustomRetType answer);
    void updateSelf(void* param) override;
    void updateStar(int stars);
    void updateBuff(const std::vector<tagUI_BUFF_PARAM>& buffs);
    void updateBuffState(const std::map<int, bool>& states);
    void updateOp(const std::vector<tagUI_TOWER_OP_PARAM>& opponents);
    void updateOpState(int hardLevel);
    void onOpChallange(unsigned hardLevel);
    // A buff card was touched: bought for the team, or first a hero for the single-hero buff.
    void onBuffClicked(int buffId);
    void onSelectHeroConfirm(const int& heroId) override;

    POP_WND_TYPE getType() const { return m_type; }
    LayerTrail* getOwner() const { return m_pParent; }
    int getChosenBuff() const { return mChosenBuff; }
    const tagUI_Trail_Op& getUi() const { return m_ui; }
    const std::map<int, BuffNode*>& getBuffs() const { return m_mapBuff; }
    const std::map<int, OpNode*>& getOps() const { return m_mapOp; }

private:
    void initUI();
    void close();

    tagUI_Trail_Op m_ui;
    LayerTrail* m_pParent = nullptr;
    POP_WND_TYPE m_type = POP_WND_TYPE_OP;
    int mChosenBuff = -1;
    std::map<int, BuffNode*> m_mapBuff;
    std::map<int, OpNode*> m_mapOp;

    ScopedObservation<TowerModel> mObservation;
};
