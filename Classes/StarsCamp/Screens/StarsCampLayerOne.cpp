/*
 * Shows one star camp: hero and stone names on the left, the camp picture with its hero cells in
 * the middle, and the camp's totals on the right. initUi binds and fills everything once;
 * afterwards updateSelf rewrites the parts that depend on stones when the model reports
 * STARS_CAMP_EVENT_INFO. Each step fetches its data again through camp, which relies on shownCamp
 * for a usable index. A tap on a hero stores his index in StarsCampModel and then adds a
 * StarsCampLayerHero, which reads the selection from there. Red-dot marks on the hero buttons also
 * depend on the model's new-camp flag.
 */
#include "StarsCamp/Screens/StarsCampLayerOne.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "StarsCamp/Screens/CampWidgets.h"
#include "StarsCamp/Screens/StarsCampScene.h"
#include "StarsCamp/StarsCampModel.h"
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
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using campwidgets::colour;
using engine::Color3B;

constexpr int kHeadInfoType = 30;
constexpr int kGuideOneCamp = 10029;
constexpr int kTextNoStone = 20148;
// The number of hero panels in the card file that serve as pictures; camps beyond it use them
// again from the first.
constexpr int kCampPictures = 5;
const Color3B kNameStroke(84, 10, 10);
const Color3B kGrey(171, 171, 171);
const Color3B kStone(255, 241, 25);
const Color3B kStoneStroke(121, 3, 3);

// Gives a reference to the model's own entry, not a copy, so each update method asks for it anew
// instead of keeping it in a field.
const One_StarsCamp_Attribute& camp() {
    return *StarsCampModel::getInstance()->getOndeStarCampInfoByWz(StarsCampLayerOne::shownCamp());
}

}  // namespace

// The observation is a member built with this layer, so it lasts as long as the layer does and
// nothing here has to register or unregister by hand.
StarsCampLayerOne::StarsCampLayerOne() : mObservation(this) {}

StarsCampLayerOne::~StarsCampLayerOne() = default;

StarsCampLayerOne* StarsCampLayerOne::create() { return engine::createInitialised(new StarsCampLayerOne()); }

// A layout that did not load does not make this fail; the widget fields then stay null and the
// lists empty, and the update methods skip them.
bool StarsCampLayerOne::init() {
    if (!Layer::init()) return false;
    initUi();
    return true;
}

// Turns the model's selection into an index inside the camp list. With 6 camps, a selection of 7
// or -1 is logged and gives 0. The log entry is written on each call, so a single updateSelf can
// produce three.
int StarsCampLayerOne::shownCamp() {
    StarsCampModel* store = StarsCampModel::getInstance();
    const int selected = store->getCleckWZ();
    if (selected >= 0 && selected < static_cast<int>(store->getAllStarCampInfo().size())) return selected;
    engine::log("StarsCampLayerOne: camp %d is outside the %zu camps, the first is shown", selected,
                store->getAllStarCampInfo().size());
    return 0;
}

void StarsCampLayerOne::initUi() {
    mUi.root = ScreenFrame("StarsCampLayerOne", kLayoutFile)
                   .background("Image/Bg/img_bg.png")
                   .headBar(kHeadInfoType,
                            [] {
                                // Going back replaces this scene with a new overview instead of
                                // popping to an old one. If the overview cannot be created, this
                                // screen stays.
                                if (StarsCampScene* overview = StarsCampScene::create())
                                    engine::Director::getInstance()->replaceScene(overview);
                            })
                   .addTo(this);
    if (mUi.root == nullptr) return;
    bindWidgets(mUi.root, {{"Label_Tips", &mUi.labTips, useUiFont},
                           {"Panel_Astrolabe_3", &mUi.pictureHolder},
                           {"Image_Bg_left", &mUi.bgLeft},
                           {"Image_Bg_right", &mUi.bgRight}});
    // Has to run before initMid and setAllFlag: the hero cells and buttons are looked up inside
    // the picture made here, and without it both find nothing.
    initPicture(camp());
    // One row for each hero place, pushed even if a label is missing, so that left[i] belongs to
    // heroList[i].
    for (int n = 1; n <= 5; ++n) {
        const std::string hero = "Label_Hero_" + std::to_string(n);
        const std::string jewel = "Label_Jewel_" + std::to_string(n);
        UI_Left_attribute row;
        bindWidgets(mUi.root, {{hero.c_str(), &row.heroName}, {jewel.c_str(), &row.stoneName}});
        mUi.left.push_back(row);
    }
    // Without the right-hand panel no row is pushed, and updateRight then has nothing to loop
    // over.
    for (int n = 1; n <= 4 && mUi.bgRight != nullptr; ++n) {
        const std::string digit = std::to_string(n);
        const std::string names[] = {"Image_Power_" + digit, "Label_Name_" + digit, "Label_Power_" + digit};
        UI_Right_attribute row;
        bindWidgets(mUi.bgRight, {{names[0].c_str(), &row.icon},
                                  {names[1].c_str(), &row.name, useUiFont},
                                  {names[2].c_str(), &row.value, useUiFont}});
        mUi.right.push_back(row);
    }
    updateLeft();
    initMid();
    updateRight();
    setAllFlag();
    GuideManager::getInstance()->startGuideNextFrame(kGuideOneCamp);
}

void StarsCampLayerOne::initPicture(const One_StarsCamp_Attribute& shown) {
    auto* cards = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("StarsCampLayerOne", kCardsFile));
    // Camp indexes start at 0 and panel names at 1, with the pictures repeating: index 4 gives 4 %
    // 5 + 1 = 5, and index 6 gives 2, so "BPanel_Hero_2".
    const std::string name = "BPanel_Hero_" + std::to_string(shownCamp() % kCampPictures + 1);
    engine::ui::Layout* model = nullptr;
    if (cards != nullptr) bindWidgets(cards, {{name.c_str(), &model}});
    // Without a picture the middle stays empty, while the names and totals at the sides are still
    // filled.
    if (model == nullptr || mUi.pictureHolder == nullptr) {
        engine::log("StarsCampLayerOne: no camp picture %s", name.c_str());
        return;
    }
    // The card file is loaded just to supply a template: the clone is what joins this screen, and
    // the loaded tree is never added to it.
    mUi.picture = dynamic_cast<engine::ui::Layout*>(model->clone());
    if (mUi.picture == nullptr) return;
    mUi.picture->setVisible(true);
    const std::string type = std::to_string(shown.type);
    engine::ui::Button* button = nullptr;
    bindChildWidgets(mUi.picture, {{"Button_Astrolabe", &button}});
    if (button != nullptr) {
        // The camp type picks the texture names. Type 3 uses "3" for the normal state and "3a" for
        // both others.
        button->loadTextures(ResourceUtils::getStarCampDiPathByStr(type),
                             ResourceUtils::getStarCampDiPathByStr(type + "a"),
                             ResourceUtils::getStarCampDiPathByStr(type + "a"));
        // The camp button serves as a lit picture here: it is held in its highlighted state, and
        // with touch off a press can neither change that nor take the touch from the hero buttons.
        button->setHighlighted(true);
        button->setTouchEnabled(false);
    }
    // The card template also carries marks that this screen has no use for, so they are hidden on
    // the clone.
    for (const char* hidden : {"Image_Open", "Image_New", "Label_Number"}) {
        engine::ui::Widget* widget = nullptr;
        bindWidgets(mUi.picture, {{hidden, &widget}});
        if (widget != nullptr) widget->setVisible(false);
    }
    mUi.picture->setScale(1.6f);
    mUi.picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in its middle, the scaled picture is centred in the holder: a holder of 400
    // by 300 puts it at (200, 150).
    const engine::Size size = mUi.pictureHolder->getContentSize();
    mUi.picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    mUi.pictureHolder->addChild(mUi.picture);
}

// Index 0 is "Panel_Hero_1". The cell is looked up on each call, and null comes back if the
// picture or the panel is missing, so callers have to test the result.
engine::ui::Layout* StarsCampLayerOne::heroCell(int index) const {
    if (mUi.picture == nullptr) return nullptr;
    const std::string name = "Panel_Hero_" + std::to_string(index + 1);
    engine::ui::Layout* cell = nullptr;
    bindWidgets(mUi.picture, {{name.c_str(), &cell}});
    return cell;
}

engine::ui::Button* StarsCampLayerOne::heroButton(int index) const {
    engine::ui::Layout* cell = heroCell(index);
    engine::ui::Button* button = nullptr;
    if (cell != nullptr) bindWidgets(cell, {{"Button_Hero", &button}});
    return button;
}

void StarsCampLayerOne::updateLeft() {
    const One_StarsCamp_Attribute& shown = camp();
    // Bounded by both lists, so a camp with fewer heroes than rows leaves the remaining labels
    // untouched.
    for (size_t i = 0; i < mUi.left.size() && i < shown.heroList.size(); ++i) {
        const One_Hero_Attribute& hero = shown.heroList[i];
        if (engine::ui::Text* name = mUi.left[i].heroName) {
            useUiFont(name);
            const RowData* character = rowOrLog(DataManager::getInstance()->searchCharacterById(hero.heroId),
                                                "StarsCampLayerOne", DATA_CHARACTER, hero.heroId);
            setTextOutlined(name, character != nullptr ? character->getStringData("name") : "", kNameStroke, 2);
        }
        if (engine::ui::Text* stone = mUi.left[i].stoneName) {
            useUiFont(stone);
            // A stone id of 0 means that nothing is inlaid. The choice rests on the inlaid stone,
            // whereas the hero panel picks its label by whether any stone is owned.
            if (hero.stoneId == 0) {
                colour(stone, kGrey);
                setTextWithoutOutline(stone, DataManager::getInstance()->searchCommonTexdtById(kTextNoStone));
            } else {
                colour(stone, kStone);
                setTextOutlined(stone, hero.stoneName, kStoneStroke, 2);
            }
        }
    }
}

// Meant to run once: it adds the portraits without a name, so a second call would stack them. What
// has to be repeatable is kept in updateMid.
void StarsCampLayerOne::initMid() {
    const One_StarsCamp_Attribute& shown = camp();
    for (int i = 0; i < 5 && i < static_cast<int>(shown.heroList.size()); ++i) {
        engine::ui::Layout* cell = heroCell(i);
        if (cell == nullptr) continue;
        // The cell itself takes no touches; the button inside it is the one that reports the tap.
        cell->setTouchEnabled(false);
        if (engine::ui::Button* button = heroButton(i)) {
            button->setTouchEnabled(true);
            // The place i is captured by value, so each button reports its own hero, and the
            // button is passed along so that its dot can be hidden directly.
            button->addTouchEventListener([this, i, button](engine::Ref* sender, TouchType type) {
                onBtnClick(sender, type, ONECAMP_HERO, i, button);
            });
        }
        const int heroId = shown.heroList[static_cast<size_t>(i)].heroId;
        engine::ui::ImageView* portrait = engine::ui::ImageView::create(ResourceUtils::getStarCampPathById(heroId));
        // A hero the player does not own gets a grey portrait. This is settled when the screen is
        // built; updateSelf does not look at it again.
        if (HeroModel::getInstance()->searchHeroByTemplateId(heroId) == nullptr) setImageGray(portrait, true);
        portrait->setScale(0.65f);
        portrait->setPosition(engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
        // The order of -1 puts the portrait behind the cell's other children, such as the button
        // and the stone icon.
        cell->addChild(portrait, -1);
    }
    updateMid();
}

void StarsCampLayerOne::updateMid() {
    const One_StarsCamp_Attribute& shown = camp();
    for (int i = 0; i < 5 && i < static_cast<int>(shown.heroList.size()); ++i) {
        const One_Hero_Attribute& hero = shown.heroList[static_cast<size_t>(i)];
        engine::ui::Layout* cell = heroCell(i);
        if (cell == nullptr || hero.stoneId == 0) continue;
        // The icon from the last pass is found by its name and removed, so that repeated notices
        // do not pile up icons in one cell.
        if (engine::Node* old = cell->getChildByName(kStoneIconName)) old->removeFromParent();
        engine::ui::ImageView* icon =
            engine::ui::ImageView::create(ResourceUtils::getStarCampPathByStr(hero.stoneIcon));
        icon->setName(kStoneIconName);
        icon->setScale(0.25f);
        // Two units right of the cell's middle and five above its bottom edge: a cell 100 wide
        // gives (52, 5).
        icon->setPosition(engine::Vec2(cell->getContentSize().width / 2 + 2, 5));
        cell->addChild(icon);
    }
}

void StarsCampLayerOne::updateRight() {
    const One_StarsCamp_Attribute& shown = camp();
    const int totals[] = {shown.totalAtk, shown.totalHp, shown.totalMdd, shown.totalPdd};
    // right has at most four rows, one for each entry of totals, so n stays inside the array.
    for (size_t n = 0; n < mUi.right.size(); ++n) {
        if (mUi.right[n].value != nullptr) mUi.right[n].value->setString("+" + std::to_string(totals[n]));
    }
}

void StarsCampLayerOne::setAllFlag() {
    // Passing true only asks for the dot; setJoinInFlag still hides it if the model reports no new
    // camp, and it ignores a button that was not found.
    for (int i = 0; i < 5; ++i) setJoinInFlag(heroButton(i), true);
}

void StarsCampLayerOne::setJoinInFlag(engine::ui::Button* button, bool show) {
    if (button == nullptr) return;
    engine::Node* dot = button->getChildByName(kDotName);
    // The dot is made on first use and found by its name later, so showing and hiding reuse the
    // same node.
    if (dot == nullptr) {
        engine::ui::ImageView* made = engine::ui::ImageView::create("Image/Icon/global/img_dian.png");
        const engine::Size own = made->getContentSize();
        const engine::Size size = button->getContentSize();
        // The dot sits inside the button's top right corner: for a button of 80 by 80 and a dot of
        // 20 by 20, its centre is at (70, 70).
        made->setPosition(engine::Vec2(size.width - own.width / 2, size.height - own.height / 2));
        made->setName(kDotName);
        button->addChild(made, 9);
        dot = made;
    }
    dot->setVisible(show && StarsCampModel::getInstance()->getIsNewCamp());
}

void StarsCampLayerOne::onBtnClick(engine::Ref*, TouchType type, ONECAMP_CALLBACK kind, int index,
                                   engine::ui::Button* button) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED || kind != ONECAMP_HERO) return;
    // The index has to be stored before the panel opens, because the panel takes its hero from the
    // model and is not told which one was tapped.
    StarsCampModel::getInstance()->setCleckHero(index);
    if (button != nullptr) setJoinInFlag(button, false);
    jumpToOnHeroInfo();
}

void StarsCampLayerOne::jumpToOnHeroInfo() {
    // Hides the dot by the stored selection, so it also works when the caller has no button at
    // hand. After a tap the dot is already hidden and this changes nothing.
    setJoinInFlag(heroButton(StarsCampModel::getInstance()->getCleckHero()), false);
    mHeroPanel = StarsCampLayerHero::create();
    if (mHeroPanel == nullptr) return;
    addChild(mHeroPanel);
    // The opening animation runs on the dialog body, which is null if the panel's layout did not
    // load.
    if (mHeroPanel->getSonChirld() != nullptr) ActionCreator::runCommDlgAction(mHeroPanel->getSonChirld(), nullptr);
}

void StarsCampLayerOne::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    // Notices with another id are ignored. The pointer is cast without a check of its type, so
    // whoever notifies this layer has to pass an ObserverParam or null.
    if (notice == nullptr || notice->id != STARS_CAMP_EVENT_INFO) return;
    // Names, stones and totals are redrawn; the picture, portraits, listeners and dots stay as
    // initUi left them.
    updateLeft();
    updateMid();
    updateRight();
}
