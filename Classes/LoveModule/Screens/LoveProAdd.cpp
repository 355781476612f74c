/*
 * Shows one hero's four attribute kinds with their level, cost and bonus, and sends the player's
 * add and reset requests. create builds the panel through initUi, which binds the widgets into mUi
 * and fills them once. After that a tap goes through onBtnNotify to onAdd or onReset, which check
 * the model's data and hand the request to LoveController without touching the display. The
 * numbers change only when a notice reaches updateSelf, which redraws them and, for an add, floats
 * the gain. Kinds count from 1 to 4, while the arrays they index start at 0.
 */
#include "LoveModule/Screens/LoveProAdd.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kGuidePanel = 10056;
constexpr int kResetPriceRow = 10112;
constexpr int kTextAttack = 20156, kTextMagic = 20289, kTextHp = 20153, kTextGuard = 20154, kTextWard = 20155;
constexpr int kTextResetAsk = 20188, kTextResetGold = 20310, kTextNothingToReset = 20309;
constexpr int kTextFriendShipShort = 20311, kTextAtCap = 20312;
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
// Entry kind - 1 belongs to that kind, the same order as mUi.rows, mUi.bonus and the type1 to
// type4 ids, so a change of order has to be made in all of them. The first two columns are read as
// integers, the last two as floats.
const char* const kColumns[LoveProAdd::kKinds] = {"atk", "hp", "pddCoe", "mddCoe"};

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(int textId) { CustomTips::showUtf8(commonText(textId), kTipBackground, 35, engine::Color3B(249, 238, 130)); }

// The name of kind 1 depends on the hero's atkTyp: 1 and 2 have a text each. Any other value, or a
// missing character row, gives 0, which callers take as "leave the label as the layout has it".
int attackText(int heroId) {
    const RowData* row =
        rowOrLog(DataManager::getInstance()->searchCharacterById(heroId), "LoveProAdd", DATA_CHARACTER, heroId);
    const int type = row != nullptr ? row->getIntData("atkTyp") : 0;
    return type == 1 ? kTextAttack : type == 2 ? kTextMagic : 0;
}

// Kinds 3 and 4 are fractions, shown as whole percents (single precision, truncated).
int percentOf(float fraction) { return static_cast<int>(fraction * 100.0f); }

// Kinds 1 and 2 print the integer itself, so 120 becomes "+120". Kinds 3 and 4 go through
// percentOf, so 0.125 becomes 12.5, is cut to 12 and prints as "+12%".
std::string bonusText(const RowData& row, int kind) {
    if (kind <= 2) return "+" + std::to_string(row.getIntData(kColumns[kind - 1]));
    return "+" + std::to_string(percentOf(row.getFloatData(kColumns[kind - 1]))) + "%";
}

// The highest strLevel the hero may reach at its present love level. A missing level row gives 0,
// and then a strLevel of 0 or more counts as capped: the panel hides the cost and onAdd sends
// nothing.
int attributeLimit(const LOVE_HERO_INFO& hero) {
    const RowData* level = rowOrLog(DataManager::getInstance()->searchLoveLevelById(hero.level), "LoveProAdd",
                                    DATA_LOVE_LEVEL, hero.level);
    return level != nullptr ? level->getIntData("attrLimit") : 0;
}

const char* jobEmblem(int jobType) {
    switch (jobType) {
        case 1: return "img_shuxing1_fang.png";
        case 2: return "img_shuxing1_gong.png";
        case 3: return "img_shuxing1_fu.png";
        case 4: return "img_shuxing1_xian.png";
        default: return nullptr;
    }
}

}  // namespace

// initUi runs only on a panel whose init succeeded, since it adds children to it. The panel is
// returned even if the layout fails to load; its widget pointers are then still null, which is why
// the later methods test each one before use.
LoveProAdd* LoveProAdd::create(int heroId) {
    LoveProAdd* panel = engine::createInitialisedWith(new LoveProAdd(), [](LoveProAdd& p) { return p.init(); });
    if (panel != nullptr) panel->initUi(heroId);
    return panel;
}

void LoveProAdd::initUi(int heroId) {
    mHeroId = heroId;
    mUi.root = ScreenFrame("attribute panel", kLayoutFile).addTo(this);
    if (mUi.root == nullptr) return;

    // The close, reset and four add buttons share this one handler; onBtnNotify tells them apart
    // by comparing the sender with the pointers bound here.
    const WidgetTouch touch([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    // These three captions only need the font, so they are kept in locals and not in mUi.
    engine::ui::Text* hp = nullptr;
    engine::ui::Text* def1 = nullptr;
    engine::ui::Text* def2 = nullptr;
    bindWidgets(mUi.root, {
                              {"Img_di", &mUi.body},
                              {"Btn_Close", &mUi.close, nullptr, touch},
                              {"Btn_Reset", &mUi.reset, nullptr, touch},
                              {"Lab_FriendShip", &mUi.friendShip, useUiFont},
                              {"Img_Position", &mUi.position},
                              {"Lab_Name", &mUi.name, useUiFont},
                              {"Lab_Tips", &mUi.tips, useUiFont},
                              {"Img_Addition", &mUi.addition},
                          });
    if (mUi.body != nullptr) ActionCreator::runCommDlgAction(mUi.body, nullptr);
    if (mUi.addition != nullptr) {
        bindWidgets(mUi.addition, {
                                      {"Lab_ATK", &mUi.atk, useUiFont},
                                      {"Lab_HP", &hp, useUiFont},
                                      {"Lab_DEF1", &def1, useUiFont},
                                      {"Lab_DEF2", &def2, useUiFont},
                                      {"Lab_ATKAdd", &mUi.bonus[0], useUiFont},
                                      {"Lab_HPAdd", &mUi.bonus[1], useUiFont},
                                      {"Lab_DEF1Add", &mUi.bonus[2], useUiFont},
                                      {"Lab_DEF2Add", &mUi.bonus[3], useUiFont},
                                  });
    }
    // Kind 1 is looked up as "Pnl_Addition1" and stored in rows[0], and so on up to kind 4 in
    // rows[3]. If a holder is absent its row keeps null pointers and the other kinds still work.
    for (int kind = 1; kind <= kKinds; ++kind) {
        Row& row = mUi.rows[kind - 1];
        auto* holder = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(
            mUi.root, ("Pnl_Addition" + std::to_string(kind)).c_str());
        if (holder == nullptr) continue;
        bindWidgets(holder, {
                                {"Img_Icon", &row.icon},
                                {"Lab_AdditionName", &row.name, useUiFont},
                                {"Lab_Level", &row.level, useUiFont},
                                {"Btn_Add", &row.add, nullptr, touch},
                                {"Lab_Cost", &row.cost, useUiFont},
                                {"Img_Max", &row.max},
                            });
    }
    if (const int text = attackText(heroId); text != 0 && mUi.atk != nullptr) mUi.atk->setString(commonText(text));
    updataPanelInfo();
}

void LoveProAdd::onEnter() {
    // The observation starts before the base class enters, and onExit drops it before the base
    // class leaves, so it covers the whole stay on stage and no longer.
    mObservation.emplace(this);
    ModalLayer::onEnter();
    GuideManager::getInstance()->startGuideNextFrame(kGuidePanel);
}

void LoveProAdd::onExit() {
    mObservation.reset();
    ModalLayer::onExit();
}

// The record is fetched by id on each call instead of being kept in a member, so a redraw after a
// notice reads what the model holds at that moment. Callers have to handle null.
LOVE_HERO_INFO* LoveProAdd::hero() const { return LoveModel::getInstance()->getHeroByHeroId(mHeroId); }

// type1 to type4 hold row ids, one for each kind: kind 3 reads ids[2], which is hero.type3. The
// kind is not range-checked here, so the caller must pass 1 to 4.
RowData* LoveProAdd::attributeRow(const LOVE_HERO_INFO& hero, int kind) const {
    const int ids[kKinds] = {hero.type1, hero.type2, hero.type3, hero.type4};
    return rowOrLog(DataManager::getInstance()->searchLoveAtrributeById(ids[kind - 1]), "LoveProAdd",
                    DATA_LOVE_ATTRIBUTE, ids[kind - 1]);
}

// Both halves are needed only when the panel is built. Name, tips and emblem stay the same for one
// hero, so updateSelf repeats just setActiveInfo.
void LoveProAdd::updataPanelInfo() {
    setFixedInfo();
    setActiveInfo();
}

void LoveProAdd::setFixedInfo() {
    DataManager* tables = DataManager::getInstance();
    if (mUi.name != nullptr) {
        // The hero's name is read from the tool table under the hero's own id. Without such a row
        // the label is set to an empty string.
        const RowData* tool = rowOrLog(tables->searchToolById(mHeroId), "LoveProAdd", DATA_TOOL, mHeroId);
        setTextOutlined(mUi.name, tool != nullptr ? tool->getStringData("itemName") : "", engine::Color3B(130, 43, 43),
                        2);
    }
    if (const RowData* love = rowOrLog(tables->searchLoveHeroById(mHeroId), "LoveProAdd", DATA_LOVE_HERO, mHeroId);
        love != nullptr && mUi.tips != nullptr)
        mUi.tips->setString(love->getStringData("heroTips"));
    // The emblem depends on the jobType of a hero found in HeroModel. If the hero is not found
    // there, or its jobType is outside 1 to 4, the layout's picture stays.
    const HeroParam* owned = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    const char* emblem = owned != nullptr ? jobEmblem(owned->jobType) : nullptr;
    if (emblem != nullptr && mUi.position != nullptr) mUi.position->loadTexture(ResourceUtils::getIconJobPath(emblem));
}

void LoveProAdd::setActiveInfo() {
    const LOVE_HERO_INFO* shown = hero();
    if (shown == nullptr) return;
    if (mUi.friendShip != nullptr) mUi.friendShip->setString(std::to_string(shown->friendShip));
    const int limit = attributeLimit(*shown);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const RowData* row = attributeRow(*shown, kind);
        // A kind without a table row is skipped, so its widgets keep whatever they showed before.
        if (row == nullptr) continue;
        const Row& widgets = mUi.rows[kind - 1];
        if (mUi.bonus[kind - 1] != nullptr) mUi.bonus[kind - 1]->setString(bonusText(*row, kind));
        const int level = row->getIntData("strLevel");
        if (widgets.level != nullptr) widgets.level->setString(std::to_string(level) + "/" + std::to_string(limit));
        // Cost and max mark exclude each other. With a limit of 10, level 9 shows "9/10" and the
        // cost, while level 10 shows "10/10" and the max mark. A level above a lowered limit
        // counts as capped too.
        const bool capped = level >= limit;
        if (widgets.cost != nullptr) {
            widgets.cost->setVisible(!capped);
            if (!capped) widgets.cost->setString(std::to_string(row->getIntData("cost")));
        }
        if (widgets.max != nullptr) widgets.max->setVisible(capped);
    }
}

void LoveProAdd::onBtnNotify(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    // Refusing a null sender matters for the comparisons below: a button that was not bound is
    // null in mUi, and a null sender would match it.
    if (type != TouchType::ENDED || sender == nullptr) return;
    if (sender == mUi.close) {
        dispose();
    } else if (sender == mUi.reset) {
        onReset();
    } else {
        for (int kind = 1; kind <= kKinds; ++kind) {
            if (sender == mUi.rows[kind - 1].add) onAdd(kind);
        }
    }
}

// The cost is tested before the cap, so a player who is short of points at the cap is told about
// the points. With 50 points and a cost of 60 nothing is sent; with 80 points and level 4 of 5 the
// request goes out.
void LoveProAdd::onAdd(int kind) {
    const LOVE_HERO_INFO* shown = hero();
    const RowData* row = shown != nullptr ? attributeRow(*shown, kind) : nullptr;
    if (row == nullptr) return;
    if (shown->friendShip < row->getIntData("cost")) {
        tip(kTextFriendShipShort);
    } else if (row->getIntData("strLevel") < attributeLimit(*shown)) {
        // attributePiao reads this when the add notice arrives, because it takes the kind from
        // here and not from the notice. It has to be set before the request is sent.
        mLastKind = kind;
        LoveController::addAttribute(shown->petId, kind);
    } else {
        tip(kTextAtCap);
    }
}

void LoveProAdd::onReset() {
    const LOVE_HERO_INFO* shown = hero();
    if (shown == nullptr) return;
    const RowData* priceRow = rowOrLog(DataManager::getInstance()->searchToolSystemById(kResetPriceRow), "LoveProAdd",
                                       DATA_TOOL_SYSTEM, kResetPriceRow);
    const int price = priceRow != nullptr ? priceRow->getIntData("value") : 0;
    // A reset is offered only if at least one kind has a bonus above zero. Kinds without a row
    // count as having none.
    bool anyBonus = false;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const RowData* row = attributeRow(*shown, kind);
        if (row == nullptr) continue;
        anyBonus |= kind <= 2 ? row->getIntData(kColumns[kind - 1]) >= 1 : row->getFloatData(kColumns[kind - 1]) > 0;
    }
    if (!anyBonus) {
        tip(kTextNothingToReset);
        return;
    }
    // The answer may come much later, so the callback copies the id and the price. It holds
    // neither this panel nor the hero record and does not depend on either still existing.
    const int heroId = shown->petId;
    CustomPop::showUtf8(
        commonText(kTextResetAsk) + std::to_string(price) + commonText(kTextResetGold),
        [heroId, price](engine::Ref*, CustomRetType answer) {
            if (answer != CustomRetType::Ok) return;
            // Gold is compared when the player answers, not when the question opens, since it may
            // change in between. Gold equal to the price is enough: 100 against 100 sends the
            // reset.
            if (MainModel::getInstance()->getMainParam()->gold < price) {
                engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
                CustomGoldTips* noGold = CustomGoldTips::create();
                if (scene != nullptr && noGold != nullptr) scene->addChild(noGold);
                return;
            }
            LoveController::resetAttribute(heroId);
        },
        CustomPopType::OkCancel);
}

// The pointer is cast without a check, so a sender must pass an ObserverParam or null. A reset
// only redraws; an add redraws first and then floats the gain over the new numbers.
void LoveProAdd::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    if (notice->id == LOVE_EVENT_RESET_ATTRIBUTE) {
        setActiveInfo();
    } else if (notice->id == LOVE_EVENT_ADD_ATTRIBUTE) {
        setActiveInfo();
        attributePiao();
    }
}

// Floats the gain of the last added kind over the panel. It relies on the model already holding
// the new row id when the notice comes, because it compares the hero's current row with the one
// before it.
void LoveProAdd::attributePiao() {
    auto* gain = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("attribute panel", kGainLayoutFile));
    if (gain == nullptr || mUi.body == nullptr) return;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* add = nullptr;
    engine::ui::ImageView* img = nullptr;
    bindWidgets(gain, {{"name", &name, useUiFont}, {"add", &add, useUiFont}, {"img", &img}});

    const LOVE_HERO_INFO* shown = hero();
    // mLastKind is 0 until the first add is sent, so the range test keeps attributeRow from
    // indexing in front of its array. Without a row the layout still floats, with the texts it was
    // loaded with.
    const RowData* now =
        shown != nullptr && mLastKind >= 1 && mLastKind <= kKinds ? attributeRow(*shown, mLastKind) : nullptr;
    if (now != nullptr) {
        const int ids[kKinds] = {shown->type1, shown->type2, shown->type3, shown->type4};
        // The previous level is taken to be the row whose id is one lower. If type1 is now 14,
        // rows 14 and 13 are compared, and atk values of 30 and 24 give "+6". If the lower row
        // does not exist the gain is shown as 0.
        const RowData* before = DataManager::getInstance()->searchLoveAtrributeById(ids[mLastKind - 1] - 1);
        const char* column = kColumns[mLastKind - 1];
        const int nameText = mLastKind == 1   ? attackText(mHeroId)
                             : mLastKind == 2 ? kTextHp
                             : mLastKind == 3 ? kTextGuard
                                              : kTextWard;
        if (name != nullptr && nameText != 0) name->setString(commonText(nameText));
        std::string amount;
        if (mLastKind <= 2) {
            amount = std::to_string(before != nullptr ? now->getIntData(column) - before->getIntData(column) : 0);
        } else {
            // Both fractions are scaled to percent before the subtraction and the difference is
            // cut to a whole number: 0.25 after 0.125 is 25 less 12.5, so 12.5, shown as "+12%".
            const int percent =
                before != nullptr
                    ? static_cast<int>(now->getFloatData(column) * 100.0f - before->getFloatData(column) * 100.0f)
                    : 0;
            amount = std::to_string(percent) + "%";
        }
        if (add != nullptr) add->setString("+" + amount);
    }
    for (engine::ui::Text* label : {name, add}) {
        if (label != nullptr) setTextAddStroke(label, engine::Color3B(16, 19, 119), 2);
    }
    const engine::Size body = mUi.body->getContentSize();
    // Half the layout's own width is taken off to centre it from its left edge: a body 600 wide
    // and a layout 200 wide give x = 200. The height is not corrected in this way.
    gain->setPosition(engine::Vec2(body.width / 2 - gain->getContentSize().width / 2, body.height / 2));
    mUi.body->addChild(gain, 10);
    // Without the picture there is nothing to animate, so the layout just waits and removes
    // itself. The 1.4 seconds equal the length of the animation below: 0.2 + 0.2 + 0.8 + 0.2.
    if (img == nullptr) {
        gain->runAction(engine::Sequence::create(engine::DelayTime::create(1.4f), engine::RemoveSelf::create()));
        return;
    }
    // The picture swells while rising, shrinks back, drifts up and fades. The actions run on img
    // alone, so the last step has to remove gain, the whole loaded layout, or it would stay on the
    // body after the fade.
    img->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.2f, 1.5f)),
                              engine::EaseSineOut::create(engine::MoveBy::create(0.2f, engine::Vec2(0, 21)))),
        engine::Spawn::create(engine::EaseSineIn::create(engine::ScaleTo::create(0.2f, 1.0f)),
                              engine::EaseSineIn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, 5)))),
        engine::MoveBy::create(0.8f, engine::Vec2(0, 102)),
        engine::Spawn::create(engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, engine::Vec2(0, 22))),
        engine::CallFunc::create([gain] { gain->removeFromParent(); })));
}
