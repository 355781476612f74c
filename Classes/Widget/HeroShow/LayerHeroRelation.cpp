/*
 * Fills a pop-up that announces a hero's fates in one of three views: newly gained, raised by an
 * advance, or opened by refining a worn piece. create stores the arguments through init, and
 * initUI then reads the layout, binds its widgets, starts the background armature and calls
 * updateUI, which picks the view from mIsEquipFate and mIsFateLevelUp. The panels start hidden and
 * each view shows the ones it needs. Texts and numbers come from the data tables and
 * HeroRelationModel, and widgets are tested for null before use. A finished tap on the mask ends
 * the pop-up through close.
 */
#include "Widget/HeroShow/LayerHeroRelation.h"

#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ArmatureEnd.h"
#include "Widget/GuideHook.h"
#include "Widget/LayoutFile.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <limits>

namespace {

const char* const kObtainedTitle = "Image/Icon/Fate/img_huodeyuanfen.png";
const char* const kLevelUpTitle = "Image/Icon/Fate/img_yuanfentisheng.png";
const char* const kObtainedText = "Image/Icon/ActTip/img_huodeyuanfen.png";
const char* const kLevelUpText = "Image/Icon/ActTip/img_yuanfentisheng.png";
constexpr int kLevelUpTitleText = 20003;
constexpr int kEquipTitleText = 20004;
constexpr float kItemHeadScale = 0.6f;
constexpr float kItemHeadRaise = 24.0f;

// A slot's fate rows, as offsets on the wearer's template id: x 100 for the quench row of
// the unrefined look, x 1000 for the relation row.
struct EquipFateRows {
    EQUIP_ITEM_TYPE slot;
    int quench;
    int relation;
};
// For a hero with template id 1234 the weapon entry gives quench row 1234 x 100 + 30 = 123430 and
// relation row 1234 x 1000 + 601 = 1234601.
constexpr EquipFateRows kEquipFateRows[] = {
    {EQUIP_ITEM_TYPE_WEAPON, 30, 601},
    {EQUIP_ITEM_TYPE_HORSE, 50, 401},
    {EQUIP_ITEM_TYPE_BOOK, 60, 501},
};

// Null for a slot that is not in kEquipFateRows, so callers test the result before they build a
// row id from it.
const EquipFateRows* equipFateRows(EQUIP_ITEM_TYPE slot) {
    for (const EquipFateRows& rows : kEquipFateRows) {
        if (rows.slot == slot) return &rows;
    }
    return nullptr;
}

// -1, which names no row, when a hostile template id takes it out of range.
int rowIdOf(int heroId, int scale, int offset) {
    // Widened before the multiply, because int arithmetic would overflow before the range test
    // could see it: 3000000 x 1000 + 601 is 3000000601, above the int limit, and gives -1.
    const long long id = static_cast<long long>(heroId) * scale + offset;
    return id < 0 || id > std::numeric_limits<int>::max() ? -1 : static_cast<int>(id);
}

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The centre in the node's own coordinates, so it suits children of that node and not its
// siblings.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// The value as a whole percentage, truncated in single precision (0.53 shows 52).
std::string percentOf(float value) { return std::to_string(static_cast<int>(value * 100.0f)); }

// Adds both signs itself, so percent is passed as bare digits: "12" gives label+12%.
std::string propertyLine(const std::string& label, const std::string& percent) { return label + "+" + percent + "%"; }

// A null text is skipped, which lets callers pass the result of a widget lookup straight in.
void setText(engine::ui::Text* text, const std::string& value) {
    if (text == nullptr) return;
    text->setString(value);
    useUiFont(text);
}

// Builds a head with the hero's stars and level but leaves it unplaced, since putInto centres it
// and attaches it to a panel.
UIToolHeader* heroHead(int heroId, const HeroParam& hero) {
    UIToolHeader* head = UIToolHeader::create(heroId);
    if (head == nullptr) return nullptr;
    head->setStarsNum(hero.stars, EnumStarContain::INSIDE_BOTTOM);
    head->setLvlWithoutBg(hero.level);
    return head;
}

// The panel is cleared before head is tested, so a null head leaves an empty panel and not the
// previous picture. The head must have no parent yet.
void putInto(engine::Node* panel, engine::Node* head) {
    if (panel == nullptr) return;
    panel->removeAllChildren();
    if (head == nullptr) return;
    head->setPosition(centreOf(panel));
    panel->addChild(head);
}

UIToolHeader* iconHead(int icon) { return UIToolHeader::create(ResourceUtils::getSmallIconPath(icon), -1); }

// A fate line's hero head sits small and raised in its panel.
void putItemHead(engine::Node* item, int heroId) {
    engine::Node* panel = engine::ui::Helper::seekChildByName(item, "Pnl_headIcon");
    if (panel == nullptr) return;
    // updateFateDetails can write several fates into the last item, and without this clearing
    // their heads would pile up in one panel.
    panel->removeAllChildren();
    // The scale acts on the panel, so the head inside shrinks with it and the raise of 24 counts
    // as 24 x 0.6 = 14.4 units outside the panel. The value is absolute, so filling the panel
    // again does not shrink it further.
    panel->setScale(kItemHeadScale);
    if (UIToolHeader* head = UIToolHeader::create(heroId)) {
        head->setPosition(centreOf(panel) + engine::Vec2(0, kItemHeadRaise));
        panel->addChild(head);
    }
}

void setItemText(engine::Node* item, const char* name, const std::string& value) {
    setText(engine::ui::Helper::seekWidgetByName<engine::ui::Text>(item, name), value);
}

}  // namespace

LayerHeroRelation* LayerHeroRelation::create(int heroId, bool isFateLevelUp, Callback onClosed, bool isEquipFate,
                                             int equipToolId, EQUIP_ITEM_TYPE equipType) {
    return engine::createInitialised(new LayerHeroRelation(), heroId, isFateLevelUp, std::move(onClosed), isEquipFate,
                                     equipToolId, equipType);
}

bool LayerHeroRelation::init(int heroId, bool isFateLevelUp, Callback onClosed, bool isEquipFate, int equipToolId,
                             EQUIP_ITEM_TYPE equipType) {
    if (!ModalLayer::init()) return false;
    // The fields are set before initUI because it draws the chosen view at once from them.
    mHeroId = heroId;
    mIsFateLevelUp = isFateLevelUp;
    mOnClosed = std::move(onClosed);
    mIsEquipFate = isEquipFate;
    mEquipToolId = equipToolId;
    mEquipType = equipType;
    return initUI();
}

bool LayerHeroRelation::initUI() {
    mRoot = layoutfile::read("LayerHeroRelation", kLayoutFile);
    // Without its layout there would be no mask to tap and the pop-up would block the screen.
    if (mRoot == nullptr) return false;
    addChild(mRoot);
    bindWidgets(mRoot, {{"Img_fateUp", &mTitleImage}});
    // The content panel starts with opacity 0 and stays so until updateUI has filled it and runs
    // the fade.
    bindChildWidgets(
        mRoot, {
                   {"Pnl_content", &mContent, [](engine::ui::Layout* content) { content->setOpacity(0); }},
                   {"Pnl_tips", &mTips},
                   {"Pnl_mask", &mMask, nullptr, [this](engine::Ref*, WidgetTouch::TouchType phase) { close(phase); }},
               });
    if (mContent != nullptr) {
        const auto hide = [](engine::ui::Layout* panel) { panel->setVisible(false); };
        // The bindings write into this local array, which must outlive the call below and is
        // copied to mFateItems afterwards.
        engine::ui::Layout* items[3] = {};
        bindChildWidgets(mContent, {
                                       {"Pnl_headIcon", &mHeadPanel, hide},
                                       {"Pnl_headUp", &mHeadUpPanel, hide},
                                       {"Pnl_fateItem1", &items[0], hide},
                                       {"Pnl_fateItem2", &items[1], hide},
                                       {"Pnl_fateItem3", &items[2], hide},
                                   });
        // Without a content panel mFateItems stays empty, which is why the methods that fill the
        // items test for that first.
        mFateItems.assign(std::begin(items), std::end(items));
    }
    // The title label is looked up inside the head-up panel, so it stays null when that panel is
    // absent and setText then skips it.
    if (mHeadUpPanel != nullptr) bindWidgets(mHeadUpPanel, {{"Lab_adv", &mTitleLabel, useUiFont}});
    playBgAni();
    updateUI();
    return true;
}

// Needs mRoot, which becomes the armature's parent, and mIsFateLevelUp, which picks the caption
// picture.
void LayerHeroRelation::playBgAni() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBackgroundFile);
    mBackground = engine::Armature::create(kBackgroundArmature);
    mBackground->getAnimation()->play("Anidown");
    engine::Bone* text2 = mBackground->getBone("TIHUAN_TEXT2");
    engine::Bone* text = mBackground->getBone("TIHUAN_TEXT");
    // Both bones take the same picture, and neither is changed unless both exist. The choice
    // follows mIsFateLevelUp in the equipment view too.
    if (text2 != nullptr && text != nullptr) {
        const std::string picture = mIsFateLevelUp ? kLevelUpText : kObtainedText;
        text2->addDisplay(engine::Skin::create(picture), 0);
        text->addDisplay(engine::Skin::create(picture), 0);
    }
    // "Anidown" once, then "Anicircle" with its own loop setting.
    whenMovementEnds(mBackground, [](engine::Armature* armature) { armature->getAnimation()->play("Anicircle"); });
    const engine::Size size = getContentSize();
    // The centre is measured on the layer although the armature becomes a child of mRoot, so it
    // fits while the two share an origin. The extra 55 lifts it above the middle.
    mBackground->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 55));
    mBackground->setScale(0.8f);
    mRoot->addChild(mBackground);
}

void LayerHeroRelation::updateUI() {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    // For a hero that is not found the panels stay hidden and the content transparent, but initUI
    // still succeeds and a tap on the mask can close the pop-up.
    if (hero == nullptr) {
        engine::log("%s", kNotOwnedLog);
        return;
    }
    // The equipment flag is tested first, so with both flags set the equipment view is shown.
    if (mIsEquipFate) {
        showEquipHeads();
        updateViewByCL();
    } else {
        if (mIsFateLevelUp) {
            showAdvanceHeads(*hero);
        } else {
            showOwnHead(*hero);
        }
        updateFateInfo();
    }
    // Started last, so the heads and texts are in place before the content becomes visible.
    if (mContent != nullptr) mContent->runAction(engine::FadeIn::create(kFadeInSeconds));
}

// Used for newly gained fates: one head is shown, and the two-head panel is hidden so that the
// views do not overlap.
void LayerHeroRelation::showOwnHead(const HeroParam& hero) {
    if (mTitleImage != nullptr) mTitleImage->loadTexture(kObtainedTitle);
    if (mHeadPanel != nullptr) mHeadPanel->setVisible(true);
    if (mHeadUpPanel != nullptr) mHeadUpPanel->setVisible(false);
    putInto(mHeadPanel, heroHead(mHeroId, hero));
}

// Both heads are built from the same current hero record, so stars and level match on the two
// sides and only the corner marks can differ.
void LayerHeroRelation::showAdvanceHeads(const HeroParam& hero) {
    setText(mTitleLabel, commonText(kLevelUpTitleText));
    if (mTitleImage != nullptr) mTitleImage->loadTexture(kLevelUpTitle);
    if (mHeadPanel != nullptr) mHeadPanel->setVisible(false);
    if (mHeadUpPanel == nullptr) return;
    mHeadUpPanel->setVisible(true);
    UIToolHeader* left = heroHead(mHeroId, hero);
    UIToolHeader* right = heroHead(mHeroId, hero);
    if (left == nullptr || right == nullptr) return;
    // Before and after the advance: the corner marks show the two advance levels.
    if (hero.qua == 2) {
        right->setQuaCornerIcon(mHeroId, hero.advLvl, false);
    } else if (hero.qua > 2) {
        left->setQuaCornerIcon(mHeroId, hero.advLvl - 1, false);
        right->setQuaCornerIcon(mHeroId, hero.advLvl, false);
    }
    putInto(engine::ui::Helper::seekChildByName(mHeadUpPanel, "Pnl_leftHead"), left);
    putInto(engine::ui::Helper::seekChildByName(mHeadUpPanel, "Pnl_rightHead"), right);
}

void LayerHeroRelation::showEquipHeads() {
    setText(mTitleLabel, commonText(kEquipTitleText));
    if (mTitleImage != nullptr) mTitleImage->loadTexture(kObtainedTitle);
    if (mHeadPanel != nullptr) mHeadPanel->setVisible(false);
    if (mHeadUpPanel == nullptr) return;
    mHeadUpPanel->setVisible(true);
    tagCL_Param preview;
    SmithyModel::getInstance()->getCLParam(mEquipToolId, mEquipType, preview);
    // The piece's look before any refine on the left, its refined look on the right.
    UIToolHeader* unrefined = nullptr;
    if (const EquipFateRows* rows = equipFateRows(mEquipType)) {
        const int id = rowIdOf(mHeroId, 100, rows->quench);
        if (const RowData* row = rowOrLog(DataManager::getInstance()->searchEquipmentQuenchById(id),
                                          "LayerHeroRelation", DATA_QUENCH, id)) {
            unrefined = iconHead(row->getIntData("icon"));
        }
    }
    putInto(engine::ui::Helper::seekChildByName(mHeadUpPanel, "Pnl_leftHead"), unrefined);
    putInto(engine::ui::Helper::seekChildByName(mHeadUpPanel, "Pnl_rightHead"), iconHead(preview.nIcon));
}

// A refined piece opens a single fate, so the first item is filled and the others are hidden.
void LayerHeroRelation::updateViewByCL() {
    for (size_t i = 0; i < mFateItems.size(); ++i) {
        if (mFateItems[i] != nullptr) mFateItems[i]->setVisible(i == 0);
    }
    const EquipFateRows* rows = equipFateRows(mEquipType);
    // The empty test has to come before front(), which is undefined on an empty vector.
    if (mFateItems.empty() || mFateItems.front() == nullptr || rows == nullptr) return;
    const int id = rowIdOf(mHeroId, 1000, rows->relation);
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchHeroRelationById(id), "LayerHeroRelation", DATA_HERO_RELATION, id);
    if (row == nullptr) return;
    engine::ui::Layout* item = mFateItems.front();
    putItemHead(item, mHeroId);
    // This record supplies the name; the skill or attribute part is read from the same row further
    // down, depending on the slot.
    fateAttri attri = HeroRelationModel::fatedRecordOf(id, *row);
    setItemText(item, "Text_FateNameAndLevel", attri.name + " lv1");
    // A weapon's fate changes its skill; the others add to an attribute.
    if (mEquipType == EQUIP_ITEM_TYPE_WEAPON) {
        HeroRelationModel::readSkill(*row, attri);
        setItemText(item, "Text_OldProperty", attri.skillFirst);
        setItemText(item, "Text_NewProperty", attri.skillLast);
    } else {
        HeroRelationModel::readAttribute(*row, attri);
        // The fate did not exist before, so the old side is a fixed +0%. A value of 0.25 gives
        // +25% on the new side.
        setItemText(item, "Text_OldProperty", propertyLine(attri.attriName, "0"));
        setItemText(item, "Text_NewProperty", propertyLine(attri.attriName, percentOf(attri.value)));
    }
}

void LayerHeroRelation::updateFateInfo() {
    HeroRelationModel* relations = HeroRelationModel::getInstance();
    std::vector<fateHeroOrder> partners;
    relations->getFatedHeroId(mHeroId, partners);
    std::vector<fateAttri> fated;
    // getFatedAttri is given no hero id; within this method the hero is named only in the
    // getFatedHeroId call before it, so keep the two in this order.
    relations->getFatedAttri(fated);
    for (size_t i = 0; i < mFateItems.size(); ++i) {
        if (mFateItems[i] != nullptr) mFateItems[i]->setVisible(i < fated.size());
    }
    // Must run before updateFateDetails, which reads the earlier values from mFrontAttris.
    if (!fated.empty()) calculateFrontAdvLv(fated);
    updateFateDetails(fated);
}

// Finds the advance threshold before the current one and reads each fate's values at that tier
// into mFrontAttris. At advance level 1 there is no earlier tier, so both result fields are left
// as they are.
void LayerHeroRelation::calculateFrontAdvLv(const std::vector<fateAttri>& fated) {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    if (hero == nullptr || hero->advLvl == 1) return;
    DataManager* data = DataManager::getInstance();
    if (const RowData* row = rowOrLog(data->getDTToolSystem()->searchDataById(kThresholdsRow), "LayerHeroRelation",
                                      DATA_TOOL_SYSTEM, kThresholdsRow)) {
        std::vector<int> thresholds;
        StringFormat::parseCsvStringVec(row->getStringData("value"), thresholds);
        // A match at the first threshold is passed over.
        for (size_t i = 1; i < thresholds.size(); ++i) {
            // With thresholds 1,3,5,8 and advance level 5 the first entry not below 5 is 5 itself,
            // so the one before it, 3, is kept. This relies on an ascending list. A level above
            // the last threshold matches nothing and leaves mFrontAdvLv unchanged.
            if (thresholds[i] >= hero->advLvl) {
                mFrontAdvLv = thresholds[i - 1];
                break;
            }
        }
    }
    mFrontAttris.clear();
    for (const fateAttri& now : fated) {
        // Swaps the current advance level in the id for the earlier one: relation 1234105 at level
        // 5 with threshold 3 becomes 1234103. It holds only while relation ids rise by one per
        // advance level.
        const int id = now.relationId - hero->advLvl + mFrontAdvLv;
        RowData* row = data->searchHeroRelationById(id);
        // Without a previous threshold (0) the tier asked for is one no table holds.
        if (mFrontAdvLv > 0) rowOrLog(row, "LayerHeroRelation", DATA_HERO_RELATION, id);
        if (row == nullptr) continue;
        fateAttri before = HeroRelationModel::fatedRecordOf(id, *row);
        before.isActive = true;
        // Key and name come from the current fate, so the old value is read from the same column
        // and the two lines compare the same attribute.
        before.attriKey = now.attriKey;
        before.attriName = now.attriName;
        before.value = now.attriKey.empty() ? 0.0f : row->getFloatData(now.attriKey);
        mFrontAttris.push_back(before);
    }
}

void LayerHeroRelation::updateFateDetails(const std::vector<fateAttri>& fated) {
    // Guards the index below as well: size() - 1 on an empty vector would wrap round to a huge
    // unsigned number.
    if (mFateItems.empty()) return;
    for (size_t i = 0; i < fated.size(); ++i) {
        // Rows past the third all go to the third item: the last one stays.
        engine::ui::Layout* item = mFateItems[std::min<size_t>(i, mFateItems.size() - 1)];
        if (item == nullptr) continue;
        const fateAttri& attri = fated[i];
        putItemHead(item, attri.fateHero);
        setItemText(item, "Text_FateNameAndLevel", attri.name + " lv" + std::to_string(attri.level));
        const bool hasBefore = mIsFateLevelUp && i < mFrontAttris.size();
        // A newly gained fate has no earlier value and starts from +0%; only the level-up view
        // puts a previous percentage here.
        setItemText(item, "Text_OldProperty",
                    propertyLine(attri.attriName, hasBefore ? percentOf(mFrontAttris[i].value) : "0"));
        setItemText(item, "Text_NewProperty", propertyLine(attri.attriName, percentOf(attri.value)));
    }
}

void LayerHeroRelation::onEnter() {
    ModalLayer::onEnter();
    if (mRoot == nullptr) return;
    if (engine::Node* skip = engine::ui::Helper::seekChildByName(mRoot, "IMG_TapToSkip")) {
        // One cycle takes 1.6 seconds, 1.0 to fade out and 0.6 to come back, and repeats without
        // end.
        skip->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::EaseSineInOut::create(engine::FadeOut::create(1.0f)),
            engine::EaseSineInOut::create(engine::FadeIn::create(0.6f)),
        })));
    }
    GuideHook::startGuideNextFrame(kGuideInterface);
}

void LayerHeroRelation::close(engine::ui::Widget::TouchEventType phase) {
    // The mask reports every phase of a touch, so one tap would otherwise count more than once.
    if (phase != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    // A second tap before the removal on the next frame must not run the callback again.
    if (mClosed) return;
    mClosed = true;
    // mClosed is already set here, so a callback that leads back into close stops at the test
    // above. dispose comes last, so the layer is still whole while the callback runs.
    if (mOnClosed) mOnClosed();
    dispose();
}
