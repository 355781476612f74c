#pragma once

#include "StarsCamp/Screens/StarsCampLayerHero.h"
#include "StarsCamp/StarsCampRecords.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class StarsCampModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// One hero's row on the left: its name and its stone's.
struct UI_Left_attribute {
    engine::ui::Text* heroName = nullptr;
    engine::ui::Text* stoneName = nullptr;
};

struct UI_StarsCamp_OneCamp {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* pictureHolder = nullptr;
    engine::ui::Layout* picture = nullptr;
    engine::ui::Text* labTips = nullptr;
    engine::ui::ImageView* bgLeft = nullptr;
    engine::ui::ImageView* bgRight = nullptr;
    std::vector<UI_Left_attribute> left;
    std::vector<UI_Right_attribute> right;
};

enum ONECAMP_CALLBACK { ONECAMP_HERO = 0 };

// One star camp: its picture with the five heroes (grey while not owned, with the icon of
// the stone inlaid for each), their names and stones, and the camp's four totals. A hero
// touch opens the camp hero panel; back goes to the camp overview.
class StarsCampLayerOne : public engine::Layer, public Observer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr const char* kLayoutFile = "Image/UIAstrolabe2/UIAstrolabe2_6.ExportJson";
    static constexpr const char* kCardsFile = "Image/UIAstrolabe2/UIAstrolabe2_2.ExportJson";
    static constexpr const char* kDotName = "mail_flg";
    static constexpr const char* kStoneIconName = "stoname";

    static StarsCampLayerOne* create();
    ~StarsCampLayerOne() override;
    bool init() override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, TouchType type, ONECAMP_CALLBACK kind, int index, engine::ui::Button* button);
    const UI_StarsCamp_OneCamp& ui() const { return mUi; }
    StarsCampLayerHero* heroPanel() const { return mHeroPanel; }
    // The camp shown: the selected one, the first when the selection is outside the list.
    static int shownCamp();

private:
    StarsCampLayerOne();
    void initUi();
    void initPicture(const One_StarsCamp_Attribute& shown);
    void updateLeft();
    void initMid();
    void updateMid();
    void updateRight();
    void setAllFlag();
    void setJoinInFlag(engine::ui::Button* button, bool show);
    void jumpToOnHeroInfo();
    engine::ui::Layout* heroCell(int index) const;
    engine::ui::Button* heroButton(int index) const;

    UI_StarsCamp_OneCamp mUi;
    StarsCampLayerHero* mHeroPanel = nullptr;

    ScopedObservation<StarsCampModel> mObservation;
};
