#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <vector>

class StarsCampModel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Layout;
class PageView;
class Text;
}  // namespace ui
}  // namespace engine

// One attribute row of the overview: icon, caption, total and cap.
struct Power_Introduce {
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Text* caption = nullptr;
    engine::ui::Text* total = nullptr;
    engine::ui::Text* cap = nullptr;
};

struct UI_StarsCamp_AllCamp {
    engine::ui::Layout* root = nullptr;
    engine::ui::Layout* dotPanel = nullptr;
    engine::ui::Button* btnLeft = nullptr;
    engine::ui::Button* btnRight = nullptr;
    engine::ui::Button* btnTip = nullptr;
    engine::ui::PageView* pages = nullptr;
    engine::ui::ImageView* title = nullptr;
    std::array<Power_Introduce, 4> rows{};
    engine::ui::Button* btnJewel = nullptr;
};

// What a touch on the overview stands for.
enum SC_CallBack { SC_NONE = 0, SC_LEFT = 1, SC_RIGHT = 2, SC_JEWEL = 3, SC_CAMP = 4, SC_TIP = 5 };

// The star camp overview: every camp as a card, three to a page, with its five heroes,
// its lock level and the mark of a camp that has just opened; the selected camp's four
// totals against their caps; and the way into the selected camp.
class StarsCampLayer : public engine::Layer, public Observer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr const char* kLayoutFile = "Image/UIAstrolabe2/UIAstrolabe2_1.ExportJson";
    static constexpr const char* kCardsFile = "Image/UIAstrolabe2/UIAstrolabe2_2.ExportJson";
    static constexpr const char* kNewCampFile = "Image/Ani_xingPanBeiJing/Ani_xingPanBeiJing.ExportJson";
    static constexpr const char* kStepKey = "StarsCampLayer::myupdate";

    static StarsCampLayer* create();
    ~StarsCampLayer() override;
    bool init() override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, TouchType type, SC_CallBack kind, int campIndex);
    void myupdate(float dt);

    const UI_StarsCamp_AllCamp& ui() const { return mUi; }
    const std::vector<engine::ui::ImageView*>& dots() const { return mDots; }
    const std::vector<engine::ui::Layout*>& cards() const { return mCards; }

private:
    StarsCampLayer();
    void initUi();
    void updateNextFram(float dt);
    void clearPages();
    void freshLayerForBigLayer();
    void freshLayerForFiveHero(engine::ui::Layout* card, int campIndex);
    void setNewCampAnimation(int campIndex, bool show);
    void setAttbrute();
    void freshCleckStarCamp(int campIndex);
    void setBigOrSmall(int campIndex);
    void select(int campIndex, bool animated);
    void enterCamp();
    engine::ui::Button* cardButton(int campIndex) const;

    UI_StarsCamp_AllCamp mUi;
    std::vector<engine::ui::ImageView*> mDots;
    std::vector<engine::ui::Layout*> mCards;
    // Kept out of the tree, so that a second camp reply can build the dots again.
    engine::ui::ImageView* mDotTemplate = nullptr;

    ScopedObservation<StarsCampModel> mObservation;
};
