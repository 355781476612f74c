/*
 * Draws the fate screen and runs its taps: a scrolling hero list, a set of slots and the tie,
 * refresh and replace buttons. A tap on a hero makes a local, untied FateModel record and fills a
 * slot; tie, refresh, replace and unbind go out as requests, and updateSelf redraws from the model
 * when the notice of the answer comes. The selected slot and hero id, the tags of the slot icons
 * and m_slotUntied are shared by the handlers and have to change together. Hero taps, slot taps
 * and the back button first ask checkNeedReplaceFate, which holds them while a better roll is
 * undecided.
 */
#include "HeroFate/Screens/LayerHeroFate.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr const char* kCellNormal = "Image/Icon/global/btn_kuang_juese_1.png";
constexpr const char* kCellSelected = "Image/Icon/global/btn_kuang_juese_2.png";
constexpr const char* kPlacedMark = "Image/Icon/global/img_kejieyuan.png";
constexpr const char* kTiedMark = "Image/Icon/global/img_yijieyuan.png";
constexpr const char* kSlotFrame1 = "Image/Icon/global/btn_yuanfen_kuang_weikaifang_1.png";
constexpr const char* kSlotFrame2 = "Image/Icon/global/btn_yuanfen_kuang_weikaifang_2.png";
constexpr const char* kSelectedFrame1 = "Image/Icon/global/btn_yuanfen_kuang_yikaifang_1.png";
constexpr const char* kSelectedFrame2 = "Image/Icon/global/btn_yuanfen_kuang_yikaifang_2.png";
constexpr const char* kOpenEmptyIcon = "Image/Icon/global/img_kaifang0_jia.png";
constexpr const char* kArrowUp = "Image/Icon/global/img_up.png";
constexpr const char* kArrowDown = "Image/Icon/global/img_down.png";
constexpr const char* kUnbindButton = "Button_jiechuyuanfen";
constexpr const char* kHeadInfoName = "_layerCommHeadInfo";
// Slots count from 0 in this code. Slots 0 to 3 open by the main hero's level, those from 4 on by
// VIP level, so 2 open VIP slots are slots 4 and 5.
constexpr int kVipSlotBase = 4;
constexpr int kNotEnoughItems = 10236;
constexpr int kUnbindQuestion = 10237;
constexpr int kNoFreeSlot = 10238;
constexpr int kSlotLocked = 10239;
constexpr int kReplaceQuestion = 10240;
constexpr float kMoveSeconds = 0.1f;
constexpr float kPopInSeconds = 0.5f;
constexpr int kHolderCount = 3;

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

// The cast cuts the fraction off: 0.256 becomes 25.6 and shows as +25%. The controller's limit of
// 1000 gives at most 100000 here, well inside an int.
std::string valueText(float value) { return "+" + std::to_string(static_cast<int>(value * 100)) + "%"; }

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

template <class W>
W* childOf(engine::Node* parent, const char* name) {
    // Null comes back for a null parent, a missing child and a child of another widget type alike,
    // so one check by the caller covers the three.
    return parent != nullptr ? dynamic_cast<W*>(parent->getChildByName(name)) : nullptr;
}

engine::ui::Button* makeButton(const char* normal, const char* pressed, const char* disabled,
                               const engine::Vec2& position, std::function<void()> onTap) {
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, disabled);
    button->setPosition(position);
    button->addTouchEventListener([onTap = std::move(onTap)](engine::Ref*, Touch type) {
        if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == Touch::ENDED) onTap();
    });
    // The extra reference keeps the button alive while it sits in no holder: clearBtnPanel takes
    // it out of its parent, which would otherwise drop the last reference. The layer's destructor
    // gives it back.
    button->retain();
    return button;
}

}  // namespace

SceneHeroFate* SceneHeroFate::create() { return engine::createInitialised(new SceneHeroFate()); }

bool SceneHeroFate::init() {
    if (!engine::Scene::init()) return false;
    m_pLayer = LayerHeroFate::create();
    // LayerHeroFate::init fails when the layout lacks its widgets; the scene then fails too
    // instead of opening with nothing on it.
    if (m_pLayer == nullptr) return false;
    addChild(m_pLayer);
    return true;
}

void SceneHeroFate::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
}

void SceneHeroFate::onExit() { engine::Scene::onExit(); }

LayerHeroFate* LayerHeroFate::create() { return engine::createInitialised(new LayerHeroFate()); }

// No slot counts as tied until showFates finds a tied record for it.
LayerHeroFate::LayerHeroFate() : mObservation(this) { m_slotUntied.fill(true); }

LayerHeroFate::~LayerHeroFate() {
    for (engine::ui::Button* button : {m_pTieButton, m_pRefreshButton, m_pReplaceButton}) {
        // initUI returns before the buttons are made if the layout has no root, so they may still
        // be null.
        if (button != nullptr) button->release();
    }
}

bool LayerHeroFate::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    // Without its layout the screen has nothing to show or to leave by.
    if (m_ui.root == nullptr || m_ui.fatePanel == nullptr || m_ui.heroList == nullptr ||
        m_ui.buttonHolders[0] == nullptr || m_ui.buttonHolders[1] == nullptr || m_ui.buttonHolders[2] == nullptr ||
        std::find(m_ui.slotPanels.begin(), m_ui.slotPanels.end(), nullptr) != m_ui.slotPanels.end()) {
        engine::log("LayerHeroFate: the layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    const HeroParam* main = HeroModel::getInstance()->getMainHero();
    if (m_ui.mainPicture != nullptr) {
        m_ui.mainPicture->loadTexture(main == nullptr || main->sexTyp == 0 ? "Image/UINewfate/Image/img_nan_fate.png"
                                                                           : "Image/UINewfate/Image/img_nv_fate.png");
    }
    // With the list already loaded the screen is drawn at once. Otherwise onEnter asks for the
    // list and updateSelf draws when it arrives.
    if (FateModel::getInstance()->isInited()) {
        initHeroList();
        showFates();
    }
    return true;
}

void LayerHeroFate::initUI() {
    m_ui.root = ScreenFrame("LayerHeroFate", kLayoutFile)
                    .background(kBackground)
                    .unfitted()
                    .headBar(HEAD_INFO_TYPE_HERO_FATE,
                             [this](engine::Ref* sender, Touch type) { onBtnBack(sender, type); })
                    .headName(kHeadInfoName)
                    .headOrder(1)
                    .addTo(this);
    if (m_ui.root == nullptr) return;
    // Centred in the window, not placed at the visible origin.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size size = m_ui.root->getContentSize();
    m_ui.root->setPosition(engine::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
    bindWidgets(m_ui.root, {{"Panel_yingxiong", &m_ui.heroPanel}, {"Panel_jieyuan", &m_ui.fatePanel}});
    if (m_ui.heroPanel != nullptr) {
        bindWidgets(m_ui.heroPanel, {{"ScrollView_liebiao", &m_ui.heroList},
                                     {"Button_xiangzuo", &m_ui.leftButton, nullptr,
                                      [this](engine::Ref* sender, Touch type) { onBtnLeft(sender, type); }},
                                     {"Button_xiangyou", &m_ui.rightButton, nullptr,
                                      [this](engine::Ref* sender, Touch type) { onBtnRight(sender, type); }}});
    }
    if (m_ui.heroList != nullptr) {
        m_ui.heroList->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
    if (m_ui.fatePanel == nullptr) return;
    for (int i = 0; i < kSlots; ++i) {
        // Widget names count from 1 and the arrays from 0: slot 0 is Panel_yuefen1 with
        // Image_shuoming1.
        const std::string number = std::to_string(i + 1);
        const size_t at = static_cast<size_t>(i);
        // The joined names are temporaries that live to the end of the full statement, so their
        // c_str pointers hold for the bindWidgets call and no longer.
        bindWidgets(m_ui.fatePanel, {{("Panel_yuefen" + number).c_str(), &m_ui.slotPanels[at]},
                                     {("Image_shuoming" + number).c_str(), &m_ui.slotCaptions[at]}});
        // An icon is made only where its panel exists. init refuses the layout if a panel is
        // missing, which is why later code uses slotIcons and slotPanels without a null check;
        // captions may be absent and are checked.
        if (engine::ui::Layout* panel = m_ui.slotPanels[at]) {
            UIToolHeader* icon = UIToolHeader::create();
            icon->setTouchEnabled(true);
            icon->setScale(0.8f);
            icon->setPosition(centreOf(panel));
            panel->addChild(icon);
            m_ui.slotIcons[at] = icon;
            if (auto* unbind = childOf<engine::ui::Button>(panel, kUnbindButton)) {
                unbind->addTouchEventListener([this, i](engine::Ref*, Touch type) {
                    if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
                    if (type == Touch::ENDED) onBtnRemoveFates(i);
                });
                // Starts hidden; it appears when a tied slot is selected.
                unbind->setVisible(false);
            }
        }
        if (engine::ui::ImageView* caption = m_ui.slotCaptions[at]) {
            if (engine::Node* arrow = caption->getChildByName("Image_shangsheng")) arrow->setVisible(false);
            // Bound just to give the labels their font. The pointers are not kept: showValue and
            // showCaption find the labels by name again.
            engine::ui::Text* value = nullptr;
            engine::ui::Text* name = nullptr;
            bindWidgets(caption, {{"Label_shuxing", &value, useUiFont}, {"Label_shuxingming", &name, useUiFont}});
        }
        m_slotUntied[at] = true;
    }
    engine::ui::ImageView* costBase = nullptr;
    bindWidgets(m_ui.fatePanel, {{"Image_zhujue", &m_ui.mainPicture}, {"Image_di", &costBase}});
    if (costBase != nullptr) bindWidgets(costBase, {{"Label_jieyuandan", &m_ui.costLabel, useUiFont}});
    int itemId = 0;
    int count = 0;
    // One cost serves both tying and refreshing, as both button handlers check it. If it can't be
    // read, the label keeps the text from the layout.
    if (m_ui.costLabel != nullptr && FateModel::getRefreshCost(itemId, count)) {
        m_ui.costLabel->setString(std::to_string(count));
    }
    for (int n = 1; n <= kHolderCount; ++n) {
        bindWidgets(m_ui.fatePanel,
                    {{("Panel_button" + std::to_string(n)).c_str(), &m_ui.buttonHolders[static_cast<size_t>(n - 1)]}});
    }
    // The three buttons get the centre of the first holder as their position and keep it in
    // whichever holder placeButton puts them. A missing holder gives a zero position here, and
    // init then rejects the layout.
    const engine::Vec2 middle = m_ui.buttonHolders[0] != nullptr ? centreOf(m_ui.buttonHolders[0]) : engine::Vec2();
    m_pTieButton =
        makeButton("Image/UINewfate/Image/btn_jieshiyuanfen_1.png", "Image/UINewfate/Image/btn_jieshiyuanfen_2.png", "",
                   middle, [this] { onBtnTiedFates(); });
    m_pRefreshButton =
        makeButton("Image/UINewfate/Image/btn_shuaxinyuanfen_1.png", "Image/UINewfate/Image/btn_shuaxinyuanfen_2.png",
                   "Image/UINewfate/Image/btn_shuaxinyuanfen_3.png", middle, [this] { onBtnRefreshFates(); });
    m_pReplaceButton = makeButton("Image/UINewfate/Image/btn_tihuan_1.png", "Image/UINewfate/Image/btn_tihuan_2.png",
                                  "", middle, [this] { onBtnRefreshReplace(); });
}

void LayerHeroFate::onEnter() {
    ModalLayer::onEnter();
    if (auto* head = dynamic_cast<LayerCommHeadInfo*>(getChildByName(kHeadInfoName))) head->updateInfo();
    if (!FateModel::getInstance()->isInited()) {
        // Zero interval, repeat and delay leave the send to a single scheduler tick instead of
        // doing it inside onEnter. A screen entered again with the list still not loaded asks
        // again, and parseGetFateMsg ignores the surplus answer.
        schedule(
            [this](float) {
                unschedule(kLoadKey);
                HeroFateController::sendGetFateMsg();
            },
            0.0f, 0, 0.0f, kLoadKey);
    }
}

void LayerHeroFate::onExit() {
    ModalLayer::onExit();
    // existingInstance may give null, and then there is nothing to unload.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UINewfate");
}

// Receives the notices that the controller sends after it has changed the models. Other ids fall
// through to default, and a null param is dropped because it names no command.
void LayerHeroFate::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case HeroFateController::kGetFates:
            initHeroList();
            showFates();
            // Comes last so that the cells and slots are in place when the guide starts.
            GuideManager::getInstance()->startGuide(kGuideInterface);
            break;
        case HeroFateController::kBindFate: tiedFatesResult(notice); break;
        case HeroFateController::kCancelFate: cancelFatesResult(notice); break;
        case HeroFateController::kRefreshFate: refreshFatesResult(notice); break;
        case HeroFateController::kReplaceFate: replaceFatesResult(notice); break;
        default: break;
    }
}

// Counts how many thresholds in the row's comma list the value has reached. With a list of
// 10,20,30,40 a value of 25 gives 2. The order of the list doesn't matter, and a missing row gives
// 0, so that rule opens no slot.
int LayerHeroFate::getCanTiedFatesCount(int value, int row) {
    const RowData* found =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "LayerHeroFate", DATA_TOOL_SYSTEM, row);
    if (found == nullptr) return 0;
    std::vector<int> levels;
    StringFormat::parseCsvStringVec(found->getStringData("value"), levels);
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [value](int level) { return level <= value; }));
}

int LayerHeroFate::levelSlots() const {
    return getCanTiedFatesCount(HeroModel::getInstance()->getMainHeroLevel(), kLevelSlotsRow);
}

int LayerHeroFate::vipSlots() {
    return getCanTiedFatesCount(MainModel::getInstance()->getMainParam()->vipLevel, kVipSlotsRow);
}

std::string LayerHeroFate::getFateAttriName(const std::string& key) {
    static const std::pair<const char*, int> kNames[] = {{"hp", 10008},     {"atk", 10009},    {"pdd", 10010},
                                                         {"mdd", 10011},    {"hit", 10012},    {"miss", 10013},
                                                         {"criPrb", 10014}, {"criRes", 10015}, {"criCoe", 10016}};
    for (const auto& [name, text] : kNames) {
        if (key == name) return DataManager::getInstance()->searchCommonTexdtById(text);
    }
    // An unknown key gives an empty name, so the label goes blank instead of showing the raw key.
    return "";
}

void LayerHeroFate::initHeroList() {
    engine::ui::ScrollView* list = m_ui.heroList;
    list->removeAllChildren();
    HeroModel* store = HeroModel::getInstance();
    std::vector<int> entries;
    for (const HeroParam* hero : store->getHeroList()) {
        // Heroes of type 1 are left out. The count below takes away exactly one for them, so it
        // relies on the store holding one such hero.
        if (hero->type != 1) entries.push_back(hero->id);
    }
    // Blank cells before and after a short list, indexed by the number of other heroes, so that
    // the row still fills seven cells: 2 heroes get 2 blanks in front and 3 behind. With no other
    // hero the list stays empty. kVisibleCells must not exceed the seven rows here, since the test
    // below uses it as the bound of the index.
    static const int kPadding[][2] = {{0, 0}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
    const int others = static_cast<int>(store->getHeroList().size()) - 1;
    if (entries.size() < static_cast<size_t>(kVisibleCells) && others >= 0 && others < kVisibleCells) {
        entries.insert(entries.begin(), static_cast<size_t>(kPadding[others][0]), -1);
        entries.insert(entries.end(), static_cast<size_t>(kPadding[others][1]), -1);
    }
    const engine::Size view = list->getContentSize();
    const float inner = static_cast<float>(static_cast<int>(static_cast<float>(entries.size()) * kCellWidth + 20));
    // The inner width is never less than the view. When the two are equal there is nothing to
    // scroll, which is the case onScrollViewEvent skips.
    list->setInnerContainerSize(engine::Size(std::max(view.width, inner), view.height));
    FateModel* fates = FateModel::getInstance();
    for (size_t k = 0; k < entries.size(); ++k) {
        const int id = entries[k];
        UIToolHeader* cell = nullptr;
        if (id == -1) {
            cell = UIToolHeader::createEx("", "", kCellNormal, kCellSelected, "");
            if (cell != nullptr) cell->setTouchEnabled(false);
        } else {
            const HeroParam* hero = store->searchHeroById(id);
            if (hero == nullptr) continue;
            cell = UIToolHeader::create(ResourceUtils::getSmallIconPath(hero->resId), kCellNormal, kCellSelected, "");
            if (cell == nullptr) continue;
            cell->setLvl(hero->level);
            cell->setStarsNum(hero->stars, EnumStarContain::INSIDE_BOTTOM);
            cell->setTouchEnabled(true);
            // The handler keeps the id, not the hero pointer, so a later tap depends on no object
            // that may have been replaced meanwhile.
            cell->addTouchEventListener([this, id](engine::Ref*, Touch type) {
                if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
                if (type == Touch::ENDED) onBtnHeroClicked(id);
            });
            // A hero's cell has three states: no mark without a record, the placed mark for an
            // untied record and the tied mark for a tied one.
            const FateItemInfo* record = fates->getFateInfo(id);
            if (record == nullptr) {
                cell->setTiedFateIconFlag(false);
            } else {
                cell->setTiedFateIcon(record->isTied ? kTiedMark : kPlacedMark);
                cell->setTiedFateIconFlag(true);
            }
        }
        if (cell == nullptr) continue;
        // k counts entries, including those skipped by a continue, so a skipped hero leaves a gap
        // and the others keep their places.
        cell->setPosition(engine::Vec2(static_cast<float>(k) * kCellWidth + kCellOffset, view.height / 2));
        cell->setScale(kCellScale);
        // markCell finds the cell again by this tag. Blank cells share the tag -1.
        cell->setTag(id);
        list->addChild(cell, 0);
    }
    m_nFirstVisibleIndex = 0;
}

int LayerHeroFate::cellCount() const { return static_cast<int>(m_ui.heroList->getChildren().size()); }

void LayerHeroFate::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING) return;
    if (m_ui.heroList->getInnerContainerSize().width <= m_ui.heroList->getContentSize().width) return;
    const int last = std::max(0, cellCount() - kVisibleCells);
    // The container's x grows more negative as the list moves on. At two and a half cell widths to
    // the left the division gives 2.5 and the cast 2. A bounce past either end is brought back
    // into range by the clamp.
    const int index = static_cast<int>(m_ui.heroList->getInnerContainer()->getPositionX() / -kCellWidth);
    m_nFirstVisibleIndex = std::clamp(index, 0, last);
}

// A positive count moves the content right and brings earlier cells into view, a negative one
// later cells. The running move is stopped first, because two relative moves at once would add up.
void LayerHeroFate::moveList(int cells) {
    engine::Node* inner = m_ui.heroList->getInnerContainer();
    inner->stopAllActions();
    inner->runAction(engine::EaseBackIn::create(
        engine::MoveBy::create(kMoveSeconds, engine::Vec2(static_cast<float>(cells) * kCellWidth, 0))));
}

void LayerHeroFate::onBtnLeft(engine::Ref*, Touch type) {
    if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != Touch::ENDED) return;
    if (cellCount() <= kVisibleCells || m_nFirstVisibleIndex <= 0) return;
    // The index moves at once, ahead of the animation, so a quick second tap is checked against
    // the new position.
    --m_nFirstVisibleIndex;
    moveList(1);
}

void LayerHeroFate::onBtnRight(engine::Ref*, Touch type) {
    if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != Touch::ENDED) return;
    // With 10 cells and 7 visible the last allowed first index is 3, and a tap there moves
    // nothing.
    if (cellCount() <= kVisibleCells || m_nFirstVisibleIndex >= cellCount() - kVisibleCells) return;
    ++m_nFirstVisibleIndex;
    moveList(-1);
}

// The tag and the handler carry the same id: that of a hero, or kLocked or kOpenEmpty. Other
// methods read the tag to learn who sits in the slot, so an icon's tag must not be set apart from
// its handler.
void LayerHeroFate::setSlotTap(int slot, int id) {
    UIToolHeader* icon = m_ui.slotIcons[static_cast<size_t>(slot)];
    icon->setTag(id);
    icon->addTouchEventListener([this, slot, id](engine::Ref*, Touch type) {
        if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == Touch::ENDED) onBtnFateClicked(slot, id);
    });
}

void LayerHeroFate::showValue(int slot, float value, int quality) {
    engine::ui::ImageView* caption = m_ui.slotCaptions[static_cast<size_t>(slot)];
    if (auto* label = childOf<engine::ui::Text>(caption, "Label_shuxing")) {
        label->setString(valueText(value));
        label->setColor(FateModel::getColorByQua(quality));
    }
}

void LayerHeroFate::showCaption(int slot, const std::string& key, float value, int quality) {
    engine::ui::ImageView* caption = m_ui.slotCaptions[static_cast<size_t>(slot)];
    if (caption == nullptr) return;
    caption->setVisible(true);
    if (auto* icon = childOf<engine::ui::ImageView>(caption, "Image_shuxing")) {
        icon->loadTexture(FateModel::getAttriIconName(key));
    }
    showValue(slot, value, quality);
    if (auto* name = childOf<engine::ui::Text>(caption, "Label_shuxingming")) name->setString(getFateAttriName(key));
}

void LayerHeroFate::setArrow(int slot, const std::string& picture) {
    auto* arrow = childOf<engine::ui::ImageView>(m_ui.slotCaptions[static_cast<size_t>(slot)], "Image_shangsheng");
    if (arrow == nullptr) return;
    // An empty picture name means no arrow; the old texture stays loaded and is just hidden.
    if (!picture.empty()) arrow->loadTexture(picture);
    arrow->setVisible(!picture.empty());
}

void LayerHeroFate::setUnbindVisible(int slot, bool visible) {
    if (engine::Node* unbind = m_ui.slotPanels[static_cast<size_t>(slot)]->getChildByName(kUnbindButton)) {
        unbind->setVisible(visible);
    }
}

// Marks this slot but does not unmark the one selected before. onBtnFateClicked calls leaveSlot
// for that first.
void LayerHeroFate::selectSlot(int slot) {
    UIToolHeader* icon = m_ui.slotIcons[static_cast<size_t>(slot)];
    icon->setSelected(true);
    icon->setStateImg(kSelectedFrame1, kSelectedFrame2, "");
}

void LayerHeroFate::leaveSlot(int slot) {
    // An index outside the slots means there is no slot to leave and is accepted quietly.
    if (slot < 0 || slot >= kSlots) return;
    UIToolHeader* icon = m_ui.slotIcons[static_cast<size_t>(slot)];
    icon->setSelected(false);
    icon->setStateImg(kSlotFrame1, kSlotFrame2, "");
    setUnbindVisible(slot, false);
}

// Holder 2 takes a button shown alone, holders 0 and 1 take the refresh and replace pair.
void LayerHeroFate::placeButton(engine::ui::Button* button, int holder, bool popIn) {
    // A node can have one parent, so the button has to leave its old holder before it is added to
    // another. The reference taken in makeButton keeps it alive in between.
    if (button->getParent() != nullptr) button->removeFromParent();
    m_ui.buttonHolders[static_cast<size_t>(holder)]->addChild(button);
    if (!popIn) return;
    button->setScale(0.1f);
    button->runAction(engine::EaseSineOut::create(engine::ScaleTo::create(kPopInSeconds, 1.0f)));
}

// The holders are emptied, but the buttons survive through the layer's own references. The refresh
// button is switched on again here because refreshFatesResult switches it off for a better roll;
// without this it would stay off on the next slot.
void LayerHeroFate::clearBtnPanel() {
    for (engine::ui::Layout* holder : m_ui.buttonHolders) holder->removeAllChildrenWithCleanup(true);
    m_pRefreshButton->setEnabled(true);
    m_pRefreshButton->setBright(true);
}

// A null mark hides the mark. A hero with no cell in the list is passed over.
void LayerHeroFate::markCell(int heroId, const char* mark) {
    auto* cell = dynamic_cast<UIToolHeader*>(m_ui.heroList->getChildByTag(heroId));
    if (cell == nullptr) return;
    if (mark == nullptr) {
        cell->setTiedFateIconFlag(false);
        return;
    }
    cell->setTiedFateIcon(mark);
    cell->setTiedFateIconFlag(true);
}

void LayerHeroFate::showOpenEmpty(int slot) {
    UIToolHeader* icon = m_ui.slotIcons[static_cast<size_t>(slot)];
    icon->setMainIcon(kOpenEmptyIcon);
    icon->setStateImg(kSlotFrame1, kSlotFrame2, "");
    icon->setSelected(false);
    setSlotTap(slot, kOpenEmpty);
}

// levelOpen and vipOpen are counts. With 3 by level and 2 by VIP, slots 0 to 2 and 4 to 5 are open
// and slot 3 stays closed, because the VIP part starts at 4 even when the level part is not full.
bool LayerHeroFate::isSlotOpen(int slot, int levelOpen, int vipOpen) const {
    return slot < levelOpen || (vipOpen > 0 && slot >= kVipSlotBase && slot <= vipOpen + kVipSlotBase - 1);
}

// Rebuilds the slots from the model, then selects slot 0. Captions, lines and m_slotUntied are
// reset before the record is looked at, so that none of them stays from an earlier drawing on a
// slot that is now empty or locked.
void LayerHeroFate::showFates() {
    const int level = levelSlots();
    // Here vip is an upper bound for the index, not a count: 2 open VIP slots give 6, so i of 4
    // and 5 pass.
    const int vip = vipSlots() + kVipSlotBase;
    FateModel* fates = FateModel::getInstance();
    HeroModel* store = HeroModel::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int n = i + 1;
        UIToolHeader* icon = m_ui.slotIcons[at];
        icon->setStateImg(kSlotFrame1, kSlotFrame2, "");
        if (m_ui.slotCaptions[at] != nullptr) m_ui.slotCaptions[at]->setVisible(false);
        removeTiedFatesLineAni(i);
        m_slotUntied[at] = true;
        const bool open = i < kVipSlotBase ? i < level : i < vip;
        if (!open) {
            // The picture name carries the slot's number within its group: i of 2 gives
            // img_kaifang13ji.png, i of 5 gives img_kaifang22_V.png.
            icon->setMainIcon(i < kVipSlotBase
                                  ? "Image/Icon/global/img_kaifang1" + std::to_string(n) + "ji.png"
                                  : "Image/Icon/global/img_kaifang2" + std::to_string(n - kVipSlotBase) + "_V.png");
            setSlotTap(i, kLocked);
            continue;
        }
        // Positions in the records count from 1, hence n and not i.
        const FateItemInfo* record = fates->getFateInfoByPos(n);
        if (record == nullptr) {
            icon->setMainIcon(kOpenEmptyIcon);
            setSlotTap(i, kOpenEmpty);
            continue;
        }
        if (const HeroParam* hero = store->searchHeroById(record->petId)) {
            icon->setMainIcon(ResourceUtils::getSmallIconPath(hero->resId));
        }
        setSlotTap(i, record->petId);
        // A hero that is placed but not tied shows its icon and nothing more: no caption, no line,
        // and the slot stays free in m_slotUntied.
        if (!record->isTied) continue;
        m_slotUntied[at] = false;
        showCaption(i, record->propTyp, record->propVal, record->qua);
        playTiedFatesLineAni(i);
    }
    if (fates->getFateInfos().empty()) return;
    m_nSelectedSlot = 0;
    // Slot 0 may hold no hero although others do. The tag is then kLocked or kOpenEmpty, and the
    // test for an id above 0 leaves the buttons out.
    m_nSelectedPetId = m_ui.slotIcons[0]->getTag();
    selectSlot(0);
    clearBtnPanel();
    if (m_nSelectedPetId <= 0) return;
    const bool tied = fates->heroIsTiedFate(m_nSelectedPetId);
    setUnbindVisible(0, tied);
    placeButton(tied ? m_pRefreshButton : m_pTieButton, 2, false);
}

// Slots four apart share one clip, and one of the two is mirrored: slots 1 and 5 both give 1
// modulo 4 and play Ani_2xian, and slot 1 is flipped. The tag is the slot plus kLineTagBase, by
// which removeTiedFatesLineAni finds the line.
void LayerHeroFate::playTiedFatesLineAni(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    static const char* const kLines[] = {"Ani_1xian", "Ani_2xian", "Ani_3xian", "Ani_4xian"};
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    engine::Armature* line = engine::Armature::create(kArmature);
    if (line == nullptr) return;
    line->setPosition(centreOf(m_ui.fatePanel) - engine::Vec2(6, 22));
    if (slot == 1 || slot == 3 || slot == 4 || slot == 6) line->setScaleX(-1.0f);
    line->getAnimation()->play(kLines[slot % 4]);
    line->setTag(slot + kLineTagBase);
    m_ui.fatePanel->addChild(line);
}

void LayerHeroFate::removeTiedFatesLineAni(int slot) {
    if (m_ui.fatePanel->getChildByTag(slot + kLineTagBase) != nullptr) {
        m_ui.fatePanel->removeChildByTag(slot + kLineTagBase);
    }
}

// Plays a heart on the slot and another on the main picture. The line is not started here but from
// the callback of the slot's heart, so it appears once that heart is gone; the second heart merely
// removes itself.
void LayerHeroFate::playTiedFatesHeartAni(int slot) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    engine::ui::Layout* panel = m_ui.slotPanels[static_cast<size_t>(slot)];
    if (engine::Armature* heart = engine::Armature::create(kArmature)) {
        heart->getAnimation()->play("Ani_xin");
        heart->getAnimation()->setMovementEventCallFunc(
            [this, slot](engine::Armature* armature, engine::MovementEventType, const std::string&) {
                // The event type is not looked at: the first event that arrives ends the heart.
                armature->getAnimation()->setMovementEventCallFunc(nullptr);
                armature->removeFromParent();
                playTiedFatesLineAni(slot);
            });
        heart->setPosition(centreOf(panel));
        panel->addChild(heart, kHeartZOrder);
    }
    if (m_ui.mainPicture == nullptr) return;
    if (engine::Armature* heart = engine::Armature::create(kArmature)) {
        heart->getAnimation()->play("Ani_xin");
        heart->getAnimation()->setMovementEventCallFunc(
            [](engine::Armature* armature, engine::MovementEventType, const std::string&) {
                armature->getAnimation()->setMovementEventCallFunc(nullptr);
                armature->removeFromParent();
            });
        heart->setPosition(centreOf(m_ui.mainPicture));
        m_ui.mainPicture->addChild(heart, kHeartZOrder);
    }
}

// Puts a hero into a slot on this screen alone; no request goes out until the tie button is
// tapped.
void LayerHeroFate::onBtnHeroClicked(int heroId) {
    if (heroId == -1) return;
    FateModel* fates = FateModel::getInstance();
    // A hero with a record already has its place, so the tap is ignored.
    if (fates->getFateInfo(heroId) != nullptr) return;
    const int level = levelSlots();
    const int vip = vipSlots();
    // Only tied heroes count against the limit, since a merely placed hero can be pushed out. With
    // 3 level slots and 1 VIP slot open, four ties end the tap. The tip is kSlotLocked while
    // closed slots remain and kNoFreeSlot otherwise.
    const int tied = static_cast<int>(std::count_if(fates->getFateInfos().begin(), fates->getFateInfos().end(),
                                                    [](const FateItemInfo& item) { return item.isTied; }));
    if (tied >= level + vip) {
        showTip(level + vip < kSlots ? kSlotLocked : kNoFreeSlot);
        return;
    }
    int slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i) {
        // The first open slot without a tie wins. It may already hold a placed hero, who is then
        // pushed out further down.
        if (m_slotUntied[static_cast<size_t>(i)] && isSlotOpen(i, level, vip)) slot = i;
    }
    if (slot < 0) {
        showTip(kNoFreeSlot);
        return;
    }
    // Comes before the first change, so that an undecided roll stops the tap with slots and
    // records untouched.
    if (checkNeedReplaceFate()) return;
    leaveSlot(m_nSelectedSlot);
    FateItemInfo record;
    record.petId = heroId;
    record.pos = slot + 1;
    record.isTied = false;
    // The new record goes in before the old hero is taken out. cancelSelectedHeroIcon removes by
    // hero id, so the new record at the same position survives.
    fates->addFateItem(record);
    UIToolHeader* icon = m_ui.slotIcons[static_cast<size_t>(slot)];
    if (icon->getTag() > 0) {
        // cancelSelectedHeroIcon works on the selection, so the selection is pointed at the hero
        // being pushed out. The call may then fall back to slot 0; the lines further down set the
        // selection to the new hero, which is why they must follow it.
        m_nSelectedPetId = icon->getTag();
        m_nSelectedSlot = slot;
        cancelSelectedHeroIcon();
    }
    if (const HeroParam* hero = HeroModel::getInstance()->searchHeroById(heroId)) {
        icon->setMainIcon(ResourceUtils::getSmallIconPath(hero->resId));
    }
    icon->setStateImg(kSelectedFrame1, kSelectedFrame2, "");
    setSlotTap(slot, heroId);
    if (m_ui.slotCaptions[static_cast<size_t>(slot)] != nullptr) {
        m_ui.slotCaptions[static_cast<size_t>(slot)]->setVisible(false);
    }
    for (UIToolHeader* other : m_ui.slotIcons) other->setSelected(false);
    icon->setSelected(true);
    clearBtnPanel();
    placeButton(m_pTieButton, 2, true);
    m_nSelectedPetId = heroId;
    m_nSelectedSlot = slot;
    markCell(heroId, kPlacedMark);
}

// Takes the selected, untied hero out of its slot: the slot, the record and the list mark are
// cleared, and slot 0 becomes the selection. Without a selected hero it does nothing. If no slot
// is open by level, m_nSelectedSlot stays where it was and m_nSelectedPetId is -1.
void LayerHeroFate::cancelSelectedHeroIcon() {
    if (m_nSelectedPetId <= 0 || m_nSelectedSlot < 0 || m_nSelectedSlot >= kSlots) return;
    m_slotUntied[static_cast<size_t>(m_nSelectedSlot)] = true;
    showOpenEmpty(m_nSelectedSlot);
    clearBtnPanel();
    FateModel* fates = FateModel::getInstance();
    fates->removeFateItem(m_nSelectedPetId);
    markCell(m_nSelectedPetId, nullptr);
    // Cleared before the early returns below, so that the button handlers can't act on the hero
    // just removed.
    m_nSelectedPetId = -1;
    if (levelSlots() < 1) return;
    m_nSelectedSlot = 0;
    m_ui.slotIcons[0]->setSelected(true);
    if (fates->getFateInfos().empty()) return;
    m_nSelectedPetId = m_ui.slotIcons[0]->getTag();
    if (m_nSelectedPetId <= 0) return;
    m_ui.slotIcons[0]->setStateImg(kSelectedFrame1, kSelectedFrame2, "");
    if (fates->heroIsTiedFate(m_nSelectedPetId)) {
        placeButton(m_pRefreshButton, 2, false);
        setUnbindVisible(0, true);
    } else {
        placeButton(m_pTieButton, 2, false);
    }
}

// What a tap does depends on the slot, tested in this order: a tied one is selected for a refresh,
// a locked one shows a tip, an empty one does nothing, and a placed but untied one is selected for
// tying. A second tap on the selected untied hero takes it out again.
void LayerHeroFate::onBtnFateClicked(int slot, int id) {
    if (slot < 0 || slot >= kSlots) return;
    FateModel* fates = FateModel::getInstance();
    // The screen's flag and the model's record must agree before the slot is treated as tied.
    if (!m_slotUntied[static_cast<size_t>(slot)] && id > 0 && fates->heroIsTiedFate(id)) {
        if (checkNeedReplaceFate()) return;
        clearBtnPanel();
        placeButton(m_pRefreshButton, 2, true);
        m_nSelectedPetId = id;
        if (m_nSelectedSlot != slot) leaveSlot(m_nSelectedSlot);
        m_nSelectedSlot = slot;
        selectSlot(slot);
        setUnbindVisible(slot, true);
        return;
    }
    if (id == kLocked) {
        showTip(kSlotLocked);
        return;
    }
    if (id <= 0) return;
    // checkNeedReplaceFate reads the tag of the slot still selected, so it must run before the
    // selection moves to the new one.
    if (checkNeedReplaceFate()) return;
    clearBtnPanel();
    if (slot == m_nSelectedSlot) {
        cancelSelectedHeroIcon();
        return;
    }
    leaveSlot(m_nSelectedSlot);
    m_nSelectedPetId = id;
    m_nSelectedSlot = slot;
    selectSlot(slot);
    placeButton(m_pTieButton, 2, true);
}

// The unbind button also selects its slot if another was selected, because the answer to the
// question acts on the selection.
void LayerHeroFate::onBtnRemoveFates(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    if (slot != m_nSelectedSlot) {
        clearBtnPanel();
        m_nSelectedSlot = slot;
        m_nSelectedPetId = m_ui.slotIcons[static_cast<size_t>(slot)]->getTag();
        for (UIToolHeader* icon : m_ui.slotIcons) icon->setSelected(false);
        m_ui.slotIcons[static_cast<size_t>(slot)]->setSelected(true);
        placeButton(m_pRefreshButton, 2, false);
    }
    if (m_nSelectedPetId <= 0) return;
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(kUnbindQuestion),
        [this](engine::Ref* sender, CustomRetType answer) { onCustomRetRemoveFates(sender, answer); },
        CustomPopType::OkCancel);
}

void LayerHeroFate::onCustomRetRemoveFates(engine::Ref*, CustomRetType answer) {
    // The hero is taken from the selection as it stands when the answer comes, not from the moment
    // of asking. The slot itself changes later, in cancelFatesResult.
    if (answer == CustomRetType::Ok && m_nSelectedPetId > 0) HeroFateController::sendCancelFateMsg(m_nSelectedPetId);
}

void LayerHeroFate::onBtnTiedFates() {
    if (m_nSelectedPetId <= 0) return;
    int itemId = 0;
    int count = 0;
    if (!FateModel::getRefreshCost(itemId, count)) return;
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfoBytemplateId(itemId);
    // No entry for the item counts as having none. The stock is not reduced here; the controller
    // updates it from the itemList of the reply.
    if (item == nullptr || item->stack < count) {
        showTip(kNotEnoughItems);
        return;
    }
    // The request counts positions from 1, so slot 2 is sent as 3.
    HeroFateController::sendBindFateMsg(m_nSelectedPetId, m_nSelectedSlot + 1);
}

void LayerHeroFate::onBtnRefreshFates() {
    if (m_nSelectedPetId <= 0) return;
    int itemId = 0;
    int count = 0;
    if (!FateModel::getRefreshCost(itemId, count)) return;
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfoBytemplateId(itemId);
    if (item == nullptr || item->stack < count) {
        showTip(kNotEnoughItems);
        return;
    }
    HeroFateController::sendrRefreshFateMsg(m_nSelectedPetId);
}

void LayerHeroFate::onBtnRefreshReplace() { HeroFateController::sendReplaceFateMsg(m_nSelectedPetId); }

void LayerHeroFate::onBtnBack(engine::Ref*, Touch type) {
    if (type == Touch::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != Touch::ENDED) return;
    // Leaving is held up by a better roll still undecided. Neither answer to the question closes
    // the screen, so the player has to tap back again.
    if (!checkNeedReplaceFate()) engine::Director::getInstance()->popScene();
}

// Forgets the rolled value and shows the kept one again. newVal is cleared before the range check,
// so a record without a valid slot loses its roll as well.
void LayerHeroFate::dropPendingRoll(FateItemInfo* record) {
    const int slot = record->pos - 1;
    record->newVal = 0.0f;
    if (slot < 0 || slot >= kSlots) return;
    showValue(slot, record->propVal, record->qua);
    setArrow(slot, "");
}

// Returns true when the question is on show; the caller must then give up its own action, which
// isn't resumed after the answer. Only a better roll asks: 0.10 kept against 0.15 rolled opens the
// question, while a rolled 0.08 is dropped and false comes back.
bool LayerHeroFate::checkNeedReplaceFate() {
    if (m_nSelectedSlot >= 0 && m_nSelectedSlot < kSlots) {
        // The tag decides who sits in the slot, so the selected id is brought into line with it
        // first.
        m_nSelectedPetId = m_ui.slotIcons[static_cast<size_t>(m_nSelectedSlot)]->getTag();
    }
    if (m_nSelectedPetId <= 0) return false;
    FateItemInfo* record = FateModel::getInstance()->getFateInfo(m_nSelectedPetId);
    // A slot whose record went has nothing pending.
    if (record == nullptr) return false;
    if (record->propVal < record->newVal) {
        const int petId = m_nSelectedPetId;
        CustomPop::showUtf8(
            DataManager::getInstance()->searchCommonTexdtById(kReplaceQuestion),
            [this, petId](engine::Ref*, CustomRetType answer) {
                // After Ok the roll still counts as pending until the reply arrives and the
                // controller makes both values equal.
                if (answer == CustomRetType::Ok) {
                    HeroFateController::sendReplaceFateMsg(petId);
                    return;
                }
                // The record is looked up again by id, as the list may have changed while the
                // question was open and a kept pointer could be stale. Any answer but Ok ends here
                // and drops the roll.
                FateItemInfo* pending = FateModel::getInstance()->getFateInfo(petId);
                if (pending == nullptr) return;
                dropPendingRoll(pending);
                // The button holders belong to the selected slot, so they are left alone if the
                // selection has moved on.
                if (pending->pos - 1 != m_nSelectedSlot) return;
                clearBtnPanel();
                placeButton(m_pRefreshButton, 2, true);
            },
            CustomPopType::OkCancelClose);
        return true;
    }
    // Also reached when nothing was rolled, and then it just writes the kept value again.
    dropPendingRoll(record);
    return false;
}

// Turns the record's position into a slot index, 3 into 2, and gives -1 with a log line if the
// hero has no record or its position is out of range. Result handlers that get a slot may
// therefore use the record without a null check.
int LayerHeroFate::slotOfResult(int heroId, const char* result) const {
    const FateItemInfo* record = FateModel::getInstance()->getFateInfo(heroId);
    const int slot = record != nullptr ? record->pos - 1 : -1;
    if (slot < 0 || slot >= kSlots) {
        engine::log("LayerHeroFate: %s for hero %d, which sits in no slot", result, heroId);
        return -1;
    }
    return slot;
}

namespace {

// Copies the id out of the notice, since the int it points to belongs to the controller's parser
// and is gone after the call. Null data gives -1, which slotOfResult then looks up like any other
// id.
int heroOf(const ObserverParam* param) { return param->data != nullptr ? *static_cast<const int*>(param->data) : -1; }

}  // namespace

void LayerHeroFate::tiedFatesResult(const ObserverParam* param) {
    const int heroId = heroOf(param);
    const int slot = slotOfResult(heroId, "tie result");
    if (slot < 0) return;
    m_slotUntied[static_cast<size_t>(slot)] = false;
    const FateItemInfo* record = FateModel::getInstance()->getFateInfo(heroId);
    showCaption(slot, record->propTyp, record->propVal, record->qua);
    // The player may have selected another slot while the request was on its way. The buttons then
    // stay as they are for that slot, while the caption, heart and list mark still change for this
    // one.
    if (slot == m_nSelectedSlot) {
        clearBtnPanel();
        placeButton(m_pRefreshButton, 2, false);
        setUnbindVisible(slot, true);
    }
    playTiedFatesHeartAni(slot);
    markCell(heroId, kTiedMark);
}

// The hero keeps its slot and its record and goes back to being placed: the list shows the placed
// mark, and the tie button returns if the slot is selected. A further tap on the selected slot
// empties it.
void LayerHeroFate::cancelFatesResult(const ObserverParam* param) {
    const int heroId = heroOf(param);
    const int slot = slotOfResult(heroId, "unbind result");
    if (slot < 0) return;
    m_slotUntied[static_cast<size_t>(slot)] = true;
    removeTiedFatesLineAni(slot);
    if (slot == m_nSelectedSlot) {
        clearBtnPanel();
        placeButton(m_pTieButton, 2, false);
    }
    setUnbindVisible(slot, false);
    if (m_ui.slotCaptions[static_cast<size_t>(slot)] != nullptr) {
        m_ui.slotCaptions[static_cast<size_t>(slot)]->setVisible(false);
    }
    markCell(heroId, kPlacedMark);
}

void LayerHeroFate::refreshFatesResult(const ObserverParam* param) {
    const int heroId = heroOf(param);
    const int slot = slotOfResult(heroId, "refresh result");
    if (slot < 0) return;
    const FateItemInfo* record = FateModel::getInstance()->getFateInfo(heroId);
    const bool selected = slot == m_nSelectedSlot;
    if (selected) {
        // Has to run before the refresh button is switched off below, because clearBtnPanel
        // switches it on.
        clearBtnPanel();
        placeButton(m_pRefreshButton, 0, false);
        placeButton(m_pReplaceButton, 1, false);
    }
    // The rolled value stands in for the kept one in the caption, in the colour of its own
    // quality, although nothing has been taken over yet. dropPendingRoll puts the kept one back.
    showValue(slot, record->newVal, record->newQua);
    if (auto* name = childOf<engine::ui::Text>(m_ui.slotCaptions[static_cast<size_t>(slot)], "Label_shuxingming")) {
        name->setString(getFateAttriName(record->propTyp));
    }
    if (record->newVal > record->propVal) {
        setArrow(slot, kArrowUp);
        if (selected) {
            // A better roll can't be rolled over from here: the player has to replace, or answer
            // the question of checkNeedReplaceFate first. With 0.10 kept and 0.15 rolled the
            // button goes off, with 0.08 rolled it stays usable.
            m_pRefreshButton->setEnabled(false);
            m_pRefreshButton->setBright(false);
        }
    } else if (record->newVal < record->propVal) {
        setArrow(slot, kArrowDown);
    } else {
        // An equal roll shows no arrow; the call also hides one left from the roll before.
        setArrow(slot, "");
    }
}

void LayerHeroFate::replaceFatesResult(const ObserverParam* param) {
    const int heroId = heroOf(param);
    const int slot = slotOfResult(heroId, "replace result");
    if (slot < 0) return;
    const FateItemInfo* record = FateModel::getInstance()->getFateInfo(heroId);
    if (slot == m_nSelectedSlot) {
        clearBtnPanel();
        placeButton(m_pRefreshButton, 2, false);
    }
    setArrow(slot, "");
    // The controller has copied newVal and newQua into propVal and qua before this notice, so
    // newVal is now the kept value as well and qua is its quality.
    showValue(slot, record->newVal, record->qua);
    if (auto* name = childOf<engine::ui::Text>(m_ui.slotCaptions[static_cast<size_t>(slot)], "Label_shuxingming")) {
        name->setString(getFateAttriName(record->propTyp));
    }
}
