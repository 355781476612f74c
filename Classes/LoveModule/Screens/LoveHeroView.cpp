// The hero grid of the main view and the chosen hero's view.
#include "GuideModule/GuideManager.h"
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <cmath>
#include <cstdlib>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// addHeroList divides by a literal 5.0 to count the rows, so the two numbers must change together.
constexpr int kColumns = 5;
// The distance from one cell to the next, not the size of an icon: five columns take 700 units in
// width.
constexpr int kCellWidth = 140, kCellHeight = 148;
// Rows of the ToolSystem table whose "value" is the lowest hero level at which play and drink
// light up, see setHeroUpdtaInfo.
constexpr int kPlayRow = 10089, kDrinkRow = 10088;
constexpr int kTextUnlocked = 20308, kTextTopLevel = 20290, kTextAttack = 20156, kTextMagic = 20289;
// Started by enterHero once the gift button has come to rest.
constexpr int kGuideGift = 10039;
// Heroes whose names the app keeps in its strings file rather than the Tool table.
constexpr int kNamedInStrings[] = {41017, 41033};

const engine::Color3B kStroke(142, 0, 3);

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Null when the picture cannot be loaded. addBadge accepts that, so a missing picture costs one
// badge and not the cell.
engine::Sprite* badge(const std::string& file, const engine::Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite != nullptr) sprite->setPosition(at);
    return sprite;
}

void addBadge(engine::Node* cell, engine::Sprite* sprite, int z) {
    if (sprite != nullptr) cell->addChild(sprite, z);
}

// For the ids in kNamedInStrings the map must already hold the strings file's entries. addHeroList
// ensures this by asking namedInStrings about the same list of heroes first.
std::string heroName(int petId, const engine::ValueMap& strings) {
    for (int named : kNamedInStrings) {
        if (petId == named) return StringsFile::textIn(strings, std::to_string(petId));
    }
    const RowData* tool =
        rowOrLog(DataManager::getInstance()->searchToolById(petId), "affection screen", DATA_TOOL, petId);
    return tool != nullptr ? tool->getStringData("itemName") : "";
}

bool namedInStrings(const std::vector<LOVE_HERO_INFO>& heroes) {
    for (const LOVE_HERO_INFO& hero : heroes) {
        for (int named : kNamedInStrings) {
            if (hero.petId == named) return true;
        }
    }
    return false;
}

}  // namespace

// Rebuilds the whole grid from the store, both when a new hero list arrives and when the hero view
// is left. All cells are destroyed and made anew, so no pointer to a cell may be kept across a
// call.
void LoveLayer::addHeroList() {
    LoveModel* model = LoveModel::getInstance();
    if (mUi.guessCountLabel != nullptr) {
        mUi.guessCountLabel->setVisible(true);
        setTextOutlined(mUi.guessCountLabel, std::to_string(*model->getGuessCount()), kStroke, 2);
    }
    if (mUi.playCountLabel != nullptr) {
        mUi.playCountLabel->setVisible(true);
        setTextOutlined(mUi.playCountLabel, std::to_string(*model->getAllPlayCount()), kStroke, 2);
    }
    const std::vector<LOVE_HERO_INFO>& heroes = *model->getLoveHeroInfoVec();
    const int n = static_cast<int>(heroes.size());
    // Counted again from zero on each rebuild, otherwise the unlocked heroes would add up from
    // call to call.
    mUnlockedCount = 0;
    // updateSelf reads this flag just before it calls here, so its guide can start only ahead of
    // the first fill. It is cleared even when the layout has no list widget.
    mFirstHeroList = false;
    if (mUi.heroList == nullptr) return;
    // The division is in floating point so that a partly filled row counts: 12 heroes give 2.4,
    // rounded up to 3 rows, and a height of 3 * 148 + 10 = 454.
    const int rows = static_cast<int>(std::ceil(n / 5.0));
    int height = rows * kCellHeight + 10;
    const float listHeight = mUi.heroList->getContentSize().height;
    // Cells are placed downwards from this height. With few heroes it is raised to the list's own
    // height, so that the first row still starts at the top of the list.
    if (height <= listHeight) height = static_cast<int>(listHeight);
    mUi.heroList->setInnerContainerSize(
        engine::Size(static_cast<int>(mUi.heroList->getInnerContainerSize().width), height));
    mUi.heroList->removeAllChildren();
    // Read once for the whole grid, and only when a hero's name lives there.
    const engine::ValueMap strings = namedInStrings(heroes) ? StringsFile::entries() : engine::ValueMap();
    DataManager* tables = DataManager::getInstance();
    for (int i = 0; i < n; ++i) {
        const LOVE_HERO_INFO& hero = heroes[i];
        UIToolHeader* cell = UIToolHeader::create(hero.petId);
        if (cell == nullptr) continue;
        cell->setAnchorPoint(engine::Vec2(0, 0));
        const engine::Size size = cell->getContentSize();
        addBadge(cell,
                 badge("Image/Icon/global/img_haogan1_" + std::to_string(hero.loveType) + ".png",
                       engine::Vec2(12, size.height - 20)),
                 10);
        // Shared by the new mark and the guess badge. A hero with both gets them in the same place
        // and at the same depth, the guess badge being added second.
        const engine::Vec2 corner(size.width - 12, size.height - 12);
        if (model->findNewPetId(hero.petId)) {
            if (engine::Sprite* mark = badge("Image/Icon/global/img_new.png", corner)) {
                // Starts transparent, because the loop opens with a fade in. One pulse takes 2.4
                // s: one second in, 0.2 held, one second out, 0.2 dark.
                mark->setOpacity(0);
                mark->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(0.2f),
                                             engine::FadeOut::create(1.0f), engine::DelayTime::create(0.2f))));
                cell->addChild(mark, 10);
            }
        }
        if (hero.guessTyp) addBadge(cell, badge("Image/Icon/global/img_icon_caiquan.png", corner), 10);
        engine::ui::Text* name = engine::ui::Text::create("", "", 24);
        name->setColor(engine::Color3B(255, 192, 70));
        name->setPosition(engine::Vec2(size.width / 2, -20));
        name->setString(heroName(hero.petId, strings));
        cell->addChild(name);
        // Without a Character row the cell still gets a badge, picture number 0.
        const RowData* character =
            rowOrLog(tables->searchCharacterById(hero.petId), "affection screen", DATA_CHARACTER, hero.petId);
        addBadge(cell,
                 badge("Image/Icon/global/img_zizhi_" +
                           std::to_string(character != nullptr ? character->getIntData("apt") : 0) + ".png",
                       engine::Vec2(size.width - 18, 10)),
                 3);
        // Cell 7 is row 1, column 2: x = 2 * 140 + 10 = 290 and, with a height of 454, y = 454 -
        // 296 + 30 = 188. The 30 leaves room below the last row, where a name hangs 20 under its
        // cell: row 2 stands at y = 40 and its names at 20.
        const int row = i / kColumns, column = i % kColumns;
        cell->setPosition(engine::Vec2(column * kCellWidth + 10, height - (row * kCellHeight + kCellHeight) + 30));
        mUi.heroList->addChild(cell, 10);
        cell->setTouchEnabled(true);
        // The id is copied because the listener outlives this loop, while hero refers into the
        // store's vector, which may have changed by the time of the touch.
        const int petId = hero.petId;
        cell->addTouchEventListener([this, petId](engine::Ref*, TouchType type) { onBtnVisitFriend(type, petId); });
        // A loveType above 0 is what counts as unlocked in all of this screen's code. Locked
        // heroes can be visited too, since their cells get the same listener.
        if (hero.loveType > 0) {
            ++mUnlockedCount;
            cell->setMaskFlag(false, true);
        } else {
            cell->setMaskFlag(true, false);
        }
    }
    if (mUi.unlockLabel != nullptr)
        mUi.unlockLabel->setString(commonText(kTextUnlocked) + std::to_string(mUnlockedCount) + "/" +
                                   std::to_string(n));
    if (mHeroScrollBar != nullptr) {
        // The bar's length is the visible share of the content: a list 227 high over 454 of rows
        // gives 0.5, and it reaches 1 when the rows fit.
        mHeroScrollBar->setScrollBarLengthPercent(listHeight / height);
        mHeroScrollBar->setScrollBarPercentY(0);
    }
    // Matches the 0 percent just given to the scroll bar. A rebuild therefore loses the scroll
    // position the player had.
    mUi.heroList->jumpToTop();
}

// Leads from the grid to the hero view. mHeroListEnabled stays false until exitMain's closing
// callback, so a second tap during the slide cannot choose another hero.
void LoveLayer::onBtnVisitFriend(engine::ui::Widget::TouchEventType type, int heroId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || !mHeroListEnabled) return;
    mHeroListEnabled = false;
    // Must be set before initHero, since curHero and the table lookups there go by this id.
    mCurHeroId = heroId;
    // Takes the hero off the list of new ones, so the next rebuild of the grid leaves out the
    // pulsing mark.
    LoveModel::getInstance()->removeNewPetId(heroId);
    mState = LOVE_VIEW_HERO;
    switchState();
    exitMain();
    initHero();
}

// Puts the hero view into its hidden starting pose, from which enterHero animates. Used on the way
// in from the grid and on the way back from the drink view.
void LoveLayer::initHero() {
    const WidgetTouch notify([this](engine::Ref* sender, TouchType type) { onBtnNotify(sender, type); });
    // initHeroView binds these three without a listener, so they get theirs here.
    for (engine::ui::Button* button : {mUi.giftBtn, mUi.playBtn, mUi.drinkBtn}) {
        if (button != nullptr) button->addTouchEventListener(notify.callback());
    }
    DataManager* tables = DataManager::getInstance();
    if (mUi.heroImg != nullptr) {
        const RowData* tool = rowOrLog(tables->searchToolById(mCurHeroId), "affection screen", DATA_TOOL, mCurHeroId);
        mUi.heroImg->loadTexture(
            ResourceUtils::getHeroCompleteCardPath(tool != nullptr ? tool->getIntData("resId") : 0));
        // The anchor row is optional and its absence is not logged. Its "point" is a pair such as
        // "0.5,0.3"; with fewer than two numbers the picture's anchor is left alone.
        std::vector<float> point;
        if (const RowData* anchor = tables->searchCardAcPointById(mCurHeroId))
            StringFormat::parseCsvFloatVec(anchor->getStringData("point"), point);
        if (point.size() >= 2) mUi.heroImg->setAnchorPoint(engine::Vec2(point[0], point[1]));
        mUi.heroImg->setVisible(false);
    }
    for (engine::ui::Button* button : {mUi.giftBtn, mUi.playBtn, mUi.drinkBtn}) {
        if (button == nullptr) continue;
        // The buttons wait at the hero picture's position, and popIn in enterHero moves them from
        // there to their homes.
        button->setPosition(mUi.heroImgPos);
        button->setVisible(false);
    }
    if (mUi.favourPanel != nullptr) mUi.favourPanel->setVisible(false);
    if (mUi.attributePanel != nullptr) {
        engine::Director* director = engine::Director::getInstance();
        // Parked with its x on the right edge of the visible area: origin 10 and width 1000 give
        // 1010. Only x changes, so enterHero's slide to the home position is purely horizontal.
        mUi.attributePanel->setPosition(
            engine::Vec2(director->getVisibleSize().width + director->getVisibleOrigin().x, mUi.attributePanelPos.y));
    }
    setHeroUpdtaInfo();
}

// Refreshes texts, button looks and marks without moving anything, which is why the return from
// the play and gift views can call it alone. If the hero is no longer in the store, the old
// contents stay.
void LoveLayer::setHeroUpdtaInfo() {
    initHeroAttribute();
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    DataManager* tables = DataManager::getInstance();
    if (mUi.heroName != nullptr) {
        const RowData* tool = rowOrLog(tables->searchToolById(mCurHeroId), "affection screen", DATA_TOOL, mCurHeroId);
        mUi.heroName->setString(tool != nullptr ? tool->getStringData("itemName") : "");
    }
    // Ends the main view's talk. showNpcTalk adds one before it compares with kNpcTalks, so a call
    // still waiting from callBackTalkOut's five-second delay now returns without typing over the
    // hero's words.
    mNpcTalkIndex = kNpcTalks;
    if (mUi.talkLabel != nullptr) mUi.talkLabel->setString("");
    // Searched for inside each button, because the marks of both have the same name.
    const auto mark = [](engine::ui::Button* button) {
        return button != nullptr ? engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(button, "Img_mark")
                                 : nullptr;
    };
    engine::ui::ImageView* playMark = mark(mUi.playBtn);
    engine::ui::ImageView* drinkMark = mark(mUi.drinkBtn);
    // Changes the look only. A dulled button still takes touches, and for a locked hero
    // onBtnNotify answers them through refuseLocked.
    const auto look = [](engine::ui::Widget* widget, bool on) {
        if (widget != nullptr) widget->setBright(on);
    };
    const auto show = [](engine::Node* node, bool on) {
        if (node != nullptr) node->setVisible(on);
    };
    const bool unlocked = hero->loveType > 0;
    // The starting state for everything below. A locked hero keeps it: dull buttons and no marks.
    for (engine::ui::Button* button : {mUi.giftBtn, mUi.playBtn, mUi.drinkBtn}) look(button, unlocked);
    show(playMark, unlocked);
    show(drinkMark, unlocked);
    if (unlocked) {
        LoveModel* model = LoveModel::getInstance();
        if (const RowData* play =
                rowOrLog(tables->searchToolSystemById(kPlayRow), "affection screen", DATA_TOOL_SYSTEM, kPlayRow)) {
            // The level has to reach the row's value: with a value of 3, level 2 is dulled and
            // level 3 is not.
            if (hero->level < play->getIntData("value")) {
                look(mUi.playBtn, false);
                show(playMark, false);
            } else {
                // The mark needs a game left on both counts, the hero's own and the one shared by
                // all heroes.
                show(playMark, hero->playCount > 0 && *model->getAllPlayCount() > 0);
            }
        }
        if (const RowData* drink =
                rowOrLog(tables->searchToolSystemById(kDrinkRow), "affection screen", DATA_TOOL_SYSTEM, kDrinkRow)) {
            if (hero->level < drink->getIntData("value")) {
                look(mUi.drinkBtn, false);
                show(drinkMark, false);
            } else {
                // With guessTyp set the shared count no longer matters: a hero with guessCount 1
                // shows the mark even when the shared count is 0.
                show(drinkMark, hero->guessCount > 0 && (hero->guessTyp || *model->getGuessCount() > 0));
            }
        }
    }
    setHerofavour();
}

// Also called on its own by updateSelf after attributes were added or reset, so it must not rely
// on the rest of setHeroUpdtaInfo having run.
void LoveLayer::initHeroAttribute() {
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr) return;
    DataManager* tables = DataManager::getInstance();
    if (const RowData* character =
            rowOrLog(tables->searchCharacterById(mCurHeroId), "affection screen", DATA_CHARACTER, mCurHeroId);
        character != nullptr && mUi.atkCaption) {
        // A kind other than 1 or 2 leaves the caption as it was.
        const int kind = character->getIntData("atkTyp");
        if (kind == 1) mUi.atkCaption->setString(commonText(kTextAttack));
        if (kind == 2) mUi.atkCaption->setString(commonText(kTextMagic));
    }
    const bool unlocked = hero->loveType > 0;
    if (mUi.lockTips != nullptr) mUi.lockTips->setVisible(!unlocked);
    if (mUi.friendShipLabel != nullptr) {
        mUi.friendShipLabel->setVisible(unlocked);
        if (unlocked) mUi.friendShipLabel->setString(std::to_string(hero->friendShip));
    }
    // The percent columns hold fractions: 0.25 becomes "+25%". The cast drops what is left over,
    // so 0.125 shows as "+12%". A missing row leaves the label's earlier text.
    const auto bonus = [tables](engine::ui::Text* label, int rowId, const char* column, bool percent) {
        const RowData* row =
            rowOrLog(tables->searchLoveAtrributeById(rowId), "affection screen", DATA_LOVE_ATTRIBUTE, rowId);
        if (label == nullptr || row == nullptr) return;
        label->setString(percent ? "+" + std::to_string(static_cast<int>(row->getFloatData(column) * 100)) + "%"
                                 : "+" + row->getStringData(column));
    };
    // Each bonus has a row id of its own, so the four values can come from four different rows of
    // the same table.
    bonus(mUi.atkAdd, hero->type1, "atk", false);
    bonus(mUi.hpAdd, hero->type2, "hp", false);
    bonus(mUi.def1Add, hero->type3, "pddCoe", true);
    bonus(mUi.def2Add, hero->type4, "mddCoe", true);
}

// Runs as part of the full refresh and alone after a gift was sent. The widgets are bound afresh
// into locals each time, so nothing here outlives the call.
void LoveLayer::setHerofavour() {
    const LOVE_HERO_INFO* hero = curHero();
    if (hero == nullptr || mUi.favourPanel == nullptr) return;
    engine::ui::Text* level = nullptr;
    engine::ui::ImageView *maxMark = nullptr, *separator = nullptr, *relation = nullptr, *noRelation = nullptr;
    engine::ui::TextAtlas *have = nullptr, *need = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
    bindWidgets(mUi.favourPanel, {
                                     {"Lab_level", &level, useUiFont},
                                     {"imgMax", &maxMark},
                                     {"AtlasLabel_24", &have},
                                     {"Img_gang", &separator},
                                     {"AtlasLabel_24_0", &need},
                                     {"ProgressBar_27", &bar},
                                     {"Img_relation", &relation},
                                     {"Img_relation_0", &noRelation},
                                 });
    const auto show = [](engine::Node* node, bool on) {
        if (node != nullptr) node->setVisible(on);
    };
    // Hidden up front; only the top-level branch shows it again, so the other two paths need not
    // think of it.
    show(maxMark, false);
    const auto numbers = [&](const std::string& goodWill, int exp) {
        show(have, true);
        show(separator, true);
        show(need, true);
        if (have != nullptr) have->setString(goodWill);
        if (need != nullptr) need->setString(std::to_string(exp));
        // A goodwill of 40 towards 80 fills 50 percent. Multiplying first matters for whole
        // numbers, where 40 / 80 would already be 0. An exp of 0 would divide by zero, so the bar
        // is then left as it is.
        if (bar != nullptr && exp > 0) bar->setPercent(static_cast<float>(hero->goodWill * 100 / exp));
    };
    DataManager* tables = DataManager::getInstance();
    // A probe: no row for the hero's level is no relation yet.
    const RowData* row = tables->searchLoveLevelById(hero->level);
    if (row == nullptr) {
        show(relation, false);
        show(level, false);
        show(noRelation, true);
        if (noRelation != nullptr) noRelation->loadTexture("Image/Icon/global/img_haogan2_0.png");
        // With no relation yet, the goal shown is the one of level 1, and here a missing row is
        // worth logging.
        const RowData* first = rowOrLog(tables->searchLoveLevelById(1), "affection screen", DATA_LOVE_LEVEL, 1);
        numbers("0", first != nullptr ? first->getIntData("exp") : 0);
        return;
    }
    show(relation, true);
    show(noRelation, false);
    if (relation != nullptr)
        relation->loadTexture("Image/Icon/global/img_haogan2_" + row->getStringData("loveType") + ".png");
    const int exp = row->getIntData("exp");
    // A row with no exp to reach marks the top level: the numbers go, the bar is full and a fixed
    // text replaces "LV".
    if (exp <= 0) {
        show(have, false);
        show(separator, false);
        show(need, false);
        if (bar != nullptr) bar->setPercent(100);
        if (level != nullptr) level->setString(commonText(kTextTopLevel));
        show(maxMark, true);
    } else {
        numbers(std::to_string(hero->goodWill), exp);
        if (level != nullptr) level->setString("LV" + row->getStringData("level"));
    }
    show(level, true);
    if (level != nullptr) setTextAddStroke(level, kStroke, 2);
}

// Plays the entrance: the picture fades in for 0.4 s, then the buttons and panels follow, then the
// hero speaks. guide affects only the gift button, which starts the gift guide when it is set.
void LoveLayer::enterHero(bool guide) {
    raiseTalkBubble();
    const auto buttons = [this, guide] {
        const auto popIn = [](engine::ui::Button* button, const engine::Vec2& home, bool startsGuide) {
            if (button == nullptr) return;
            button->setVisible(true);
            // 0.2 s of moving and fading in, 0.1 s of growing to 1.2 and 0.1 s back to normal
            // size. The guide step is appended last, so it starts with the button at home and at
            // its final size.
            std::vector<engine::FiniteTimeAction*> steps = {
                engine::Spawn::create(engine::MoveTo::create(0.2f, home), engine::FadeIn::create(0.2f)),
                engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f)};
            if (startsGuide)
                steps.push_back(engine::CallFunc::create([] { GuideManager::getInstance()->startGuide(kGuideGift); }));
            button->runAction(engine::Sequence::create(steps));
        };
        popIn(mUi.giftBtn, mUi.giftBtnPos, guide);
        popIn(mUi.playBtn, mUi.playBtnPos, false);
        popIn(mUi.drinkBtn, mUi.drinkBtnPos, false);
        if (mUi.attributePanel != nullptr) {
            mUi.attributePanel->setVisible(true);
            mUi.attributePanel->runAction(engine::MoveTo::create(0.2f, mUi.attributePanelPos));
        }
        if (mUi.favourPanel != nullptr) mUi.favourPanel->setVisible(true);
        // Looked up when the picture has finished fading, not when enterHero was called, as the
        // store may have changed meanwhile. A hero that has gone speaks the line for locked ones.
        const LOVE_HERO_INFO* hero = curHero();
        setHeroRandSay(hero != nullptr && hero->loveType > 0 ? "opening" : "unlockAnswer");
    };
    // Without a picture there is no fade to wait for, so the rest runs at once.
    if (mUi.heroImg == nullptr) return buttons();
    mUi.heroImg->setVisible(true);
    mUi.heroImg->setOpacity(0);
    mUi.heroImg->setPosition(mUi.heroImgPos);
    mUi.heroImg->runAction(engine::Sequence::create(engine::FadeIn::create(0.4f), engine::CallFunc::create(buttons)));
}

// The caller sets mState to the destination first. It is read only after the bubble has dropped,
// and decides which view is entered.
void LoveLayer::exitHero() {
    const auto next = [this] {
        // Undoes the lock onBack sets before it calls here, so the back button works again from
        // the moment the next view enters.
        mBackEnabled = true;
        if (mState == LOVE_VIEW_MAIN || mState == LOVE_VIEW_HERO) {
            enterMain();
            // The rebuild brings the grid up to date with what happened in the hero view, such as
            // a new mark that was taken off.
            addHeroList();
        } else if (mState == LOVE_VIEW_GIFT) {
            enterGift();
        } else if (mState == LOVE_VIEW_PLAY) {
            enterPlay();
        } else if (mState == LOVE_VIEW_DRINK) {
            enterDrink();
        }
    };
    dropTalkBubble(next);
}

// columnName is a LoveHero column holding talk ids separated by commas. For "3,7,9" one of the
// three is drawn and its LoveTalk answer typed out.
void LoveLayer::setHeroRandSay(std::string columnName) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchLoveHeroById(mCurHeroId), "affection screen",
                                  DATA_LOVE_HERO, mCurHeroId);
    std::vector<int> ids;
    if (row != nullptr) StringFormat::parseCsvStringVec(row->getStringData(columnName), ids);
    // A hero without lines of this kind stays silent.
    if (ids.empty()) return;
    // Seeded on each call, so two calls that get the same value from secondNow draw the same
    // position in the list.
    std::srand(static_cast<unsigned>(secondNow()));
    const int talkId = ids[std::rand() % ids.size()];
    const RowData* talk =
        rowOrLog(DataManager::getInstance()->searchLoveTalkById(talkId), "affection screen", DATA_LOVE_TALK, talkId);
    // A talk id without a row types an empty text, which still replaces the line being typed.
    animationTalkOut(talk != nullptr ? talk->getStringData("answer") : "", true);
}
