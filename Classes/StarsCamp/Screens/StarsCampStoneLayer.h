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
class Text;
}  // namespace ui
}  // namespace engine

// What a button of the star stone screen does.
enum STO_LAYBA { STO_LAYBA_TAB = 0, STO_LAYBA_BUY = 1, STO_LAYBA_SET = 2 };

// The stone cell's layout, cloned for every cell.
struct UI_StarsCamp_OneSto {
    engine::ui::Layout* cellTemplate = nullptr;
};

// The star stones of the selected camp slot: five element pages of four, opened by the
// main hero's level; a stone is bought (then inlaid at once) or an owned one inlaid, and
// the inlay plays its burst and leaves the inlaid stone glowing.
class StarsCampStoneLayer : public engine::Layer, public Observer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr int kPages = 4 + 1;
    static constexpr int kStonesAPage = 4;
    static constexpr const char* kLayoutFile = "Image/UIAstrolabe2/UIAstrolabe2_5.ExportJson";
    static constexpr const char* kCellFile = "Image/UIAstrolabe2/UIAstrolabe2_Jewel.ExportJson";
    static constexpr const char* kArmatureFile = "Image/AinXingPanBaoShi/AinXingPanBaoShi.ExportJson";

    static StarsCampStoneLayer* create();
    ~StarsCampStoneLayer() override;
    bool init() override;
    void updateSelf(void* param) override;

    void onBtnClick(engine::Ref* sender, TouchType type, STO_LAYBA kind, int page, int position);
    // The stone at `position` (1 to 4) of `page` (0 to 4) for a slot's hero.
    static int stoneId(int heroId, int page, int position);

    int getCurrentPage() const { return currentPage; }
    const std::vector<engine::ui::Layout*>& getPages() const { return pageList; }
    const std::vector<engine::ui::Layout*>& getCells() const { return cellList; }
    const std::vector<engine::ui::Button*>& getTabs() const { return tabButtonList; }
    const std::array<engine::ui::ImageView*, kPages>& getLocks() const { return lockImages; }

private:
    StarsCampStoneLayer();
    void initUi();
    void initShopFace();
    bool initOneStone(engine::ui::Layout* cell, int position, int page);
    void updateAllInfo();
    void setWhichShow();
    void sendShopInfo(int stone);
    void sendXiangqian(int stone);
    void reseiveShop();
    void resiiveXiangQian();
    void playXiangQianAnimation(int cellIndex);
    void playingXiangQianAnimation();
    void buy(int stone, int position);
    void addGlow(engine::ui::Layout* cell);

    engine::ui::Layout* rootLayout = nullptr;
    engine::ui::Layout* jewelsPanel = nullptr;
    std::array<engine::ui::Button*, kPages> tabButtons{};
    std::array<engine::ui::ImageView*, kPages> lockImages{};
    std::array<engine::ui::Text*, kPages> levelLabels{};
    UI_StarsCamp_OneSto cellWidgets;
    std::vector<engine::ui::Layout*> pageList;
    std::vector<engine::ui::Layout*> cellList;
    std::vector<engine::ui::Button*> tabButtonList;
    int currentPage = 0;
    int selectedStonePos = 0;

    ScopedObservation<StarsCampModel> mObservation;
};
