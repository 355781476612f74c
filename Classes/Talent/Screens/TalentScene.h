/*
 * Declares the talent screen as a scene that holds a pointer to one layer, with the work declared
 * on the layer. The layer keeps five rows of cell widgets, its own list of talent entries and the
 * controller that exchanges the replace-skill command with the server. As an Observer it takes
 * model notices through updateSelf: a server reply goes from the controller to HeroModel, which
 * notifies its observers. The widget pointers start null, so nothing may use them before the
 * layout is bound.
 */
#pragma once

#include "Talent/TalentController.h"
#include "Talent/TalentModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

class HeroModel;
class SimpleRichText;

namespace engine {
namespace ui {
class CheckBox;
class ImageView;
class Layout;
class Text;
}  // namespace ui
}  // namespace engine

// The widgets of one candidate cell.
struct TalentSkillUI {
    engine::ui::CheckBox* checkBox = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::ImageView* newMark = nullptr;
    engine::ui::ImageView* selectFrame = nullptr;
    engine::ui::ImageView* lockMask = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Text* unlockLabel = nullptr;
    engine::ui::Layout* clickPanel = nullptr;
};

// The main hero's five skill rows of three candidates and the description of one.
class TalentLayer : public engine::Layer, public Observer {
public:
    static constexpr const char* kLayoutFile = "Image/UIheroGift/UIheroGift.ExportJson";
    static constexpr int kTagBase = 20000;
    static constexpr float kSlide = 450.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kGuideStep = 10005;

    static TalentLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // The controller's replace-skill notice is a local object of the sender, so param must not be
    // kept after this call returns.
    void updateSelf(void* param) override;

    void updateSkill();
    void showTips(const TalentSkillData* data);

    // Dereferences the result of listOf unchecked, so type must be one for which listOf gives a
    // list.
    const std::vector<TalentSkillUI>& getList(TALENT_SKILL_TYPE type) const { return *listOf(type); }
    engine::ui::Layout* getCdPanel() const { return mCdPanel; }
    engine::ui::Text* getSkillName() const { return mSkillName; }

protected:
    TalentLayer();
    ~TalentLayer() override = default;

private:
    void initUI();
    void initSkillDesUI();
    void initSkillList(engine::Node* parent, std::vector<TalentSkillUI>& list, const std::string& prefix, int typeId);
    void updateSkillList(std::vector<TalentSkillUI>& list, int skillId);
    // The row arrives as a pointer to its list, so the vector it names must outlive the touch
    // callbacks; the row vectors are members for that reason too.
    void onSkillSelected(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                         std::vector<TalentSkillUI>* list);
    void resetCheckBoxState();
    void showEnterAni();
    const TalentSkillData* entryOf(int typeId, int index) const;
    const TalentSkillData* entryOfSkill(int skillId) const;
    int equippedOf(const std::vector<TalentSkillUI>* list) const;
    const std::vector<TalentSkillUI>* listOf(TALENT_SKILL_TYPE type) const;

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ImageView* mSkillIcon = nullptr;
    engine::ui::ImageView* mSkillTypeImage = nullptr;
    engine::ui::Text* mSkillName = nullptr;
    SimpleRichText* mSkillDesc = nullptr;
    engine::ui::Layout* mCdPanel = nullptr;
    TalentModel* mModel = nullptr;
    // Held by value, apart from the model's catalogue: TalentModel::setSkillNewOpenState clears a
    // flag there and leaves this list as it was.
    std::vector<TalentSkillData> mSkillData;
    int mMainHeroLv = 0;
    engine::ui::ImageView* mListBg = nullptr;
    // A direct member, so it listens to the socket exactly as long as the layer exists.
    TalentController mController;
    std::vector<TalentSkillUI> mActiveList;
    std::vector<TalentSkillUI> mAttackList;
    std::vector<TalentSkillUI> mPassive1List;
    std::vector<TalentSkillUI> mPassive2List;
    std::vector<TalentSkillUI> mPassive3List;

    // Declared last and therefore destroyed first, before the lists and the controller. The
    // optional lets the layer exist without an observation.
    std::optional<ScopedObservation<HeroModel>> mObservation;
};

// The main hero's talents, pushed over the screen that opens them.
class TalentScene : public engine::Scene {
public:
    static TalentScene* create();
    bool init() override;
    void onEnter() override;

    TalentLayer* getLayer() const { return mLayer; }

private:
    TalentLayer* mLayer = nullptr;
};
