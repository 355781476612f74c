#pragma once

#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class EditBoxEx;
class MainModel;
class SpineAnimation;

namespace engine {
class Armature;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class TextField;
}  // namespace engine::ui

// Widgets of the role creation layout; none owned.
struct UICreateRole {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlMain = nullptr;
    engine::ui::Button* pBtnMale = nullptr;
    engine::ui::Button* pBtnFemale = nullptr;
    engine::ui::ImageView* pImgPortrait = nullptr;  // "Img_yuanhua"
    engine::ui::ImageView* pImgTv = nullptr;
    engine::ui::Layout* pPnlHero = nullptr;
    std::vector<engine::ui::ImageView*> stars;
    std::vector<engine::ui::ImageView*> infos;
    engine::ui::TextField* pTextName = nullptr;
};

// Role creation: the male or female main hero with portrait, info and skeleton, a random
// name (or a typed one) and the start button that sends the creation.
class LayerCreateRole : public engine::Layer, public Observer {
public:
    static engine::Scene* createScene();
    static LayerCreateRole* create();
    ~LayerCreateRole() override;
    bool init() override;
    void updateSelf(void* param) override;

    void selectMaleHero(bool playAnimation);
    void selectFemaleHero(bool playAnimation);
    // The next random name of the chosen gender; a new batch is asked for when all were shown.
    void setRoleName();
    void setSkeletonAction();
    void onBtnStart();

    EditBoxEx* getNameBox() const { return mNameBox; }
    bool isMaleSelected() const { return mMaleSelected; }

    static constexpr int kMaleHero = 41099;
    static constexpr int kFemaleHero = 41098;
    static constexpr const char* kLayoutFile = "Image/UICreat/UICreat.ExportJson";
    // The name box that stands in for the layout's text field, named so that a script finds it.
    static constexpr const char* kNameBoxName = "EditBox_name";

private:
    LayerCreateRole();
    void initUI();
    void initAnimation();
    void initSkeleton();
    void initActionList();
    void selectHero(bool male, bool playAnimation);
    void playSelectAni();

    UICreateRole mUI;
    EditBoxEx* mNameBox = nullptr;
    engine::ui::Button* mBtnRoll = nullptr;
    engine::ui::Button* mBtnGo = nullptr;
    bool mMaleSelected = false;
    SpineAnimation* mMaleSkeleton = nullptr;
    SpineAnimation* mFemaleSkeleton = nullptr;
    engine::Armature* mChoiceEffect = nullptr;
    engine::Armature* mHeroEffect = nullptr;
    std::vector<std::string> mMaleNames;
    std::vector<std::string> mFemaleNames;
    unsigned mNextMaleName = 0;
    unsigned mNextFemaleName = 0;
    std::vector<std::string> mMaleActions;
    std::vector<std::string> mFemaleActions;
    unsigned mNextMaleAction = 0;
    unsigned mNextFemaleAction = 0;

    ScopedObservation<MainModel> mObservation;
};
