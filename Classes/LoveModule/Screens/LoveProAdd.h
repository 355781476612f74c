#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/Widget.h"

#include <optional>

class LoveModel;

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

struct LOVE_HERO_INFO;
class RowData;

// The panel in which the player turns a hero's friendship points into its four attribute
// bonuses (attack, hit points, two defence coefficients) and resets them for gold. It
// checks what it can see before sending; the server decides.
class LoveProAdd : public ModalLayer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIqingyuan/UIAddition.ExportJson";
    static constexpr const char* kGainLayoutFile = "Image/UIqingyuan/UIAtrributeAdd.ExportJson";
    static constexpr int kKinds = 4;

    static LoveProAdd* create(int heroId);

    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;

    void onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    struct Row {
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Button* add = nullptr;
        engine::ui::Text* cost = nullptr;
        engine::ui::ImageView* max = nullptr;
    };
    struct Ui {
        engine::ui::Layout* root = nullptr;
        engine::ui::ImageView* body = nullptr;
        engine::ui::Button* close = nullptr;
        engine::ui::Button* reset = nullptr;
        engine::ui::Text* friendShip = nullptr;
        engine::ui::ImageView* position = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* tips = nullptr;
        engine::ui::ImageView* addition = nullptr;
        engine::ui::Text* atk = nullptr;
        engine::ui::Text* bonus[kKinds] = {};
        Row rows[kKinds];
    };
    const Ui& ui() const { return mUi; }

protected:
    ~LoveProAdd() override = default;

private:
    LoveProAdd() = default;

    void initUi(int heroId);
    void updataPanelInfo();
    void setFixedInfo();
    void setActiveInfo();
    void attributePiao();
    void onAdd(int kind);
    void onReset();
    LOVE_HERO_INFO* hero() const;
    // The LoveAtrribute row of the hero's current level of a kind (1 to 4), or null.
    RowData* attributeRow(const LOVE_HERO_INFO& hero, int kind) const;

    Ui mUi;
    int mHeroId = 0;
    int mLastKind = 0;

    std::optional<ScopedObservation<LoveModel>> mObservation;
};
