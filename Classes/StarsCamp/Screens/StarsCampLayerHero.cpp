/*
 * Draws the pop-up for the hero that StarsCampModel holds as selected, and sends its touches on.
 * init binds the widgets once through initUi. onEnter then fills them with updateUI and
 * updateCollect on each entry to the stage. No hero is stored in the layer: each drawing step asks
 * the model again through chosenHero, so the selection has to be set before the panel is added to
 * a running scene. Nodes built in code are removed and rebuilt on a redraw, while bound labels are
 * rewritten in place.
 */
#include "StarsCamp/Screens/StarsCampLayerHero.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "StarsCamp/Screens/CampWidgets.h"
#include "StarsCamp/Screens/StarsCampStoneScene.h"
#include "StarsCamp/StarsCampModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SuperRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

using campwidgets::colour;
using engine::Color3B;

constexpr int kGuidePanel = 10057;
constexpr int kTextNoStone = 20246;
constexpr int kTextNoValue = 20148;
// These names mark the nodes built in code, so that a redraw finds the one from the last pass and
// removes it instead of stacking a second on top.
constexpr const char* kHeroIconName = "campHeroIcon";
constexpr const char* kQualityTextName = "campQualityText";
const Color3B kGrey(171, 171, 171);
const Color3B kGold(232, 222, 181);
const Color3B kGoldStroke(125, 63, 28);
const Color3B kNameStroke(84, 10, 10);
const Color3B kStone(255, 241, 25);
const Color3B kStoneStroke(121, 3, 3);
const Color3B kGreen(84, 221, 81);

// A hero stone row's text, "" (logged) without the row.
std::string des(int id) {
    const RowData* row = DataManager::getInstance()->searchHeroStoneById(id);
    if (row == nullptr) {
        logMissingRow("StarsCampLayerHero", DATA_STONE_BUFF, id);
        return "";
    }
    return row->getStringData("des");
}

// A collection entry: the earned row in gold with its outline, else the default row grey.
void collect(engine::ui::Text* label, int earned, int fallback) {
    if (label == nullptr) return;
    useUiFont(label);
    // An id of 0 means the entry is not earned. With earned 0 and fallback 10012003, the label
    // shows row 10012003 in grey; with any other earned id, the fallback is not looked up at all.
    if (earned != 0) {
        colour(label, kGold);
        setTextOutlined(label, des(earned), kGoldStroke, 2);
    } else {
        colour(label, kGrey);
        setTextWithoutOutline(label, des(fallback));
    }
}

// Returns a copy, so a caller's values stay fixed for the length of its drawing step even if the
// model changes afterwards.
One_Hero_Attribute chosenHero() {
    StarsCampModel* store = StarsCampModel::getInstance();
    return store->getOndeHeroInfoByWz(store->getCleckHero());
}

}  // namespace

StarsCampLayerHero* StarsCampLayerHero::create() { return engine::createInitialised(new StarsCampLayerHero()); }

// Fails only with the base class. A layout that did not load still gives true and leaves the
// widget fields null, which is why the drawing methods test them before use.
bool StarsCampLayerHero::init() {
    if (!ModalLayer::init()) return false;
    initUi();
    return true;
}

void StarsCampLayerHero::initUi() {
    mUi.root = ScreenFrame("StarsCampLayerHero", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root, {{"Image_Jewel_set", &mUi.body}});
    if (mUi.body == nullptr) return;
    bindWidgets(mUi.body, {{"Button_Buy", &mUi.btnBuy}, {"Button_Change", &mUi.btnChange}, {"Button_Close", &mUi.btnClose}});
    // A row is pushed for each n even if some of its widgets are missing, so rows[0] stays the row
    // of the "_1" widgets and the index can be matched with the columns in updateFourAttrubite.
    for (int n = 1; n <= 4; ++n) {
        const std::string digit = std::to_string(n);
        // The bindings take bare character pointers, so the strings are kept in an array that
        // outlives the bindWidgets call. For n = 2 the first is "Image_Power_2".
        const std::string names[] = {"Image_Power_" + digit, "Label_Name_" + digit, "Label_Power_" + digit,
                                     "Label_Additional_" + digit};
        UI_Right_attribute row;
        bindWidgets(mUi.body, {{names[0].c_str(), &row.icon},
                               {names[1].c_str(), &row.name, useUiFont},
                               {names[2].c_str(), &row.value,
                                [](engine::ui::Text* value) {
                                    useUiFont(value);
                                    // Clears the text that came with the layout, so that it does
                                    // not show before the first updateUI.
                                    value->setString("");
                                }},
                               {names[3].c_str(), &row.additional}});
        mUi.rows.push_back(row);
    }
    bindWidgets(mUi.body, {{"Label_Collect_1", &mUi.labCollect},
                           {"Label_Jewel_1", &mUi.labJewelCollect},
                           {"Image_Star", &mUi.imgStar},
                           {"Image_Quality", &mUi.imgQuality},
                           {"Panel_Hero", &mUi.pnlHero},
                           {"Label_Jewel", &mUi.labJewel},
                           {"Label_Name", &mUi.labName},
                           {"Image_Plus", &mUi.imgPlus},
                           {"Image_Classification", &mUi.imgClassification}});
}

// The drawing is done here and not in init, so that a stone changed on the pushed stone screen
// shows up on return. The guide is asked for after the widgets have their content.
void StarsCampLayerHero::onEnter() {
    ModalLayer::onEnter();
    updateUI();
    updateCollect();
    GuideManager::getInstance()->startGuideNextFrame(kGuidePanel);
}

void StarsCampLayerHero::updateUI() {
    if (mUi.body == nullptr) return;
    // Builds a listener for one kind of touch. The kind is captured by value, because the listener
    // runs long after this method has returned.
    const auto button = [this](SC_HERO_CALLBACK kind) {
        return [this, kind](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, kind); };
    };
    if (mUi.btnClose != nullptr) mUi.btnClose->addTouchEventListener(button(SC_HERO_CLOSE));
    const One_Hero_Attribute hero = chosenHero();
    // Owning at least one stone decides between the two buttons: Button_Change is shown if there
    // is one, Button_Buy if the list is empty. Both report SC_HERO_STONE, so they lead to the same
    // screen, and only the visible one is given its listener in this pass.
    const bool ownsStone = !hero.ownedStoneIds.empty();
    if (mUi.btnBuy != nullptr) mUi.btnBuy->setVisible(!ownsStone);
    if (mUi.btnChange != nullptr) mUi.btnChange->setVisible(ownsStone);
    if (engine::ui::Button* stone = ownsStone ? mUi.btnChange : mUi.btnBuy)
        stone->addTouchEventListener(button(SC_HERO_STONE));

    // Null when the player does not have this hero. The icon is then grey without stars or corner
    // mark, and the name comes from the character table.
    const HeroParam* owned = HeroModel::getInstance()->searchHeroByTemplateId(hero.heroId);
    if (mUi.pnlHero != nullptr) {
        if (engine::Node* old = mUi.pnlHero->getChildByName(kHeroIconName)) old->removeFromParent();
        if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(hero.heroId), -1)) {
            icon->setName(kHeroIconName);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            icon->setPosition(engine::Vec2(0, 0));
            if (owned == nullptr) {
                icon->setGray(true);
            } else {
                icon->setStarsNum(owned->stars, EnumStarContain::INSIDE_BOTTOM);
                icon->setQuaCornerIcon(hero.heroId, owned->advLvl, false);
            }
            mUi.pnlHero->addChild(icon);
        }
    }
    if (mUi.labName != nullptr) {
        useUiFont(mUi.labName);
        // The row is looked up for owned heroes too, so a missing one is logged in both cases. The
        // name is taken from the owned hero first, then from the row, and is empty without either.
        const RowData* character = rowOrLog(DataManager::getInstance()->searchCharacterById(hero.heroId),
                                            "StarsCampLayerHero", DATA_CHARACTER, hero.heroId);
        setTextOutlined(mUi.labName,
                        owned != nullptr       ? owned->getName()
                        : character != nullptr ? character->getStringData("name")
                                               : "",
                        kNameStroke, 2);
    }
    if (mUi.labJewel != nullptr) {
        useUiFont(mUi.labJewel);
        if (ownsStone) {
            colour(mUi.labJewel, kStone);
            setTextOutlined(mUi.labJewel, hero.stoneName, kStoneStroke, 2);
        } else {
            colour(mUi.labJewel, kGrey);
            setTextWithoutOutline(mUi.labJewel, DataManager::getInstance()->searchCommonTexdtById(kTextNoStone));
        }
    }
    // Passes the ownership found above, so that the attribute rows agree with the buttons and the
    // stone label of the same pass.
    updateFourAttrubite(ownsStone);
}

void StarsCampLayerHero::updateFourAttrubite(bool ownsStone) {
    StarsCampModel* store = StarsCampModel::getInstance();
    if (mUi.imgPlus != nullptr) {
        // Drops the emblem of the last pass, which would otherwise stay beneath the new one.
        mUi.imgPlus->removeAllChildren();
        engine::ui::ImageView* emblem = engine::ui::ImageView::create(
            ResourceUtils::getStarCampBuffPathById(store->getOndeStarCampInfoByWz(store->getCleckWZ())->type));
        // Anchored at its left middle and placed on the right edge of the plus image, the emblem
        // follows directly after it. For a plus image of 40 by 30, that point is (40, 15).
        emblem->setAnchorPoint(engine::Vec2(0, 0.5f));
        const engine::Size size = mUi.imgPlus->getContentSize();
        emblem->setPosition(engine::Vec2(size.width, size.height / 2));
        emblem->setScale(0.7f);
        mUi.imgPlus->addChild(emblem);
    }
    const One_Hero_Attribute hero = chosenHero();
    // Owned stones but an inlaid id without a row read as no stone.
    const RowData* stone = ownsStone ? DataManager::getInstance()->searchAttbitureIntroduceById(hero.stoneId) : nullptr;
    if (ownsStone && stone == nullptr) logMissingRow("StarsCampLayerHero", DATA_STAR_STONE, hero.stoneId);
    // Column n fills row n, so the order here has to follow the numbering of the layout's rows,
    // and the array must not be shorter than mUi.rows.
    const char* const columns[] = {"atk", "hp", "pdd", "mdd"};
    // The fraction is cut off, not rounded: 12.7 becomes 12 and is shown as "+12%". An infinite or
    // NaN bonus counts as 0.
    const float bonus = std::isfinite(hero.bonusPercent) ? std::trunc(hero.bonusPercent) : 0.0f;
    for (size_t n = 0; n < mUi.rows.size(); ++n) {
        const UI_Right_attribute& row = mUi.rows[n];
        if (row.value != nullptr) {
            useUiFont(row.value);
            if (stone != nullptr) {
                row.value->setString("+" + std::to_string(stone->getLongData(columns[n])));
                colour(row.value, kGreen);
            } else {
                row.value->setString(DataManager::getInstance()->searchCommonTexdtById(kTextNoValue));
                colour(row.value, kGrey);
            }
        }
        if (row.additional == nullptr) continue;
        // Without a stone row the percentage is hidden, so a figure from an earlier pass cannot
        // remain beside the "no value" text.
        row.additional->setVisible(stone != nullptr);
        if (stone == nullptr) continue;
        useUiFont(row.additional);
        row.additional->setFontSize(18);
        // The clamp to one thousand million either way keeps the value well inside long long,
        // since converting an out-of-range float to an integer is undefined.
        row.additional->setString("+" + std::to_string(static_cast<long long>(std::fmax(std::fmin(bonus, 1e9f), -1e9f))) + "%");
    }
}

void StarsCampLayerHero::updateCollect() {
    if (mUi.root == nullptr) return;
    const One_Hero_Attribute hero = chosenHero();
    const int t = hero.heroId;
    // Row ids are the hero id times 10000 plus an offset: hero 1001 gives 10011000 for offset 1000
    // and 10014004 for offset 4004. The product is formed in long long so that it cannot overflow
    // int, and each sum fits back into int for hero ids up to 214747.
    const long long base = static_cast<long long>(t) * 10000;
    const auto row = [base](int offset) { return static_cast<int>(base + offset); };
    // The first entry has the same text whether earned or not, so it is written from the default
    // row in grey and then recoloured. The stroke has to come after this call, which sets the text
    // without an outline.
    collect(mUi.labCollect, 0, row(1000));
    if (hero.collectBuffId != 0 && mUi.labCollect != nullptr) {
        colour(mUi.labCollect, kGold);
        setTextAddStroke(mUi.labCollect, kGoldStroke, 2);
    }
    engine::ui::ImageView* second = nullptr;
    bindWidgets(mUi.root, {{"Image_Bg_2", &second}});
    engine::ui::Text* star = nullptr;
    engine::ui::Text* quality = nullptr;
    if (second != nullptr) bindWidgets(second, {{"Label_Star", &star}, {"Label_Quality", &quality}});
    collect(star, hero.starBuffId, row(2003));
    // The layout's plain quality label is hidden because the rich text built below takes its
    // place.
    if (quality != nullptr) quality->setVisible(false);
    if (mUi.imgQuality != nullptr) {
        // The rich text is made anew on each pass, so the previous one has to go first.
        if (engine::Node* old = mUi.imgQuality->getChildByName(kQualityTextName)) old->removeFromParent();
        SuperRichText* text = SuperRichText::create();
        text->setName(kQualityTextName);
        const engine::Size size = mUi.imgQuality->getContentSize();
        text->setPosition(engine::Vec2(size.width, size.height / 2));
        if (hero.qualityBuffId != 0) {
            text->setString(des(hero.qualityBuffId), 22, kGold);
            text->setStroke(kGoldStroke, 2);
        } else {
            text->setString(des(row(3010)), 22, kGrey);
        }
        mUi.imgQuality->addChild(text);
    }
    collect(mUi.labJewelCollect, hero.jewelBuffId, row(4004));
}

void StarsCampLayerHero::onBtnClick(engine::Ref*, TouchType type, SC_HERO_CALLBACK kind) {
    // The sound plays on press, but the action waits for the release, so a touch that ends in any
    // other way does nothing.
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (kind == SC_HERO_CLOSE) {
        dispose();
    } else if (StarsCampStoneScene* stones = StarsCampStoneScene::create()) {
        // Pushing keeps this scene and the panel beneath the stone screen, so that popping it
        // brings the player back here.
        engine::Director::getInstance()->pushScene(stones);
    }
}
