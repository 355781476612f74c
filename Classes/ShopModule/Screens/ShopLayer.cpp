/*
 * Runs the shop hub's screen: it builds the widgets, switches between the box panel and the goods
 * pages, and reacts to the store's notices. init puts the kind and the push flag into ShopModel
 * before initUi; onEnter then waits a frame, draws the pool and asks the server for the first
 * page. That reply comes back through updateSelf, which shows the draw costs and opens the page of
 * the store's current kind one frame later. Touches arrive through the listeners set in
 * bindButtons, and a draw result leads to pushDrawScreen.
 */
#include "ShopModule/Screens/ShopLayer.h"

#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "ShopModule/Screens/LayerShopOne.h"
#include "ShopModule/Screens/ShopChouScene.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kBoxGuide = 10059;
constexpr int kArenaGuide = 10041;
constexpr size_t kPoolShown = 4;
constexpr int kBoxHeadBar = 41;
constexpr int kShopHeadBar = 31;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRedStroke(121, 3, 3);

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void showTip(int textId) {
    CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(textId),
                         "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
}

void dressLabel(engine::ui::Text* label, const engine::Color3B& colour, const engine::Color3B& stroke) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setTextColor(engine::Color4B(colour, 255));
    setTextAddStroke(label, stroke, 2);
}

// A looping box armature at the centre of the panel.
void addBoxArmature(engine::ui::Layout* panel, const char* name, int zOrder) {
    engine::Armature* armature = engine::Armature::create(name);
    if (armature == nullptr) {
        engine::log("shop hub: no armature %s", name);
        return;
    }
    armature->getAnimation()->play("AniJSBox", -1, 1);
    const engine::Size size = panel->getContentSize();
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    panel->addChild(armature, zOrder);
}

}  // namespace

ShopLayer* ShopLayer::create(SHOP_TYPE kind, bool pushed) {
    return engine::createInitialised(new ShopLayer(), kind, pushed);
}

ShopLayer::ShopLayer() : mObservation(this) {}

ShopLayer::~ShopLayer() = default;

// The store's flag and kind are set first because onBack and updateSelf read them from the store,
// not from this layer. The local tables are loaded here so that the pool is ready when
// updateBaoJiaFace draws it, a frame after onEnter.
bool ShopLayer::init(SHOP_TYPE kind, bool pushed) {
    if (!engine::Layer::init()) return false;
    ShopModel* store = ShopModel::getInstance();
    store->setIsPushScene(pushed);
    mRequestedKind = mShownKind = mOpeningKind = kind;
    store->setShopType(kind);
    if (!initUi()) return false;
    ShopController::getInstance()->loadLocalCuilianInfo();
    return true;
}

bool ShopLayer::initUi() {
    mUi.root = ScreenFrame("shop hub", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .headBar(mOpeningKind == SHOP_TYPE_BOX ? kBoxHeadBar : kShopHeadBar,
                            [this](engine::Ref*, TouchType type) { onBack(type); })
                   .headOrder(kTopZOrder)
                   .addTo(this);
    if (mUi.root == nullptr) return false;
    UI_Box& box = mUi.box;
    bindWidgets(mUi.root, {
                              {"Btn_Box", &mUi.btnBox},
                              {"Btn_zahuo", &mUi.btnZahuo},
                              {"Btn_rongyu", &mUi.btnRongyu},
                              {"Btn_jifen", &mUi.btnJifen},
                              {"Btn_shengwang", &mUi.btnShengwang},
                              {"Img_di", &mUi.imgDi},
                              {"Pnl_shop", &mUi.pnlShop},
                              {"Pnl_Box", &box.pnlBox},
                          });
    // The goods panel has a "Lab_Count" of its own.
    if (box.pnlBox != nullptr) {
        bindWidgets(box.pnlBox, {
                                    {"Lab_Tips", &box.labTips},
                                    {"Pnl_centerBox", &box.pnlCenterBox},
                                    {"Lab_Fragment", &box.labFragment},
                                    {"Lab_Count", &box.labCount},
                                    {"Btn_Exchange", &box.btnExchange},
                                    {"Img_Once", &box.imgOnce},
                                    {"Img_Tenth", &box.imgTenth},
                                });
        // A slot missing from the layout is skipped, so items can hold fewer than four, and its
        // indexes then no longer follow the names: without Pnl_Item2, items[1] is Pnl_Item3.
        for (int i = 1; i <= 4; ++i) {
            auto* item =
                engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(box.pnlBox, "Pnl_Item" + std::to_string(i));
            if (item != nullptr) box.items.push_back(item);
        }
    }
    bindDrawGroups();
    setShown(mUi.btnBox, false);
    setShown(box.pnlBox, false);
    // Prices and the free mark stay hidden until the first page reply calls updateFirstShopUI. The
    // spelled-out list type lets the loop treat each widget as a Node pointer.
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             box.imgFree, box.once.gold, box.once.key, box.tenth.gold, box.tenth.key, box.imgDesign1, box.imgDesign2}) {
        setShown(hidden, false);
    }
    for (engine::ui::Text* label : {box.once.goldCost, box.once.keyCost, box.tenth.goldCost, box.tenth.keyCost}) {
        setText(label, "");
    }
    // Opened for the box, the hub offers no goods tabs and its panel moves up by kBoxLift: a y of
    // 100 becomes 150. The lift adds to the current position, so it must run once per layout.
    if (mOpeningKind == SHOP_TYPE_BOX) {
        for (engine::ui::Button* tab : {mUi.btnZahuo, mUi.btnRongyu, mUi.btnJifen, mUi.btnShengwang})
            setShown(tab, false);
        if (box.pnlBox != nullptr) box.pnlBox->setPositionY(box.pnlBox->getPositionY() + kBoxLift);
    }
    addBoxAnimation();
    bindButtons();
    if (mOpeningKind == SHOP_TYPE_BOX) {
        selectTab(SHOP_TYPE_BOX);
    } else {
        if (mUi.btnBox != nullptr) {
            mUi.btnBox->setTouchEnabled(true);
            mUi.btnBox->setHighlighted(false);
        }
        setShown(box.pnlBox, false);
        // The goods tabs stay untouchable until the first page reply, when setWhichShopClieck
        // turns them on. A page opened by a touch before that would only be replaced by the one
        // the reply opens.
        for (engine::ui::Button* tab : {mUi.btnZahuo, mUi.btnRongyu, mUi.btnJifen, mUi.btnShengwang}) {
            if (tab != nullptr) tab->setTouchEnabled(false);
        }
    }
    return true;
}

// Both groups contain widgets of the same names, such as Img_Key and Lab_GoldCost, so each search
// starts from its own image instead of the root. It must run after imgOnce and imgTenth are bound;
// a missing image leaves its group's pointers null.
void ShopLayer::bindDrawGroups() {
    UI_Box& box = mUi.box;
    if (box.imgOnce != nullptr) {
        bindWidgets(box.imgOnce, {
                                     {"Btn_Once", &box.once.button},
                                     {"Img_Tips", &box.imgTips},
                                     {"Img_Key", &box.once.key},
                                     {"Img_Free", &box.imgFree},
                                     {"Lab_KeyCost", &box.once.keyCost},
                                     {"Img_Gold", &box.once.gold},
                                     {"Lab_GoldCost", &box.once.goldCost},
                                 });
    }
    if (box.imgTenth != nullptr) {
        bindWidgets(box.imgTenth, {
                                      {"Btn_Tenth", &box.tenth.button},
                                      {"Img_Tips2", &box.imgTips2},
                                      {"Img_Key", &box.tenth.key},
                                      {"Lab_KeyCost", &box.tenth.keyCost},
                                      {"Img_Gold", &box.tenth.gold},
                                      {"Lab_GoldCost", &box.tenth.goldCost},
                                      {"Img_Design1", &box.imgDesign1},
                                      {"Img_Design2", &box.imgDesign2},
                                  });
    }
}

// The armature files are registered first because Armature::create looks an armature up by name
// among the loaded ones. The back one gets z-order -1 and the front one 0, so the front is drawn
// over the back.
void ShopLayer::addBoxAnimation() {
    engine::ArmatureDataManager* animations = engine::ArmatureDataManager::getInstance();
    animations->addArmatureFileInfo("Image/AniJSBOXFront/AniJSBOXFront.ExportJson");
    animations->addArmatureFileInfo("Image/AniJSBoxBack/AniJSBoxBack.ExportJson");
    engine::ui::Layout* centre = mUi.box.pnlCenterBox;
    if (centre == nullptr) return;
    centre->setBackGroundImage("Image/UIShopexc2/img_baoxiang.png");
    addBoxArmature(centre, "AniJSBoxBack", -1);
    addBoxArmature(centre, "AniJSBOXFront", 0);
}

void ShopLayer::bindButtons() {
    auto tab = [this](engine::ui::Button* button, SHOP_TYPE kind) {
        if (button != nullptr)
            button->addTouchEventListener([this, kind](engine::Ref*, TouchType type) { onBtnClick(type, kind); });
    };
    tab(mUi.btnBox, SHOP_TYPE_BOX);
    tab(mUi.btnRongyu, SHOP_TYPE_PVP);
    tab(mUi.btnJifen, SHOP_TYPE_TRAIL);
    tab(mUi.btnShengwang, SHOP_TYPE_GROUP);
    tab(mUi.btnZahuo, SHOP_TYPE_ZAHUO);
    if (mUi.box.btnExchange != nullptr) {
        mUi.box.btnExchange->addTouchEventListener([this](engine::Ref*, TouchType type) { onBtnClickByCuilian(type); });
    }
    auto draw = [this](engine::ui::Button* button, CHOU_TYPE size) {
        if (button != nullptr)
            button->addTouchEventListener([this, size](engine::Ref*, TouchType type) { onBtnChouClick(type, size); });
    };
    draw(mUi.box.once.button, CHOU_TYPE_ONE);
    draw(mUi.box.tenth.button, CHOU_TYPE_TEN);
}

// A press only gives the click sound; the action waits for the release, as in the other touch
// handlers here. A pushed hub pops itself, otherwise the main city replaces it.
void ShopLayer::onBack(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (ShopModel::getInstance()->getIsPushScene()) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}

// The zero delay moves the work to the next scheduler pass, after entering has finished. It is
// repeated at each entry, so updateNextFram and what follows from it must bear running again.
void ShopLayer::onEnter() {
    engine::Layer::onEnter();
    scheduleOnce([this](float dt) { updateNextFram(dt); }, 0.0f, "ShopLayer::updateNextFram");
}

void ShopLayer::updateNextFram(float) {
    unschedule("ShopLayer::updateNextFram");
    updateBaoJiaFace();
    ShopController::handleFirstShopLayerInfo();
}

// param must point to an ObserverParam, as the cast is unchecked. Null and unlisted ids change
// nothing.
void ShopLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    ShopModel* store = ShopModel::getInstance();
    switch (notice->id) {
        case SHOP_EVENT_FIRST_INFO:
            if (store->getShopType() == SHOP_TYPE_BOX) GuideManager::getInstance()->startGuide(kBoxGuide);
            if (store->getShopType() == SHOP_TYPE_PVP) GuideManager::getInstance()->startGuide(kArenaGuide);
            updateFirstShopUI();
            // The page opens a frame later and the kind is read from the store at that moment, so
            // a change made in between counts.
            scheduleOnce(
                [this](float) {
                    unschedule(kNextFrameKey);
                    setWhichShopClieck(ShopModel::getInstance()->getShopType());
                },
                0.0f, kNextFrameKey);
            break;
        case SHOP_EVENT_CHOU_ONE:
        case SHOP_EVENT_CHOU_TEN:
            // While this flag is set a draw screen is open or about to be, and further results do
            // not push a second one.
            if (!store->getFirstChou()) pushDrawScreen(notice->id);
            break;
        case SHOP_EVENT_CUILIAN_MONEY:
            if (store->getShopType() == SHOP_TYPE_CUILIAN) {
                setText(mUi.box.labCount, std::to_string(MainModel::getInstance()->getMainParam()->quenching));
            }
            break;
        case ShopModel::kFreeRefresh: updateFirstShopUI(); break;
        default: break;
    }
}

// The flag is set at once but the push waits a frame, so a second result arriving in between finds
// it set and schedules nothing. This layer clears it only when the scene could not be made; after
// a push it stays set until other code clears it.
void ShopLayer::pushDrawScreen(int notice) {
    ShopModel::getInstance()->setFirstChou(true);
    scheduleOnce(
        [this, notice](float) {
            unschedule(kDrawKey);
            // The notice id is used directly as the CHOU_TYPE, so the two draw events and the two
            // enum values must keep equal numbers.
            if (ShopChouScene* draw = ShopChouScene::createScene(static_cast<CHOU_TYPE>(notice))) {
                engine::Director::getInstance()->pushScene(draw);
            } else {
                // No draw screen is open: the next draw tries again.
                engine::log("shop hub: the draw screen could not be made");
                ShopModel::getInstance()->setFirstChou(false);
            }
        },
        0.0f, kDrawKey);
}

// Opens the page that belongs to the store's kind after a first page reply. The refining kind has
// no tab, so the box tab is selected beneath it and its page goes on top without animation. The
// checks of mayOpen apply to tab touches, not here.
void ShopLayer::setWhichShopClieck(SHOP_TYPE kind) {
    setTabsTouchable(true);
    switch (kind) {
        case SHOP_TYPE_BOX:
            ShopModel::getInstance()->setShopType(SHOP_TYPE_BOX);
            selectTab(SHOP_TYPE_BOX);
            break;
        case SHOP_TYPE_CUILIAN:
            selectTab(SHOP_TYPE_BOX);
            openRefiningPage(false);
            break;
        case SHOP_TYPE_ZAHUO:
        case SHOP_TYPE_PVP:
        case SHOP_TYPE_TRAIL:
        case SHOP_TYPE_GROUP: openGoodsPage(kind); break;
        default: break;
    }
}

// Both panels are hidden first, and selectTab at the end shows the right one again even after a
// refusal. With the ZAHUO page up and GROUP touched by a player whose bangpaiId is 0, mayOpen
// shows its tip, mShownKind stays ZAHUO, and the goods page, which was never removed, reappears.
void ShopLayer::onBtnClick(TouchType type, SHOP_TYPE kind) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    setTabsTouchable(true);
    setShown(mUi.box.pnlBox, false);
    setShown(mUi.pnlShop, false);
    mRequestedKind = kind;
    bool opened = false;
    // The range test below, like the one in selectTab, needs ZAHUO, PVP, TRAIL and GROUP to stay
    // together in the enum with no other kind between them.
    if (kind == SHOP_TYPE_BOX) {
        removeGoodsPage();
        opened = true;
    } else if (kind >= SHOP_TYPE_ZAHUO && kind <= SHOP_TYPE_GROUP) {
        opened = mayOpen(kind);
        if (opened) openGoodsPage(kind);
    }
    if (opened) {
        mShownKind = kind;
        ShopModel::getInstance()->setShopType(kind);
    }
    selectTab(mShownKind);
}

// Shows the tip itself when it refuses, so the caller needs no message. GROUP needs both the
// opened function and a bangpaiId above 0, and gives the same tip for either lack.
bool ShopLayer::mayOpen(SHOP_TYPE kind) const {
    GuideManager* guide = GuideManager::getInstance();
    switch (kind) {
        case SHOP_TYPE_PVP:
            if (guide->isFunctionOpen(FUNC_ARENA, false)) return true;
            showTip(20256);
            return false;
        case SHOP_TYPE_TRAIL:
            if (guide->isFunctionOpen(FUNC_TOWER, false)) return true;
            showTip(20257);
            return false;
        case SHOP_TYPE_GROUP:
            if (guide->isFunctionOpen(FUNC_GUILD, false) && MainModel::getInstance()->getMainParam()->bangpaiId > 0) {
                return true;
            }
            showTip(20173);
            return false;
        default: return true;
    }
}

// Null means that the kind has no tab, as with SHOP_TYPE_CUILIAN.
engine::ui::Button* ShopLayer::tabOf(SHOP_TYPE kind) const {
    switch (kind) {
        case SHOP_TYPE_BOX: return mUi.btnBox;
        case SHOP_TYPE_ZAHUO: return mUi.btnZahuo;
        case SHOP_TYPE_PVP: return mUi.btnRongyu;
        case SHOP_TYPE_TRAIL: return mUi.btnJifen;
        case SHOP_TYPE_GROUP: return mUi.btnShengwang;
        default: return nullptr;
    }
}

void ShopLayer::setTabsTouchable(bool touchable) {
    for (engine::ui::Button* tab : {mUi.btnBox, mUi.btnZahuo, mUi.btnRongyu, mUi.btnJifen, mUi.btnShengwang}) {
        if (tab == nullptr) continue;
        tab->setTouchEnabled(touchable);
        tab->setHighlighted(false);
    }
}

// The reset must come first, because setTabsTouchable also clears each highlight. The selected tab
// is then made untouchable, so touching it again cannot reopen its page.
void ShopLayer::selectTab(SHOP_TYPE kind) {
    setTabsTouchable(true);
    if (engine::ui::Button* tab = tabOf(kind)) {
        tab->setTouchEnabled(false);
        tab->setHighlighted(true);
    }
    setShown(mUi.box.pnlBox, kind == SHOP_TYPE_BOX);
    setShown(mUi.pnlShop, kind >= SHOP_TYPE_ZAHUO && kind <= SHOP_TYPE_GROUP);
}

// The old page is taken down first, so two goods pages are never attached together. The panel is
// handed to the store before the page is created, so a page that reads it from there while being
// built gets this hub's panel.
void ShopLayer::openGoodsPage(SHOP_TYPE kind) {
    removeGoodsPage();
    selectTab(kind);
    ShopModel::getInstance()->setGoodsPanel(mUi.pnlShop);
    mGoodsPage = LayerShopOne::create(kind);
    if (mGoodsPage != nullptr && mUi.imgDi != nullptr) mUi.imgDi->addChild(mGoodsPage);
}

// The pointer does not own the page, which lives as a child of imgDi. Detaching can destroy it, so
// the pointer is cleared at once and a second call does nothing.
void ShopLayer::removeGoodsPage() {
    if (mGoodsPage == nullptr) return;
    mGoodsPage->removeFromParent();
    mGoodsPage = nullptr;
}

// This page is a child of the hub itself and is not kept in mGoodsPage, so removeGoodsPage does
// not touch it. The store's kind changes before the page is made, while mShownKind keeps the kind
// beneath it.
void ShopLayer::openRefiningPage(bool animated) {
    ShopModel::getInstance()->setShopType(SHOP_TYPE_CUILIAN);
    LayerShopOne* page = LayerShopOne::create(SHOP_TYPE_CUILIAN);
    if (page == nullptr) return;
    addChild(page, kTopZOrder);
    if (animated) ActionCreator::runCommDlgAction(page->getImageViewBg(), [] {});
}

void ShopLayer::onBtnClickByCuilian(TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) openRefiningPage(true);
}

// This only starts the draw; its result comes back later as a store notice to updateSelf.
void ShopLayer::onBtnChouClick(TouchType type, CHOU_TYPE size) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) drawcost::drawOrAskForGold(size);
}

void ShopLayer::updateBaoJiaFace() {
    UI_Box& box = mUi.box;
    dressLabel(box.labTips, engine::Color3B(218, 219, 93), engine::Color3B(0, 0, 0));
    dressLabel(box.labFragment, kWhite, kRedStroke);
    if (box.labCount != nullptr) {
        useUiFont(box.labCount);
        box.labCount->setTextColor(engine::Color4B(kWhite, 255));
        box.labCount->setString(std::to_string(MainModel::getInstance()->getMainParam()->quenching));
    }
    const std::vector<tagChouItemParam>& pool = ShopModel::getInstance()->getChouPool();
    if (pool.size() < kPoolShown) engine::log("shop hub: the draw pool holds %zu of its 4 entries", pool.size());
    for (size_t i = 0; i < box.items.size(); ++i) {
        // Old heads are removed first, so a run at the next entry does not stack them. Slots and
        // entries pair by position: three entries leave a fourth slot empty, and entries beyond
        // the slots are not shown.
        box.items[i]->removeAllChildren();
        if (i >= pool.size()) continue;
        UIToolHeader* head = UIToolHeader::create(pool[i].id);
        if (head == nullptr) continue;
        head->setAnchorPoint(engine::Vec2(0, 0));
        head->setPosition(engine::Vec2(0, 0));
        head->setScale(0.87f);
        head->setNumEx(-1, kWhite);
        head->setTipsEnabled(true);
        head->setToolId(pool[i].id);
        head->showLightEff();
        box.items[i]->addChild(head);
    }
}

void ShopLayer::updateFirstShopUI() { drawcost::show(mUi.box.once, mUi.box.imgFree, mUi.box.tenth); }
