/*
 * Builds the two result windows shown after a hero grows, one for a star-up and one for an
 * advance, from different panels of the same layout file. In both, init stores the hero id, initUI
 * binds the widgets, and updateUI fills them and starts the title animation, whose end triggers
 * the window's own animation. The hero in the store supplies the new values and the store's base
 * snapshot the old ones, so the snapshot has to predate the growth. The star-up window can be
 * closed from the start. The advance window unlocks itself through setLayerCanClicked when its
 * animation is over, or at once when data is missing.
 */
#include "HeroModule/Screens/LayerHeroGrowResult.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHero.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ArmatureEnd.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "Widget/QualityName.h"
#include "Widget/SimpleRichText.h"
#include "Widget/SkillIcon.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

const char* const kBackground = "Image/Bg/img_bg_advance.png";
const char* const kTitleFile = "Image/Anitupo1/Anitupo1.ExportJson";
const char* const kStarsUpText = "Image/Icon/ActTip/img_shengxinchenggong.png";
const char* const kAdvanceText = "Image/Icon/ActTip/img_tupochenggong.png";
constexpr int kStarsUpGuide = 10064;
constexpr int kAdvanceGuide = 10037;

using engine::ui::ImageView;
using engine::ui::Layout;
using engine::ui::Text;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Accepts null, as setShown does, so a layout that lacks a widget still gets the rest filled in.
void setText(Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// The middle in the node's own coordinates, for placing a child in it: a 200 by 80 node gives
// (100, 40). The node must not be null.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

// The hero's full card at (350, 300), anchored by its CardAcPoint row; the middle without one.
void addCard(Layout* root, const HeroParam& hero) {
    engine::Sprite* card = engine::Sprite::create(ResourceUtils::getHeroCompleteCardPath(hero.resId));
    if (card == nullptr) return;
    engine::Vec2 anchor(0.5f, 0.5f);
    if (const RowData* point = DataManager::getInstance()->searchCardAcPointById(hero.templateId)) {
        std::vector<float> values;
        StringFormat::parseCsvFloatVec(point->getStringData("point"), values);
        // Fewer than two numbers leave the anchor in the middle; "0.4,0.6" would set it to (0.4,
        // 0.6).
        if (values.size() >= 2) anchor = engine::Vec2(values[0], values[1]);
    }
    card->setAnchorPoint(anchor);
    card->setPosition(engine::Vec2(350, 300));
    root->addChild(card);
}

// "Anidown" of the title armature with its text picture, then "Anicircle" and `then`.
void addTitle(engine::Node* layer, Layout* root, const char* picture, std::function<void()> then) {
    // The file has to be registered before an armature can be created from it by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTitleFile);
    engine::Armature* title = engine::Armature::create("Anitupo1");
    title->getAnimation()->play("Anidown");
    engine::Bone* text2 = title->getBone("TIHUAN_TEXT2");
    engine::Bone* text = title->getBone("TIHUAN_TEXT");
    // The picture is swapped in on both bones or on neither, each bone getting its own Skin.
    if (text2 != nullptr && text != nullptr) {
        text2->addDisplay(engine::Skin::create(picture), 0);
        text->addDisplay(engine::Skin::create(picture), 0);
    }
    // The callback starts the idle loop first and then hands control to the window, so whatever
    // `then` does runs over a title that is already circling. The windows pass lambdas that
    // capture themselves.
    whenMovementEnds(title, [then = std::move(then)](engine::Armature* armature) {
        armature->getAnimation()->play("Anicircle");
        then();
    });
    const engine::Size size = layer->getContentSize();
    // Sits 55 above the middle: a layer of 640 by 960 puts the title at (320, 535).
    title->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 55));
    title->setScale(0.8f);
    root->addChild(title);
}

// One cycle lasts 1.6 seconds, 1.0 fading out and 0.6 fading in. Null is accepted because initUI
// can stop before the hint is bound.
void blinkForever(engine::Node* hint) {
    if (hint == nullptr) return;
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseSineInOut::create(engine::FadeOut::create(1.0f)),
                                 engine::EaseSineInOut::create(engine::FadeIn::create(0.6f)))));
}

// Gives both windows the same frame and background. Callers check the result for null before
// binding anything.
Layout* loadRoot(engine::Node* layer, const char* screen, const char* file) {
    return ScreenFrame(screen, file).background(kBackground).unfitted().rootOrder(1).addTo(layer);
}

}  // namespace

LayerHeroStarsUp* LayerHeroStarsUp::create(int heroId) {
    return engine::createInitialised(new LayerHeroStarsUp(), heroId);
}

// The id must be stored before initUI, which ends in updateUI and its hero lookup. A missing
// layout or hero does not make init fail; the window then opens with less in it.
bool LayerHeroStarsUp::init(int heroId) {
    if (!ModalLayer::init()) return false;
    mHeroId = heroId;
    initUI();
    return true;
}

void LayerHeroStarsUp::initUI() {
    // Closing by touch first: whatever is missing below, the window can be left.
    setClickEmptyDispose(true);
    mRoot = loadRoot(this, "LayerHeroStarsUp", kLayout);
    if (mRoot == nullptr) return;
    Layout* panel = nullptr;
    // The layout also holds the advance window's panel, so the one needed here is made visible
    // explicitly.
    bindChildWidgets(mRoot, {{"Panel_starsUp", &panel, [](Layout* found) { found->setVisible(true); }}});
    if (panel == nullptr) return;
    ImageView* base = nullptr;
    bindChildWidgets(panel, {{"Image_dadi", &base}, {"Image_dianji", &mTapHint}});
    if (base == nullptr) return;
    Layout* oldStars = nullptr;
    Layout* newStars = nullptr;
    bindChildWidgets(base, {{"Panel_star_1", &oldStars},
                            {"Panel_star_2", &newStars},
                            {"Panel_upStars", &mAttrPanel},
                            {"Image_dajiantou", &mArrow}});
    for (int slot = 0; slot < 6; ++slot) {
        // Widget names count down while slots count up: slot 0 is Image_star_5_5 and slot 5 is
        // Image_star_0_0. The rest of the class uses slot numbers, so filling from slot 0 begins
        // at the widget numbered 5.
        const std::string name = "Image_star_" + std::to_string(5 - slot) + "_" + std::to_string(5 - slot);
        if (oldStars != nullptr) mOldStarImages[slot] = dynamic_cast<ImageView*>(oldStars->getChildByName(name));
        if (newStars != nullptr) mNewStarImages[slot] = dynamic_cast<ImageView*>(newStars->getChildByName(name));
    }
    if (mAttrPanel != nullptr) {
        for (const char* name : {"Label_gongji", "Label_xueliang", "Label_wufang", "Label_fafang"}) {
            for (const char* suffix : {"", "_1", "_2", "_3"}) {
                if (auto* label = dynamic_cast<Text*>(mAttrPanel->getChildByName(std::string(name) + suffix))) {
                    useUiFont(label);
                }
            }
            // The "_3" labels carry the gains. They are blanked here so that the layout's own text
            // does not show if updateUI returns early.
            setText(dynamic_cast<Text*>(mAttrPanel->getChildByName(std::string(name) + "_3")), "");
        }
    }
    Text* power1 = nullptr;
    Text* power2 = nullptr;
    bindWidgets(panel, {{"Label_zhandouli1", &power1, useUiFont}, {"Label_zhandouli2", &power2, useUiFont}});
    // Blanked for the same reason as the gains; updateUI looks these two labels up again by name,
    // since no member keeps them.
    setText(power1, "");
    setText(power2, "");
    updateUI();
}

// Fills the window in one pass, and gives up before drawing the card or starting the animation if
// the hero or one of the three table rows is missing. The touch-to-close set in initUI still works
// then.
void LayerHeroStarsUp::updateUI() {
    if (mRoot == nullptr || mAttrPanel == nullptr) return;
    HeroModel* store = HeroModel::getInstance();
    const HeroParam* hero = store->searchHeroById(mHeroId);
    if (hero == nullptr) return;
    DataManager* data = DataManager::getInstance();
    // The hero already has its new star, so the old state is one row down. Template 1203 at 3
    // stars compares star 2 with star 3, logged as keys 120302 and 120303 when absent.
    const RowData* oldRow = rowOrLog(data->searchStarUpById(hero->templateId, hero->stars - 1), "LayerHeroStarsUp",
                                     DATA_STAR_UP, hero->templateId * 100 + hero->stars - 1);
    const RowData* newRow = rowOrLog(data->searchStarUpById(hero->templateId, hero->stars), "LayerHeroStarsUp",
                                     DATA_STAR_UP, hero->templateId * 100 + hero->stars);
    const RowData* advance = rowOrLog(data->searchHeroAdvanceById(hero->templateId, hero->advLvl), "LayerHeroStarsUp",
                                      DATA_HERO_ADVANCED, hero->templateId * 100 + hero->advLvl);
    if (oldRow == nullptr || newRow == nullptr || advance == nullptr) return;
    addCard(mRoot, *hero);
    // The old count comes from the table row and the new one from the hero. Both are kept because
    // startStarAni needs them after this method has returned.
    mOldStars = oldRow->getIntData("stars");
    mNewStars = hero->stars;
    for (int i = 0; i < 6; ++i) {
        // Slots below the count are shown: two old stars light slots 0 and 1 and hide the other
        // four.
        setShown(mOldStarImages[i], i < mOldStars);
        setShown(mNewStarImages[i], i < mNewStars);
    }
    initAnimation();

    const auto label = [this](const std::string& name) {
        return dynamic_cast<Text*>(mAttrPanel->getChildByName(name));
    };
    const bool physical = hero->atkTyp == 1;
    setText(label("Label_gongji"), commonText(physical ? 10221 : 10222));
    if (auto* image = dynamic_cast<ImageView*>(mAttrPanel->getChildByName("Image_gongji"))) {
        image->loadTexture(ResourceUtils::getIconGlobalPath(physical ? "img_gongji2.png" : "img_fagong2.png"));
    }
    if (Text* speed = label("Label_sudu")) useUiFont(speed);
    // Speed is the star row's part plus the advance row's. The advance part is the same in both
    // columns, so star speeds 120 and 130 with an advance speed of 15 read 135 and 145.
    const int advanceSpeed = advance->getIntData("speed");
    // One pass per column: "_1" takes the old star row, "_2" the new one. The four growth values
    // are shown as the table's text, without conversion.
    for (const auto& [row, suffix] : {std::pair{oldRow, "_1"}, std::pair{newRow, "_2"}}) {
        setText(label(std::string("Label_sudu") + suffix), std::to_string(row->getIntData("speed") + advanceSpeed));
        setText(label(std::string("Label_gongji") + suffix), row->getStringData("groAtk"));
        setText(label(std::string("Label_xueliang") + suffix), row->getStringData("groHp"));
        setText(label(std::string("Label_wufang") + suffix), row->getStringData("groPdd"));
        setText(label(std::string("Label_fafang") + suffix), row->getStringData("groMdd"));
    }
    const HeroBaseAttriParam* base = store->getBaseAttriParam();
    // Formats the rise over the snapshot, cut to a whole number: 1250 now against 1180.6 before is
    // 69.4 and shows as +69 after the caption, in brackets.
    const auto gain = [](int caption, float now, float before) {
        return "(" + commonText(caption) + "+" + std::to_string(static_cast<int>(now - before)) + ")";
    };
    setText(label("Label_gongji_3"), gain(10009, static_cast<float>(hero->atk), base->atk));
    setText(label("Label_xueliang_3"), gain(10008, static_cast<float>(hero->hp), base->hp));
    setText(label("Label_wufang_3"), gain(10010, static_cast<float>(hero->pdd), base->pdd));
    setText(label("Label_fafang_3"), gain(10011, static_cast<float>(hero->mdd), base->mdd));
    if (Text* power1 = engine::ui::Helper::seekWidgetByName<Text>(mRoot, "Label_zhandouli1")) {
        power1->setString(std::to_string(base->battlePower));
    }
    if (Text* power2 = engine::ui::Helper::seekWidgetByName<Text>(mRoot, "Label_zhandouli2")) {
        power2->setString(std::to_string(hero->battlePower));
    }
}

void LayerHeroStarsUp::onEnter() {
    ModalLayer::onEnter();
    blinkForever(mTapHint);
    GuideManager::getInstance()->startGuideNextFrame(kStarsUpGuide);
}

void LayerHeroStarsUp::initAnimation() {
    addTitle(this, mRoot, kStarsUpText, [this] { startStarAni(); });
}

// Runs once the title has dropped in. It plays a one-off flourish on the arrow, then makes all the
// stars pop in one after another.
void LayerHeroStarsUp::startStarAni() {
    if (mArrow != nullptr) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/Anitupo2/Anitupo2.ExportJson");
        engine::Armature* arrow = engine::Armature::create("Anitupo2");
        arrow->getAnimation()->play("Animation1");
        // The flourish removes itself when its movement ends, leaving the plain arrow.
        whenMovementEnds(arrow, [](engine::Armature* ended) { ended->removeFromParent(); });
        arrow->setPosition(centreOf(mArrow));
        arrow->setScale(1.8f);
        mArrow->addChild(arrow);
    }
    // One index covers both rows, so the new stars follow the old. The delay is 0.03 seconds per
    // step: old slot 0 starts at 0, new slot 0 at 0.18 and new slot 5 at 0.33, finishing at 0.45.
    for (int i = 0; i < 12; ++i) {
        const bool old = i < 6;
        ImageView* star = old ? mOldStarImages[i] : mNewStarImages[i - 6];
        if (star == nullptr) continue;
        const int slot = old ? i : i - 6;
        // Stars above the count run the action too, but stay hidden as updateUI left them.
        if (slot < (old ? mOldStars : mNewStars)) star->setVisible(true);
        // Starts at double size and transparent, then lands at 0.7 and opaque, which is the star's
        // final size.
        star->setScale(2.0f);
        star->setOpacity(0);
        star->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.03f * static_cast<float>(i)),
            engine::Spawn::create(engine::FadeTo::create(0.12f, 255), engine::ScaleTo::create(0.12f, 0.7f))));
    }
}

LayerHeroAdvance* LayerHeroAdvance::create(int heroId) {
    return engine::createInitialised(new LayerHeroAdvance(), heroId);
}

bool LayerHeroAdvance::init(int heroId) {
    if (!ModalLayer::init()) return false;
    mHeroId = heroId;
    initUI();
    return true;
}

// Touch-to-close is switched on here just for the cases where the panel cannot be used. Otherwise
// the window is closed through the mask, which setLayerCanClicked shows when the animations are
// done.
void LayerHeroAdvance::initUI() {
    mRoot = loadRoot(this, "LayerHeroAdvance", kLayout);
    if (mRoot == nullptr) {
        // Nothing to tap: a touch anywhere closes it.
        setClickEmptyDispose(true);
        return;
    }
    Layout* quality = nullptr;
    Layout* starsUp = nullptr;
    // The reverse of the star-up window: the shared layout's star panel is hidden and the quality
    // panel shown.
    bindChildWidgets(mRoot, {{"Panel_starsUp", &starsUp, [](Layout* found) { found->setVisible(false); }},
                             {"Panel_quaUp", &quality, [](Layout* found) { found->setVisible(true); }}});
    if (quality == nullptr) {
        setClickEmptyDispose(true);
        return;
    }
    ImageView* base = nullptr;
    // The power panel starts hidden, and updateUI chooses between it and the skill panel. The mask
    // is the widget whose touch closes the window.
    bindChildWidgets(quality, {{"Image_dadi", &base},
                               {"Image_xiaodi", &mSkillPanel},
                               {"Image_fightPower", &mPowerPanel, [](ImageView* found) { found->setVisible(false); }},
                               {"Image_dianji", &mTapHint},
                               {"Pnl_mask", &mMask, nullptr,
                                [this](engine::Ref*, WidgetTouch::TouchType type) { onMaskTouched(type); }}});
    // Sets the font and blanks the label, so no layout text is left over if updateUI stops early.
    const auto clearFont = [](Text* label) {
        useUiFont(label);
        label->setString("");
    };
    // A missing base panel costs the names and attributes but not the window, unlike in the
    // star-up window, where setup ends there.
    if (base != nullptr) {
        bindChildWidgets(base, {{"Label_mingzi1", &mName1, clearFont},
                                {"Label_mingzi2", &mName2, clearFont},
                                {"Panel_upQua", &mAttrPanel}});
    }
    if (mAttrPanel != nullptr) {
        for (const char* name : {"Label_sudu", "Label_gongji", "Label_xueliang", "Label_wufang", "Label_fafang"}) {
            for (const char* suffix : {"", "_1", "_2"}) {
                if (auto* label = dynamic_cast<Text*>(mAttrPanel->getChildByName(std::string(name) + suffix))) {
                    useUiFont(label);
                }
            }
        }
    }
    if (mSkillPanel != nullptr) {
        Text* noSkill = nullptr;
        bindChildWidgets(mSkillPanel, {{"Image_jinengkaiqi", &mOpenedMark},
                                       {"Image_jinengqianghua", &mStrengthenedMark},
                                       {"Panel_jinengtubiao", &mSkillIconPanel},
                                       {"Image_zhuangtaiji", &mSkillTypeImage},
                                       {"Label_jineng", &mSkillName, useUiFont},
                                       {"Label_noskill", &noSkill,
                                        [](Text* found) {
                                            useUiFont(found);
                                            // Hidden and not stored, since a window without a
                                            // skill change shows the power panel instead.
                                            found->setVisible(false);
                                        }},
                                       {"Panel_richText", &mRichTextPanel}});
    }
    if (mPowerPanel != nullptr) {
        bindChildWidgets(mPowerPanel,
                         {{"Label_zhandouli1", &mPower1, clearFont}, {"Label_zhandouli2", &mPower2, clearFont}});
    }
    updateUI();
}

// Compares the five skill columns of two neighbouring advance rows. There is no early exit, so
// with several changes the last column wins: atkID 11 to 12 together with p1_sklID 0 to 31 reports
// skill 31 as opened. If a row is null or nothing differs, updateType stays 0.
SkillUpdateParam LayerHeroAdvance::getSkillUpdateParam(const RowData* before, const RowData* after) {
    SkillUpdateParam param;
    if (before == nullptr || after == nullptr) return param;
    for (const char* column : {"atkID", "a_sklID", "p1_sklID", "p2_sklID", "p3_sklID"}) {
        const int old = before->getIntData(column);
        const int now = after->getIntData(column);
        if (old == now) continue;
        const RowData* skill =
            rowOrLog(DataManager::getInstance()->searchSkillById(now), "LayerHeroAdvance", DATA_SKILL, now);
        // A skill without a table row is still reported as a change, with type -1, which makes
        // updateUI leave the type picture alone.
        param.skillType = skill != nullptr ? skill->getIntData("sklTyp") : -1;
        param.skillId = now;
        // An old id of zero or less means the slot was empty, hence 1 for opened; otherwise it is
        // 2 for strengthened.
        param.updateType = old <= 0 ? 1 : 2;
    }
    return param;
}

// Chooses what the window shows: attributes in every case, and then either the changed skill or
// the battle power. Each early return unlocks the window first, because the animation that would
// normally unlock it is never started.
void LayerHeroAdvance::updateUI() {
    HeroModel* store = HeroModel::getInstance();
    const HeroParam* hero = store->searchHeroById(mHeroId);
    // Without the data the window is left at once by a tap.
    if (hero == nullptr) {
        engine::log("获取英雄出错");
        setLayerCanClicked(true);
        return;
    }
    const HeroBaseAttriParam* base = store->getBaseAttriParam();
    DataManager* data = DataManager::getInstance();
    // The hero already stands at its new level, so level 4 is compared with row 3. The star row is
    // the same for both sides and adds only speed.
    const RowData* before = data->searchHeroAdvanceById(hero->templateId, hero->advLvl - 1);
    const RowData* after = data->searchHeroAdvanceById(hero->templateId, hero->advLvl);
    const RowData* star = data->searchStarUpById(hero->templateId, hero->stars);
    if (before == nullptr || after == nullptr || star == nullptr) {
        // Both tables key a hero's rows by its template times 100 plus the advance or star.
        const long long rows = hero->templateId * 100LL;
        if (before == nullptr) logMissingRow("LayerHeroAdvance", DATA_HERO_ADVANCED, rows + hero->advLvl - 1);
        if (after == nullptr) logMissingRow("LayerHeroAdvance", DATA_HERO_ADVANCED, rows + hero->advLvl);
        if (star == nullptr) logMissingRow("LayerHeroAdvance", DATA_STAR_UP, rows + hero->stars);
        setLayerCanClicked(true);
        return;
    }
    setQualityName(mName1, before->getStringData("name"), before->getIntData("qua"));
    setQualityName(mName2, after->getStringData("name"), after->getIntData("qua"));
    addCard(mRoot, *hero);

    const SkillUpdateParam param = getSkillUpdateParam(before, after);
    // For the main hero a skill change is ignored and the battle power is shown. startSkillAni
    // reads this flag later to decide whether there is an icon to animate.
    mHasSkillChange = !hero->isMainHero() && (param.updateType == 1 || param.updateType == 2);
    // Exactly one of the two panels is meant to be visible, so both are driven by the same flag.
    setShown(mSkillPanel, mHasSkillChange);
    setShown(mPowerPanel, !mHasSkillChange);
    if (!mHasSkillChange) {
        setText(mPower1, std::to_string(base->battlePower));
        setText(mPower2, std::to_string(hero->battlePower));
    } else {
        setShown(mOpenedMark, param.updateType == 1);
        setShown(mStrengthenedMark, param.updateType == 2);
        const RowData* skill =
            rowOrLog(data->searchSkillById(param.skillId), "LayerHeroAdvance", DATA_SKILL, param.skillId);
        setText(mSkillName, skill != nullptr ? skill->getStringData("name") : "");
        if (mRichTextPanel != nullptr) {
            SimpleRichText* rich = SimpleRichText::create();
            // Size adaptation goes off before the size is set, so that the text box takes the
            // panel's dimensions.
            rich->ignoreContentAdaptWithSize(false);
            rich->setContentSize(mRichTextPanel->getContentSize());
            rich->setString(skill != nullptr ? skill->getStringData("capTxt") : "", 20, engine::Color3B::WHITE);
            rich->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            rich->setPosition(centreOf(mRichTextPanel));
            mRichTextPanel->addChild(rich);
        }
        if (mSkillIconPanel != nullptr) {
            if (SkillIcon* icon = SkillIcon::create(param.skillId)) {
                // The tag is how startSkillAni finds the icon again, as no member points to it. It
                // stays invisible until the title has landed. If no icon is created, the lookup
                // finds nothing and the window unlocks straight away.
                icon->setTag(kSkillIconTag);
                icon->setVisible(false);
                icon->setPosition(centreOf(mSkillIconPanel));
                mSkillIconPanel->addChild(icon);
            }
        }
        static const char* const kSlotPictures[] = {"atkID.png", "a_sklID.png", "p1_sklID.png", "p2_sklID.png",
                                                    "p3_sklID.png"};
        // Types 1 to 5 map to indexes 0 to 4, so type 2 loads a_sklID.png. The range check also
        // keeps the -1 of a missing skill row out of the array.
        if (mSkillTypeImage != nullptr && param.skillType >= 1 && param.skillType <= 5) {
            mSkillTypeImage->loadTexture(ResourceUtils::getIconGlobalPath(kSlotPictures[param.skillType - 1]));
        }
    }
    // Called after the flag and the icon are ready, since the animation ends in startSkillAni,
    // which needs both. It also runs without an attribute panel, so the unlock does not depend on
    // that panel.
    initAnimation();

    if (mAttrPanel != nullptr) {
        const auto label = [this](const std::string& name) {
            return dynamic_cast<Text*>(mAttrPanel->getChildByName(name));
        };
        const int starSpeed = star->getIntData("speed");
        // The same star speed is added to both sides, so the difference shown comes from the
        // advance rows alone.
        setText(label("Label_sudu_1"), std::to_string(before->getIntData("speed") + starSpeed));
        setText(label("Label_sudu_2"), std::to_string(after->getIntData("speed") + starSpeed));
        // Old totals come from the snapshot, where they are fractional, and are cut to whole
        // numbers: 1180.6 shows as 1180. The new totals are the hero's current values.
        setText(label("Label_gongji_1"), std::to_string(static_cast<int>(base->atk)));
        setText(label("Label_gongji_2"), std::to_string(hero->atk));
        setText(label("Label_xueliang_1"), std::to_string(static_cast<int>(base->hp)));
        setText(label("Label_xueliang_2"), std::to_string(hero->hp));
        setText(label("Label_wufang_1"), std::to_string(static_cast<int>(base->pdd)));
        setText(label("Label_wufang_2"), std::to_string(hero->pdd));
        setText(label("Label_fafang_1"), std::to_string(static_cast<int>(base->mdd)));
        setText(label("Label_fafang_2"), std::to_string(hero->mdd));
        const bool physical = hero->atkTyp == 1;
        setText(label("Label_gongji"), commonText(physical ? 10226 : 10227));
        if (auto* image = dynamic_cast<ImageView*>(mAttrPanel->getChildByName("Image_gongji"))) {
            image->loadTexture(ResourceUtils::getIconGlobalPath(physical ? "img_gongji.png" : "img_fagong.png"));
        }
    }
}

void LayerHeroAdvance::initAnimation() {
    addTitle(this, mRoot, kAdvanceText, [this] { startSkillAni(); });
}

// The last stage before the window can be closed. Without a skill change or an icon it unlocks at
// once; otherwise the icon shrinks from four times its size in 0.4 seconds, a flash plays over it,
// and the unlock waits for the flash to end.
void LayerHeroAdvance::startSkillAni() {
    engine::Node* icon = mSkillIconPanel != nullptr ? mSkillIconPanel->getChildByTag(kSkillIconTag) : nullptr;
    if (!mHasSkillChange || icon == nullptr) {
        setLayerCanClicked(true);
        return;
    }
    icon->setScale(4.0f);
    icon->setVisible(true);
    icon->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::ScaleTo::create(0.4f, 1.0f)), engine::CallFunc::create([this, icon] {
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/anitupo5/anitupo5.ExportJson");
            engine::Armature* flash = engine::Armature::create("anitupo5");
            flash->getAnimation()->play("Animation1");
            icon->addChild(flash, 1);
            // The normal unlock on the skill path: until this callback runs, the mask has not been
            // shown by this class.
            whenMovementEnds(flash, [this](engine::Armature* ended) {
                ended->removeFromParent();
                setLayerCanClicked(true);
            });
        })));
}

// Switches the hero screen's scrolling and advance button together with this window's mask. The
// screen is reached as the parent, so under any other kind of parent, or none, only the mask part
// takes effect.
void LayerHeroAdvance::setLayerCanClicked(bool enable) {
    if (auto* screen = dynamic_cast<LayerHero*>(getParent())) {
        screen->setScrollViewClickEnabled(enable);
        screen->setAdvBreakBtnClickEnabled(enable);
    }
    setShown(mMask, enable);
    // Without the mask the window would swallow every touch.
    if (mMask == nullptr && enable) setClickEmptyDispose(true);
}

void LayerHeroAdvance::onMaskTouched(engine::ui::Widget::TouchEventType type) {
    // Acts when the finger lifts on the mask; the other touch phases are ignored, so one tap
    // closes the window once.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    dispose();
    setLayerCanClicked(true);
    isHeroFateChanged();
}

// Checks the hero at its new advance level, with the same test as the hero screen, so the pop-up
// appears on reaching a limit and not at the levels after it.
void LayerHeroAdvance::isHeroFateChanged() {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(mHeroId);
    if (hero == nullptr || hero->isMainHero() || !LayerHero::isFateActivatedAt(*hero)) return;
    // The pop-up belongs to the running scene, because a child of this window would disappear with
    // it.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    if (LayerHeroRelation* popup = LayerHeroRelation::create(hero->templateId, true, nullptr)) scene->addChild(popup);
}

void LayerHeroAdvance::onEnter() {
    ModalLayer::onEnter();
    blinkForever(mTapHint);
    GuideManager::getInstance()->startGuide(kAdvanceGuide);
}
