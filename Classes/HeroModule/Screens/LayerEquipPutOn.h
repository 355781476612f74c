#pragma once

#include "HeroModule/Screens/LayerHero.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

class HeroModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// Offers an unworn piece for one of a hero's slots: its icon, name, spare count, first two
// attributes and description, and a button that puts it on. It closes once the put-on
// reply has been applied.
class LayerEquipPutOn : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayout = "Image/UIArray/UIPutOnEquip.ExportJson";
    static constexpr int kGuideInterface = 10043;

    // Null when the pop-up cannot be made.
    static LayerEquipPutOn* create(int heroId, int itemId);
    using ModalLayer::init;
    virtual bool init(int heroId, int itemId);
    void onEnter() override;
    void updateSelf(void* param) override;

    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id);

    int getHeroId() const { return heroId; }
    int getItemId() const { return itemId; }
    bool isWaitingReply() const { return waitingReply; }

protected:
    LayerEquipPutOn();
    ~LayerEquipPutOn() override;

private:
    void initUI();
    // "name  value": kinds below 4 as whole numbers, the others as percentages.
    static std::string attributeText(int kind, const std::string& name, double value);

    engine::ui::Layout* root = nullptr;
    engine::ui::ImageView* dialog = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnWear = nullptr;
    engine::ui::ImageView* iconHolder = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Text* countLabel = nullptr;
    engine::ui::Text* attrLabel1 = nullptr;
    engine::ui::Text* attrLabel2 = nullptr;
    engine::ui::Text* descLabel = nullptr;
    engine::ui::Text* tipsLabel = nullptr;
    int itemId = -1;
    int heroId = -1;
    // A put-on asked and not answered: another press would ask twice.
    bool waitingReply = false;

    ScopedObservation<HeroModel> mObservation;
};
