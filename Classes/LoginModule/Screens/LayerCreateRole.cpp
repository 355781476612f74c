/*
 * Lets the player pick one of two heroes and a name, then hands both to LoginController. initUI
 * binds the layout, copies the name lists, builds effects and skeletons and ends by selecting the
 * male hero; the later steps use the widgets bound first, so that order matters. Both hero buttons
 * lead to selectHero, which swaps pictures and skeletons and asks setRoleName for a name of that
 * gender. When a name list runs out, a request goes out and the answer comes back through
 * updateSelf.
 */
#include "LoginModule/Screens/LayerCreateRole.h"

#include "LoginModule/LoginController.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SpineAnimation.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"

using engine::Vec2;
using engine::ui::Widget;
using TouchType = Widget::TouchEventType;

namespace {

// Row of the tool system table whose "value" column is the longest name onBtnStart accepts.
constexpr int kNameLengthRow = 10140;
constexpr int kTextNameTooLong = 10252;
// Id of the notice that brings new names; updateSelf ignores notices with another id.
constexpr int kRandomNames = 10101;

// The pictures that differ between the two heroes. infoPrefix has neither number nor extension:
// selectHero appends both, so "male_info" becomes "male_info1.png" for the first info image.
struct HeroLook {
    const char* portrait;
    const char* infoPrefix;
};
constexpr HeroLook kMaleLook = {"Image/UICreat/MainHero/male.png", "Image/UICreat/MainHero/male_info"};
constexpr HeroLook kFemaleLook = {"Image/UICreat/MainHero/female.png", "Image/UICreat/MainHero/female_info"};

// A button that clicks when touched and acts when the touch ends on it.
WidgetTouch clickThen(std::function<void()> action) {
    return [action = std::move(action)](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) action();
    };
}

// Finds the files by a naming rule: "AniPiao" loads AniPiao0.png, AniPiao0.plist and
// AniPiao.ExportJson from Image/AniPiao. The file info has to be added before create, which knows
// the armature by its name alone.
engine::Armature* addArmature(engine::Node* parent, const std::string& name) {
    const std::string folder = "Image/" + name + "/" + name;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(folder + "0.png", folder + "0.plist",
                                                                    folder + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature || !parent) return armature;
    armature->setPosition(Vec2(parent->getContentSize().width / 2, parent->getContentSize().height / 2));
    parent->addChild(armature);
    return armature;
}

}  // namespace

engine::Scene* LayerCreateRole::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (LayerCreateRole* layer = create()) scene->addChild(layer);
    return scene;
}

LayerCreateRole* LayerCreateRole::create() { return engine::createInitialised(new LayerCreateRole()); }

LayerCreateRole::LayerCreateRole() : mObservation(this) {}

// Defined here rather than in the header because MainModel, the type mObservation is built on, is
// only forward-declared there.
LayerCreateRole::~LayerCreateRole() = default;

bool LayerCreateRole::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerCreateRole::initUI() {
    if (engine::Sprite* background = engine::Sprite::create("Image/Bg/img_chuangjian_bg.jpg")) {
        background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(background);
    }
    mUI.pRoot = ScreenFrame("LayerCreateRole", kLayoutFile).unfitted().addTo(this);
    if (mUI.pRoot) {
        bindChildWidgets(mUI.pRoot, {{"Pnl_main", &mUI.pPnlMain}});
    }
    if (engine::ui::Layout* main = mUI.pPnlMain) {
        bindChildWidgets(main,
                         {
                             {"Button_male", &mUI.pBtnMale, nullptr, clickThen([this] { selectMaleHero(true); })},
                             {"Button_female", &mUI.pBtnFemale, nullptr, clickThen([this] { selectFemaleHero(true); })},
                             {"Img_yuanhua", &mUI.pImgPortrait},
                             {"Img_tv", &mUI.pImgTv},
                             {"Btn_roll", &mBtnRoll, nullptr, clickThen([this] { setRoleName(); })},
                             {"Btn_go", &mBtnGo, nullptr, clickThen([this] { onBtnStart(); })},
                         });
        // The skeletons are added to this panel later; clipping cuts off what reaches past its
        // edges.
        if (mUI.pImgTv) {
            bindChildWidgets(mUI.pImgTv, {{"Pnl_hero", &mUI.pPnlHero,
                                           [](engine::ui::Layout* frame) { frame->setClippingEnabled(true); }}});
        }
        Widget* intro = engine::ui::Helper::seekChildByName<Widget>(main, "Img_intr");
        const char* stars[] = {"Img_star1", "Img_star2", "Img_star3"};
        const char* infos[] = {"Img_1st", "Img_2nd", "Img_3rd"};
        // A star or info image that isn't found is stored as null instead of being skipped, so
        // index i keeps matching picture number i + 1 in selectHero. Without the intro widget both
        // vectors stay empty and the loops over them do nothing.
        for (int i = 0; i < 3 && intro; ++i) {
            auto* star = engine::ui::Helper::seekChildByName<engine::ui::ImageView>(intro, stars[i]);
            mUI.stars.push_back(star);
            mUI.infos.push_back(star ? engine::ui::Helper::seekChildByName<engine::ui::ImageView>(star, infos[i])
                                     : nullptr);
        }
        mUI.pTextName = engine::ui::Helper::seekWidgetByName<engine::ui::TextField>(main, "TextField_name");
        // The edit box goes under the text field's own parent, so both share one coordinate space.
        if (mUI.pTextName && (mNameBox = EditBoxEx::create(mUI.pTextName))) {
            mNameBox->setFontName(SystemUtils::getFontFileName());
            mNameBox->setName(kNameBoxName);
            if (engine::Node* parent = mUI.pTextName->getParent()) parent->addChild(mNameBox);
        }
    }
    const NameParam* names = LoginController::getInstance()->getNameParam();
    // These are copies: setRoleName clears a used-up list, and that must not touch the
    // controller's data.
    mMaleNames = names->maleNames;
    mFemaleNames = names->femaleNames;
    initAnimation();
    initSkeleton();
    initActionList();
    // mMaleSelected starts as false, so this call gets past the early return in selectHero and
    // fills the screen; selecting the female hero first would do nothing. No effects are played
    // for this first choice.
    selectMaleHero(false);
}

void LayerCreateRole::initAnimation() {
    engine::Node* main = mUI.pPnlMain;
    if (engine::Armature* drift = addArmature(main, "AniPiao")) drift->getAnimation()->playWithIndex(0);
    // Kept in a member because playSelectAni restarts it; it stays hidden until a hero is picked
    // by button.
    if ((mChoiceEffect = addArmature(main, "AniChoice"))) {
        mChoiceEffect->getAnimation()->playWithIndex(0);
        mChoiceEffect->setVisible(false);
    }
    if (engine::Armature* go = addArmature(main, "AniGotoPlay")) {
        go->setLocalZOrder(10);
        go->getAnimation()->playWithIndex(0);
    }
    if ((mHeroEffect = addArmature(main, "AniJHCS"))) {
        mHeroEffect->setLocalZOrder(10);
        mHeroEffect->setPosition(mHeroEffect->getPosition() + Vec2(-5, 0));
        mHeroEffect->setVisible(false);
    }
}

void LayerCreateRole::initSkeleton() {
    mMaleSkeleton = SpineAnimation::createFighterWithResId(kMaleHero);
    mFemaleSkeleton = SpineAnimation::createFighterWithResId(kFemaleHero);
    for (SpineAnimation* skeleton : {mMaleSkeleton, mFemaleSkeleton}) {
        if (!skeleton) continue;
        skeleton->setAnimation(0, "wait", true);
        if (mUI.pPnlHero) {
            // Feet at the bottom middle of the panel. Both skeletons stay loaded, and selectHero
            // merely toggles which one is visible.
            skeleton->setPosition(Vec2(mUI.pPnlHero->getContentSize().width / 2, 0));
            mUI.pPnlHero->addChild(skeleton);
        }
    }
}

void LayerCreateRole::initActionList() {
    // The two heroes name some of their animations differently ("atks3" against "atks"), hence a
    // list for each.
    mMaleActions = {"wait", "atk", "atks3", "manuSkl2", "victory"};
    mFemaleActions = {"wait", "atk", "atks", "manuSkl", "victory"};
}

void LayerCreateRole::selectMaleHero(bool playAnimation) { selectHero(true, playAnimation); }

void LayerCreateRole::selectFemaleHero(bool playAnimation) { selectHero(false, playAnimation); }

void LayerCreateRole::selectHero(bool male, bool playAnimation) {
    // Pressing the button of the hero already shown changes nothing and doesn't use up a name.
    if (male == mMaleSelected) return;
    mMaleSelected = male;
    // The button of the chosen hero is the one that isn't bright; the other invites a press.
    if (mUI.pBtnMale) mUI.pBtnMale->setBright(!male);
    if (mUI.pBtnFemale) mUI.pBtnFemale->setBright(male);
    const HeroLook& look = male ? kMaleLook : kFemaleLook;
    if (mUI.pImgPortrait) mUI.pImgPortrait->loadTexture(look.portrait);
    for (size_t i = 0; i < mUI.infos.size(); ++i) {
        if (mUI.infos[i]) mUI.infos[i]->loadTexture(std::string(look.infoPrefix) + std::to_string(i + 1) + ".png");
    }
    if (mMaleSkeleton) mMaleSkeleton->setVisible(male);
    if (mFemaleSkeleton) mFemaleSkeleton->setVisible(!male);
    // Comes after the textures are loaded, so the info images slide in with the new hero's
    // pictures.
    if (playAnimation) playSelectAni();
    setRoleName();
}

// Restarts both effects from the beginning and slides the info images in from the right.
void LayerCreateRole::playSelectAni() {
    for (engine::Armature* effect : {mChoiceEffect, mHeroEffect}) {
        if (!effect) continue;
        effect->setVisible(true);
        effect->getAnimation()->playWithIndex(0);
    }
    for (size_t i = 0; i < mUI.infos.size(); ++i) {
        engine::ui::ImageView* info = mUI.infos[i];
        if (!info) continue;
        // The layout position is read first and serves as the target; the image is then moved 450
        // to the right and travels back. Durations grow with the index, 0.25, 0.33 and 0.41
        // seconds, so the images arrive one after another.
        const Vec2 place = info->getPosition();
        info->setPosition(place + Vec2(450, 0));
        info->runAction(
            engine::EaseBackInOut::create(engine::MoveTo::create(0.25f + 0.08f * static_cast<float>(i), place)));
    }
}

// Walks through the chosen gender's list with its own counter. With two names, the first two calls
// show them and the third clears the list and asks for more. The text in the box stays as it is
// until the answer comes.
void LayerCreateRole::setRoleName() {
    std::vector<std::string>& names = mMaleSelected ? mMaleNames : mFemaleNames;
    unsigned& next = mMaleSelected ? mNextMaleName : mNextFemaleName;
    // An empty list means there is nothing to show yet. Returning here also keeps repeated presses
    // from sending another request while one is pending.
    if (names.empty()) return;
    if (next < names.size()) {
        if (mNameBox) mNameBox->setText(names[next]);
        ++next;
        return;
    }
    names.clear();
    next = 0;
    LoginController::getInstance()->sendGetRandomNameMsg(mMaleSelected);
}

// param must point to an ObserverParam, and for this id its data must be a NameParam; the casts
// can't check either.
void LayerCreateRole::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (!notice || notice->id != kRandomNames || !notice->data) return;
    const auto* names = static_cast<const NameParam*>(notice->data);
    // A gender missing from the answer keeps the names it has.
    if (!names->maleNames.empty()) mMaleNames = names->maleNames;
    if (!names->femaleNames.empty()) mFemaleNames = names->femaleNames;
    setRoleName();
}

// Steps the chosen hero through its action list, looping each action until the next call. With
// five actions, calls one to five start them in order; the sixth only sets the counter back to
// zero and leaves the current animation running.
void LayerCreateRole::setSkeletonAction() {
    const std::vector<std::string>& actions = mMaleSelected ? mMaleActions : mFemaleActions;
    unsigned& next = mMaleSelected ? mNextMaleAction : mNextFemaleAction;
    SpineAnimation* skeleton = mMaleSelected ? mMaleSkeleton : mFemaleSkeleton;
    if (next < actions.size()) {
        if (skeleton) skeleton->setAnimation(0, actions[next], true);
        ++next;
    } else {
        next = 0;
    }
}

void LayerCreateRole::onBtnStart() {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kNameLengthRow), "LayerCreateRole",
                            DATA_TOOL_SYSTEM, kNameLengthRow);
    // A missing row gives a limit of 0, so a name of any length above zero is refused.
    const int longest = row ? row->getIntData("value") : 0;
    const std::string name = mNameBox ? mNameBox->getText() : "";
    // A name exactly as long as the limit passes. A longer one shows the message and stays in the
    // box for editing.
    if (StringFormat::getStringLenth(name) > longest) {
        CustomPop::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextNameTooLong), nullptr,
                            CustomPopType::Ok);
        return;
    }
    LoginController::getInstance()->createRole(name, mMaleSelected ? kMaleHero : kFemaleHero);
}
