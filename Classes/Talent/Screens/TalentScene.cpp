/*
 * Shows the main hero's talent skills as five rows of candidates beside a panel describing one of
 * them. initUI binds the description widgets, builds the rows from the skill entries and the
 * hero's level, then marks the equipped skills and slides both halves in. A tap moves the marks at
 * once and may send a replace request; when the matching notice reaches updateSelf, the rows are
 * set again from the hero's own data. A row's list position, its widget number less one and the
 * entry's index all mean the same candidate, and most lookups here rest on that.
 */
#include "Talent/Screens/TalentScene.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr const char* kIconFolder = "Image/Icon/Small/";

// iconOf(101) gives "Image/Icon/Small/101.png".
std::string iconOf(int resId) { return kIconFolder + std::to_string(resId) + ".png"; }

// The ultimate of either sex family shows its cooldowns.
bool isUltimate(int typeId) { return typeId % 1000 == 2; }

}  // namespace

TalentScene* TalentScene::create() { return engine::createInitialised(new TalentScene()); }

bool TalentScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = TalentLayer::create();
    // A layer that could not be made is left out, and the scene itself still succeeds.
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void TalentScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}

// The hero's level is read once here, and the lock tests in initSkillList and onSkillSelected both
// use this value, so a cell drawn as locked is also treated as locked when tapped.
TalentLayer::TalentLayer()
    : mModel(TalentModel::getInstance()),
      mSkillData(mModel->getSkillData()),
      mMainHeroLv(HeroModel::getInstance()->getMainHeroLevel()) {}

TalentLayer* TalentLayer::create() { return engine::createInitialised(new TalentLayer()); }

bool TalentLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    return true;
}

void TalentLayer::onEnter() {
    engine::Layer::onEnter();
    // The observation lasts from onEnter to onExit, so the layer follows the notices only while it
    // is on stage and starts anew each time it returns.
    mObservation.emplace(this);
}

void TalentLayer::onExit() {
    mObservation.reset();
    engine::Layer::onExit();
}

void TalentLayer::initUI() {
    // The head bar's callback only schedules update, which does the pop, so the scene is not
    // removed from inside the callback itself.
    mRoot = ScreenFrame("TalentLayer", kLayoutFile)
                .background(kBackground)
                .unfitted()
                .headBar(
                    27, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                .headOrder(1)
                .addTo(this);
    if (mRoot == nullptr) return;
    // The description widgets come first and the rows second, because updateSkill below ticks
    // cells in the rows and fills the description through showTips.
    initSkillDesUI();
    bindWidgets(mRoot, {{"img_di", &mListBg}});
    if (mListBg != nullptr) {
        initSkillList(mListBg, mActiveList, "CheckBox_aoyi", mModel->getSkillTypeId(TALENT_SKILL_ACTIVE));
        initSkillList(mListBg, mAttackList, "CheckBox_pugong", mModel->getSkillTypeId(TALENT_SKILL_ATTACK));
        initSkillList(mListBg, mPassive1List, "CheckBox_beidong1-", mModel->getSkillTypeId(TALENT_SKILL_PASSIVE1));
        initSkillList(mListBg, mPassive2List, "CheckBox_beidong2-", mModel->getSkillTypeId(TALENT_SKILL_PASSIVE2));
        initSkillList(mListBg, mPassive3List, "CheckBox_beidong3-", mModel->getSkillTypeId(TALENT_SKILL_PASSIVE3));
    }
    updateSkill();
    showEnterAni();
}

void TalentLayer::initSkillDesUI() {
    engine::ui::ImageView* lower = nullptr;
    engine::ui::Text* caption = nullptr;
    engine::ui::Text* title = nullptr;
    bindWidgets(mRoot, {{"img_jineng", &mSkillIcon},
                        {"Img_skillType", &mSkillTypeImage},
                        {"Label_jinengming", &mSkillName, useUiFont},
                        {"Label_leiximing", &caption, useUiFont},
                        {"Label_jinengmingbiaoti", &title, useUiFont},
                        {"Image_xinxidi2", &lower},
                        {"Pnl_CD", &mCdPanel}});
    if (mSkillName != nullptr) mSkillName->setString("");
    if (lower == nullptr) return;
    mSkillDesc = SimpleRichText::create();
    mSkillDesc->ignoreContentAdaptWithSize(false);
    mSkillDesc->setContentSize(engine::Size(280, 200));
    mSkillDesc->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = lower->getContentSize();
    // Centred in the panel and raised by 60: a panel of 300 by 240 puts the text's centre at (150,
    // 180).
    mSkillDesc->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 60));
    lower->addChild(mSkillDesc);
}

// Finds the entry for one candidate of one type, or null when the data has none. The pointer leads
// into mSkillData and holds only as long as that storage is unchanged; initSkillList also
// subtracts the start of the storage from it to get a position.
const TalentSkillData* TalentLayer::entryOf(int typeId, int index) const {
    for (const TalentSkillData& data : mSkillData) {
        if (data.typeId == typeId && data.index == index) return &data;
    }
    return nullptr;
}

// Looks up by skill id alone, which is how the hero's record names its equipped skills. Null means
// the id has no entry among the talents.
const TalentSkillData* TalentLayer::entryOfSkill(int skillId) const {
    for (const TalentSkillData& data : mSkillData) {
        if (data.skillId == skillId) return &data;
    }
    return nullptr;
}

void TalentLayer::initSkillList(engine::Node* parent, std::vector<TalentSkillUI>& list, const std::string& prefix,
                                int typeId) {
    for (int i = 0; i < TalentModel::kCandidates; ++i) {
        TalentSkillUI cell;
        // Widget names count from 1 and candidates from 0, so candidate 0 of the first row is
        // "CheckBox_aoyi1".
        const std::string name = prefix + std::to_string(i + 1);
        bindChildWidgets(parent, {{name.c_str(), &cell.checkBox}});
        if (cell.checkBox != nullptr) {
            // Searched under this cell's check box, because the same child names occur in each
            // cell and "img_jineng" is also the name of the icon in the description panel.
            bindWidgets(cell.checkBox, {{"img_jineng", &cell.icon},
                                        {"Image_xinkaiqi", &cell.newMark},
                                        {"Image_xuanzhong", &cell.selectFrame},
                                        {"img_zhezhao", &cell.lockMask},
                                        {"lab_jinengming", &cell.nameLabel, useUiFont},
                                        {"lab_jiesuodengji", &cell.unlockLabel, useUiFont},
                                        {"Pnl_click", &cell.clickPanel}});
        }
        // Each cell starts as locked, with empty texts and no marks. A candidate without an entry
        // keeps that look, since the code below changes only cells that have one.
        if (cell.selectFrame != nullptr) cell.selectFrame->setVisible(false);
        if (cell.lockMask != nullptr) cell.lockMask->setVisible(true);
        if (cell.newMark != nullptr) cell.newMark->setVisible(false);
        if (cell.unlockLabel != nullptr) {
            cell.unlockLabel->setVisible(true);
            cell.unlockLabel->setString("");
        }
        if (cell.nameLabel != nullptr) cell.nameLabel->setString("");
        if (cell.clickPanel != nullptr) {
            cell.clickPanel->setTouchEnabled(true);
            // The tag carries the type id to the touch handler, which takes kTagBase off again.
            cell.clickPanel->setTag(typeId + kTagBase);
            // The handler keeps the address of the row, not of the cell: `cell` is a local that is
            // copied into the list, and a growing vector moves its elements, while the row itself
            // is a member of the layer and stays put.
            std::vector<TalentSkillUI>* target = &list;
            cell.clickPanel->addTouchEventListener(
                [this, target](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onSkillSelected(sender, type, target);
                });
        }
        if (const TalentSkillData* data = entryOf(typeId, i)) {
            if (cell.icon != nullptr) cell.icon->loadTexture(iconOf(data->resId));
            if (cell.nameLabel != nullptr) cell.nameLabel->setString(data->name);
            // The opening level itself counts as open: a skill with openLevel 20 is locked at
            // level 19 and free at 20.
            if (mMainHeroLv < data->openLevel) {
                if (cell.unlockLabel != nullptr) {
                    cell.unlockLabel->setTextColor(engine::Color4B(246, 242, 238, 255));
                    setTextOutlined(
                        cell.unlockLabel,
                        std::to_string(data->openLevel) + DataManager::getInstance()->searchCommonTexdtById(20121),
                        engine::Color3B(224, 40, 40), 1);
                }
            } else {
                if (cell.lockMask != nullptr) cell.lockMask->setVisible(false);
                if (cell.unlockLabel != nullptr) cell.unlockLabel->setVisible(false);
                // The distance from the start of mSkillData is the entry's position, 2 for the
                // third one. The model's list is read at the same position, so both must have the
                // same order and length.
                const TalentSkillData& current = mModel->getSkillData()[static_cast<size_t>(data - mSkillData.data())];
                // The mark needs a rise in level since the recorded one as well as the entry's own
                // flag: recorded 19 and now 20 shows it, recorded 20 and now 20 does not.
                if (mModel->getRecordMainHeroLv() < mMainHeroLv && current.newOpen) {
                    if (cell.newMark != nullptr) cell.newMark->setVisible(true);
                    mModel->setSkillNewOpenState(static_cast<int>(data - mSkillData.data()));
                }
            }
        }
        // Added even when no widget was bound, so that a cell's position stays equal to its
        // candidate index. Skipping one would shift the cells after it.
        list.push_back(cell);
    }
}

// Runs when the layer is built and again after a replace notice. It takes the equipped skills from
// the main hero, so it overrides ticks set by a tap, and it turns the description back to the
// ultimate. Without a main hero the screen stays as it is.
void TalentLayer::updateSkill() {
    const HeroParam* main = HeroModel::getInstance()->getMainHero();
    if (main == nullptr) return;
    updateSkillList(mActiveList, main->a_sklID);
    updateSkillList(mAttackList, main->atkID);
    updateSkillList(mPassive1List, main->p1_sklID);
    updateSkillList(mPassive2List, main->p2_sklID);
    updateSkillList(mPassive3List, main->p3_sklID);
    if (const TalentSkillData* ultimate = entryOfSkill(main->a_sklID)) showTips(ultimate);
}

// Clears the whole row before ticking one cell, so at most one stays ticked. An id without an
// entry, or an index outside the row, leaves the row with no tick.
void TalentLayer::updateSkillList(std::vector<TalentSkillUI>& list, int skillId) {
    for (TalentSkillUI& cell : list) {
        if (cell.checkBox != nullptr) cell.checkBox->setSelected(false);
        if (cell.selectFrame != nullptr) cell.selectFrame->setVisible(false);
    }
    const TalentSkillData* data = entryOfSkill(skillId);
    if (data == nullptr || data->index < 0 || static_cast<size_t>(data->index) >= list.size()) return;
    TalentSkillUI& cell = list[static_cast<size_t>(data->index)];
    if (cell.checkBox != nullptr) cell.checkBox->setSelected(true);
    // Only the first row gets a frame, because the frame marks the skill being described and
    // updateSkill describes the ultimate.
    if (&list == &mActiveList && cell.selectFrame != nullptr) cell.selectFrame->setVisible(true);
}

// Tells the rows apart by address. The third passive is the starting value, and the other four
// rows replace it. The result is -1 without a main hero or when the equipped skill has no entry.
int TalentLayer::equippedOf(const std::vector<TalentSkillUI>* list) const {
    const HeroParam* main = HeroModel::getInstance()->getMainHero();
    if (main == nullptr) return -1;
    int skill = main->p3_sklID;
    if (list == &mActiveList) skill = main->a_sklID;
    if (list == &mAttackList) skill = main->atkID;
    if (list == &mPassive1List) skill = main->p1_sklID;
    if (list == &mPassive2List) skill = main->p2_sklID;
    return entryOfSkill(skill) != nullptr ? skill : -1;
}

void TalentLayer::onSkillSelected(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                  std::vector<TalentSkillUI>* list) {
    // Press, move and cancel events end here; only a completed tap goes on.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    const auto* panel = static_cast<engine::ui::Widget*>(sender);
    const int typeId = panel->getTag() - kTagBase;
    int tapped = -1;
    // Finds the candidate by comparing panels, as the tag holds only the type. It stays -1 if the
    // panel is not in this row, and then no entry is looked up.
    for (size_t j = 0; j < list->size(); ++j) {
        if ((*list)[j].clickPanel == panel) tapped = static_cast<int>(j);
    }
    // Has to be read before the loop below rewrites the ticks. A cell that is already ticked sends
    // no request, so tapping the same skill twice asks for it once.
    const bool allowSend = tapped < 0 || (*list)[static_cast<size_t>(tapped)].checkBox == nullptr ||
                           !(*list)[static_cast<size_t>(tapped)].checkBox->isSelected();
    const int equipped = equippedOf(list);
    const TalentSkillData* data = tapped >= 0 ? entryOf(typeId, tapped) : nullptr;
    resetCheckBoxState();
    if (data == nullptr) return;
    const bool locked = mMainHeroLv < data->openLevel;
    for (size_t k = 0; k < list->size(); ++k) {
        TalentSkillUI& cell = (*list)[k];
        const TalentSkillData* entry = entryOf(typeId, static_cast<int>(k));
        // Tapping a locked skill puts the tick back on the equipped one; tapping an open skill
        // clears the row here, and the tapped cell is ticked further down. With candidate 0
        // equipped, a tap on locked candidate 2 leaves the tick on 0 and the frame on 2, while a
        // tap on open candidate 2 moves both to 2.
        if (cell.checkBox != nullptr)
            cell.checkBox->setSelected(locked && entry != nullptr && entry->skillId == equipped);
        if (static_cast<int>(k) != tapped) continue;
        if (cell.selectFrame != nullptr) cell.selectFrame->setVisible(true);
        if (!locked) {
            if (cell.checkBox != nullptr) cell.checkBox->setSelected(true);
            if (allowSend) TalentController::sendReplaceSkillMsg(data->typeId, data->skillId);
        }
    }
    // Locked skills are described too, so the player can read about a skill before it opens.
    showTips(data);
}

// Hides the frames in all five rows, since only one skill is described at a time. The ticks are
// left alone, because each row keeps its own equipped skill.
void TalentLayer::resetCheckBoxState() {
    for (std::vector<TalentSkillUI>* list :
         {&mActiveList, &mAttackList, &mPassive1List, &mPassive2List, &mPassive3List}) {
        for (TalentSkillUI& cell : *list) {
            if (cell.selectFrame != nullptr) cell.selectFrame->setVisible(false);
        }
    }
}

void TalentLayer::showTips(const TalentSkillData* data) {
    if (data == nullptr) return;
    if (mSkillIcon != nullptr) mSkillIcon->loadTexture(iconOf(data->resId));
    if (mSkillTypeImage != nullptr) {
        // The last three digits of the type id choose the picture: 1002 and 2002 both give
        // "p2_sklID.png".
        mSkillTypeImage->loadTexture("Image/UIheroGift/image/p" + std::to_string(data->typeId % 1000) + "_sklID.png");
    }
    if (mSkillName != nullptr) mSkillName->setString(data->name);
    if (mSkillDesc != nullptr) mSkillDesc->setString(data->capTxt, 26, engine::Color3B(255, 255, 255));
    if (mCdPanel == nullptr) return;
    // The panel is hidden again for other skills, as it may still show the cooldowns of an
    // ultimate described before.
    mCdPanel->setVisible(isUltimate(data->typeId));
    if (!isUltimate(data->typeId)) return;
    engine::ui::Text* cd = nullptr;
    engine::ui::Text* initial = nullptr;
    engine::ui::Text* rage = nullptr;
    bindWidgets(
        mCdPanel,
        {{"Label_CD", &cd, useUiFont}, {"Label_jingchangCD", &initial, useUiFont}, {"Label_nuqi", &rage, useUiFont}});
    if (cd != nullptr) cd->setString(std::to_string(data->skillCd));
    if (initial != nullptr) initial->setString(std::to_string(data->initCd));
    if (rage != nullptr) rage->setString(std::to_string(data->sp));
}

// Each half is moved outwards by kSlide and then eased back by the same distance. The closing
// callback sets the remembered position outright, so no rounding from the movement remains.
void TalentLayer::showEnterAni() {
    engine::ui::Layout* right = nullptr;
    engine::ui::Layout* left = nullptr;
    bindWidgets(mRoot, {{"Panel_right", &right}, {"Panel_left", &left}});
    if (right != nullptr) {
        const engine::Vec2 home = right->getPosition();
        right->setPosition(home + engine::Vec2(kSlide, 0));
        right->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-kSlide, 0))),
            engine::CallFunc::create([right, home] {
                right->setPosition(home);
                // Started once the right half has arrived, so the guide meets the panel at its
                // final place. The left half's callback does not start it, which keeps it to one
                // start per entrance.
                GuideManager::getInstance()->startGuide(kGuideStep);
            })));
    }
    if (left != nullptr) {
        const engine::Vec2 home = left->getPosition();
        left->setPosition(home - engine::Vec2(kSlide, 0));
        left->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(kSlide, 0))),
            engine::CallFunc::create([left, home] { left->setPosition(home); })));
    }
}

void TalentLayer::update(float) {
    // Unscheduled before the pop, so one click on the head bar leads to one pop and not another on
    // the next frame.
    unscheduleUpdate();
    engine::Director::getInstance()->popScene();
}

void TalentLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    // Notices with another id, and a null one, change nothing on this screen.
    if (notice != nullptr && notice->id == TalentController::kReplaceSkill) updateSkill();
}

const std::vector<TalentSkillUI>* TalentLayer::listOf(TALENT_SKILL_TYPE type) const {
    switch (type) {
        case TALENT_SKILL_ACTIVE: return &mActiveList;
        case TALENT_SKILL_ATTACK: return &mAttackList;
        case TALENT_SKILL_PASSIVE1: return &mPassive1List;
        case TALENT_SKILL_PASSIVE2: return &mPassive2List;
        // Covers the third passive and any value outside the enum, so the result is never null.
        default: return &mPassive3List;
    }
}
