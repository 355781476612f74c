#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class ArtifactModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The widgets of the artifact screen's layout.
struct tag_UIArtifact {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgName = nullptr;
    engine::ui::Layout* pPnlBorn = nullptr;
    std::vector<engine::ui::Layout*> vecGemPanels;
    engine::ui::Layout* pPnlList = nullptr;
    std::vector<engine::ui::Layout*> vecListItems;
    engine::ui::ImageView* pImgDi1 = nullptr;
    engine::ui::Layout* pPnlMain = nullptr;
    engine::ui::Button* pBtnActivation = nullptr;
    std::vector<engine::ui::Layout*> vecConditionRows;
    engine::ui::ImageView* pImgDi2 = nullptr;
    engine::ui::Button* pBtnNormal = nullptr;
    engine::ui::Button* pBtnHigh = nullptr;
    engine::ui::ImageView* pImgCoin = nullptr;
    engine::ui::Text* pLabCost1 = nullptr;
    engine::ui::Text* pLabCost2 = nullptr;
    engine::ui::Layout* pPnlAttriList = nullptr;
    std::vector<engine::ui::Layout*> vecAttriRows;
    engine::ui::Button* pBtnOne = nullptr;
    engine::ui::Button* pBtnTen = nullptr;
    engine::ui::Button* pBtnCancel = nullptr;
    engine::ui::Button* pBtnSave = nullptr;
    engine::ui::ImageView* pImgDi3 = nullptr;
};

// What each button's handler is told.
enum UI_BtnFlag {
    UI_BTN_ACTIVATION = 0,
    UI_BTN_REFINE_ONE,
    UI_BTN_REFINE_TEN,
    UI_BTN_CANCEL,
    UI_BTN_SAVE,
    UI_BTN_NORMAL,
    UI_BTN_HIGH,
    UI_BTN_ARTIFACT,  // the row item at position i gets UI_BTN_ARTIFACT + i
};

// The artifacts: a row selecting one, its picture with its gems or its animations, and on
// the right its activation conditions or its fight attributes with the refine controls.
class ArtifactLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIArtifacts/UIArtifacts.ExportJson";
    static constexpr int kFloatTag = 999;

    static ArtifactLayer* create();
    ~ArtifactLayer() override;
    bool init() override;

    void onEnter() override;
    void update(float dt) override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);
    // The head bar's back button: the main city from the next frame.
    void onBack(engine::ui::Widget::TouchEventType type);

    const tag_UIArtifact& getUI() const { return m_ui; }
    int getCurOrder() const { return m_nCurOrder; }
    int getRefineMode() const { return m_nRefineMode; }
    bool hasRefineResult() const { return m_bRefineResult; }

private:
    ArtifactLayer();

    void initUI();
    void playEnterAni();
    void updateUI();
    void updateListState();
    void updateActiveStates();
    void doArtifactAni();
    void playCommonBGAni();
    void playArtifactAni();
    bool isCanActive();
    void selectArtifact(int order);

    // The refine panel.
    void updateRefineData();
    void updateRefineStates();
    void setRefineCost();
    void setBtnShowState();
    bool isCanRefine();
    void refine(int times);
    void chooseMode(engine::ui::Button* button, int mode);
    void onRefineResult();
    void onRefineSaved();
    void showRefinePanelOf(bool fullyRefined);

    tag_UIArtifact m_ui;
    int m_nCurOrder = 1;
    int m_nRefineMode = 0;
    bool m_bRefineResult = false;
    // Where "Pnl_Main" rests: a slide restarted half way still ends there.
    engine::Vec2 m_panelHome;

    ScopedObservation<ArtifactModel> mObservation;
};
