/*
 * Loads the hero screen's layout and turns its named widgets into the pointers in ui that the
 * other LayerHero methods use. The init methods go from a holder down to the widgets inside it and
 * attach fonts, start values and button callbacks on the way. Later steps use pointers set by
 * earlier ones, so the order of calls matters. Names such as Image_di, Button_juexing and
 * Label_gongji occur under several holders, so a lookup has to start from the right one. The reset
 * button, question overlay, scroll bar and particles are created in code.
 */
#include "HeroModule/Screens/LayerHero.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::Layout;
using engine::ui::Text;

// "Image_star_<i>_<i>" goes to element 5 - i.
void bindStars(engine::Node* row, std::array<ImageView*, 6>& stars) {
    // The reversal matters to code that shows the first elements: Image_star_5_5 lands in element
    // 0 and Image_star_0_0 in element 5, so a hero with 3 stars lights the images named 5, 4 and
    // 3.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        stars[5 - i] = Helper::seekChildByName<ImageView>(row, "Image_star_" + n + "_" + n);
    }
}

// Set-up step for labels that a refresh fills later: it applies the font and removes the layout's
// own text, so none of that shows before the first refresh.
void clearText(Text* label) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setString("");
}

void blackOutline(Text* label) {
    if (label != nullptr) setTextAddStroke(label, engine::Color3B(0, 0, 0), 2.0f);
}

void percentZero(engine::ui::LoadingBar* bar) {
    if (bar != nullptr) bar->setPercent(0);
}

void hide(engine::Node* node) {
    if (node != nullptr) node->setVisible(false);
}

// A missing node counts as standing at the default vector, so positions worked out from it still
// come out, just relative to the origin.
engine::Vec2 positionOf(const engine::Node* node) { return node != nullptr ? node->getPosition() : engine::Vec2(); }

}  // namespace

// The order of the steps carries dependencies. initDetails binds the scroll view for
// initAttrScrollBar and the two star rows for bindStars, and initRoleArea binds the figure panel
// for initParticles. Moving one of these ahead of its source would leave it without its widget.
void LayerHero::initUI() {
    ui.root = ScreenFrame("LayerHero", kLayout).background("Image/Bg/img_bg_quanping.jpg").addTo(this);
    // Without a root nothing is bound or created; initQuestion relies on this, as it reads ui.root
    // unchecked.
    if (ui.root == nullptr) return;
    initHeroStrip(Helper::seekChildByName<Layout>(ui.root, "Panel_liebiao"));
    initRoleArea(Helper::seekChildByName<Layout>(ui.root, "Panel_juese"));
    initDetails(Helper::seekChildByName<Layout>(ui.root, "Panel_xiangqing"));
    initAttrScrollBar();
    bindStars(ui.starRow1Panel, ui.starRow1Images);
    bindStars(ui.starRow2Panel, ui.starRow2Images);
    initAlmightyPanel();
    initParticles();
    if (ui.cardPanel != nullptr) ui.cardPanel->setVisible(true);
    hide(ui.attrPanel);
    hide(ui.advPanel);
}

void LayerHero::initHeroStrip(Layout* strip) {
    if (strip == nullptr) return;
    bindChildWidgets(strip, {{"Button_fanhui", &ui.btnBack, nullptr, buttonFor(HERO_BTN_CLOSE)},
                             {"Pnl_HeroList2", &ui.heroListPanel}});
    if (ui.heroListPanel == nullptr) return;
    bindChildWidgets(ui.heroListPanel, {{"ScrollView_liebiao", &ui.heroListView},
                                        {"Image_zhezhao_1", &ui.heroListShade1},
                                        {"Image_zhezhao_2", &ui.heroListShade2}});
    if (ui.heroListView != nullptr) {
        ui.heroListView->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
}

// Binds the role area in dependent steps. The two button bars come before the methods that fill
// them, and the equipment frames before initQuestion, which places its button by the head frame.
void LayerHero::initRoleArea(Layout* role) {
    if (role == nullptr) return;
    bindChildWidgets(role, {{"Panel_zhujueanniu", &ui.mainHeroBtnBar}, {"Panel_yingxionganniu", &ui.heroBtnBar}});
    initMainHeroBar();
    initHeroBar();
    bindWidgets(role, {{"Image_wuqi", &ui.weaponFrame},
                       {"Image_yifu", &ui.bodyFrame},
                       {"Image_maozi", &ui.headFrame},
                       {"Image_erhuan", &ui.earringFrame},
                       {"Image_book", &ui.warbookFrame},
                       {"Image_horse", &ui.warhorseFrame}});
    initEquipSlots();
    initQuestion(role);
    // Just a step on the way to the name label and the title image, so it gets no field in ui.
    ImageView* nameBase = nullptr;
    bindChildWidgets(role, {{"Img_zizhiLv", &ui.aptitudeImage, [](ImageView* image) { image->setScale(1.0f); }},
                            {"Image_zhiye", &ui.jobImage},
                            {"Image_mingzi", &nameBase},
                            {"Image_shuxingdi", &ui.attrBase},
                            {"Panel_guge", &ui.figurePanel},
                            {"Panel_zhujueyuanfen", &ui.mainFatePanel},
                            {"Image_zhujueyuanfen", &ui.mainFateImage}});
    if (nameBase != nullptr) {
        bindChildWidgets(nameBase, {{"Label_mingzi", &ui.nameLabel}, {"Image_chenghao", &ui.titleImage}});
    }
    // Searched from the root and not from role, so the star panel need not lie inside the role
    // area; ui.root is already set by now.
    bindStars(Helper::seekWidgetByName<Layout>(ui.root, "Panel_star"), ui.cardStarImages);
    if (ui.attrBase != nullptr) {
        bindChildWidgets(ui.attrBase, {{"Label_gongji", &ui.atkLabel, useUiFont},
                                       {"Label_xueliang", &ui.hpLabel, useUiFont},
                                       {"Label_wufang", &ui.pddLabel, useUiFont},
                                       {"Label_fafang", &ui.mddLabel, useUiFont},
                                       {"Label_zhandouli", &ui.powerLabel, useUiFont},
                                       {"Image_gongji", &ui.atkTypeImage}});
    }
}

// For most of these buttons the click callback is all that is needed, so their pointers go to one
// throwaway local that is overwritten. The advance and stars buttons are kept for the moment
// because their red dots are looked up inside them.
void LayerHero::initMainHeroBar() {
    if (ui.mainHeroBtnBar == nullptr) return;
    engine::ui::Button* advance = nullptr;
    engine::ui::Button* stars = nullptr;
    engine::ui::Button* unused = nullptr;
    bindChildWidgets(ui.mainHeroBtnBar, {{"Button_tianfu", &unused, nullptr, buttonFor(HERO_BTN_TALENT)},
                                         {"Button_juexing", &advance, nullptr, buttonFor(HERO_BTN_ADVANCE_PANEL)},
                                         {"Button_jineng", &unused, nullptr, buttonFor(HERO_BTN_CARD)},
                                         {"Button_shuxing", &unused, nullptr, buttonFor(HERO_BTN_ATTRIBUTES)},
                                         {"Button_xingxiu", &stars, nullptr, buttonFor(HERO_BTN_STARS)},
                                         {"Button_xunlian", &unused, nullptr, buttonFor(HERO_BTN_TRAINING)}});
    // This dot keeps the visibility the layout gives it, while the one on the stars button starts
    // hidden.
    if (advance != nullptr) bindChildWidgets(advance, {{"Img_lab", &ui.mainAdvRedFlag}});
    if (stars != nullptr)
        bindChildWidgets(stars, {{"Img_lab", &ui.mainStarsRedFlag, [](ImageView* dot) { hide(dot); }}});
}

// Counterpart of initMainHeroBar for ui.heroBtnBar. Besides binding, it creates the reset button
// and a radial timer that shows the chip progress in place of the layout's bar, both placed by the
// positions of bound widgets.
void LayerHero::initHeroBar() {
    Layout* bar = ui.heroBtnBar;
    if (bar == nullptr) return;
    engine::ui::Button* advance = nullptr;
    engine::ui::Button* attributes = nullptr;
    engine::ui::Button* unused = nullptr;
    bindChildWidgets(bar, {{"Button_shengji", &unused, nullptr, buttonFor(HERO_BTN_LEVEL_UP)},
                           {"Button_juexing", &advance, nullptr, buttonFor(HERO_BTN_ADVANCE_PANEL)},
                           {"Button_jineng", &unused, nullptr, buttonFor(HERO_BTN_CARD)},
                           {"Button_shuxing", &attributes, nullptr, buttonFor(HERO_BTN_ATTRIBUTES)}});
    if (advance != nullptr) bindChildWidgets(advance, {{"Img_lab", &ui.heroAdvRedFlag}});
    engine::ui::Button* reset = engine::ui::Button::create("Image/Icon/global/btn_chongsheng_1.png");
    // Placed relative to the attributes button: with that one at (300, 80) the reset button stands
    // at (370, 200). Without it the place is (70, 120).
    reset->setPosition(positionOf(attributes) + engine::Vec2(70, 120));
    bindButton(reset, HERO_BTN_RESET);
    bar->addChild(reset);
    ImageView* starsBar = nullptr;
    bindChildWidgets(bar, {{"Button_shengxing", &unused, nullptr, buttonFor(HERO_BTN_STARS)}});
    bindWidgets(bar, {{"Img_starsBar", &starsBar}});
    if (starsBar != nullptr)
        bindChildWidgets(starsBar, {{"Img_lab", &ui.starsBarRedFlag, [](ImageView* dot) { hide(dot); }}});
    bindWidgets(bar, {{"ProgressBar_jindu", &ui.starChipBar, percentZero}});
    // The layout's bar lends its position and parent. It is set to zero, and the star refresh
    // methods put the percentage on the timer instead. If the bar is missing the timer is not
    // created, and those methods check for null.
    if (ui.starChipBar != nullptr) {
        ui.starChipTimer =
            engine::ProgressTimer::create(engine::Sprite::create("Image/UIArray/Image/img_tiao_shengxin_21.png"));
        ui.starChipTimer->setType(engine::ProgressTimer::Type::RADIAL);
        // The reversed direction and the negative scale work as a pair. Mirroring also turns the
        // direction of the sweep, so changing one alone would make the ring fill the other way
        // round.
        ui.starChipTimer->setReverseDirection(true);
        ui.starChipTimer->setMidpoint(engine::Vec2(0.5f, 0.5f));
        ui.starChipTimer->setScaleX(-1.0f);
        ui.starChipTimer->setPosition(ui.starChipBar->getPosition());
        // Adding it to the bar's own parent keeps both in the same coordinates, which the copied
        // position depends on.
        if (engine::Node* parent = ui.starChipBar->getParent()) parent->addChild(ui.starChipTimer);
    }
    bindWidgets(bar, {{"Label_jindu", &ui.starChipLabel, clearText}});
    bindChildWidgets(bar, {{"Button_xunlian", &unused, nullptr, buttonFor(HERO_BTN_TRAINING)}});
}

// Creates the question button with its caption, and the overlay with the picture. ui.headFrame has
// to be bound first, since the button stands 100 to its left and the caption 50 below the button:
// a frame at (200, 500) gives (100, 500) and (100, 450).
void LayerHero::initQuestion(Layout* role) {
    engine::ui::Button* question = engine::ui::Button::create("Image/Icon/global/img_icon_question.png");
    question->setPosition(positionOf(ui.headFrame) - engine::Vec2(100, 0));
    bindButton(question, HERO_BTN_QUESTION);
    role->addChild(question);
    Text* caption = Text::create("", SystemUtils::getFontFileName(), 22);
    caption->setTextColor(engine::Color4B(255, 255, 255, 255));
    caption->setString(DataManager::getInstance()->searchCommonTexdtById(20342));
    caption->setPosition(question->getPosition() + engine::Vec2(0, -50));
    role->addChild(caption);

    Layout* overlay = Layout::create();
    overlay->setContentSize(ui.root->getContentSize());
    // With touch on, the full-size overlay takes the touches itself, so the widgets beneath do not
    // react while it is shown.
    overlay->setTouchEnabled(true);
    overlay->setVisible(false);
    // No pointer is kept in ui, so the name is the way to find the overlay later.
    overlay->setName(kQuestionName);
    const engine::Size size = overlay->getContentSize();
    ImageView* picture = ImageView::create("Image/Bg/img_question.png");
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    overlay->addChild(picture, 1);
    engine::ui::Button* close =
        engine::ui::Button::create("Image/Icon/global/btn_close1_1.png", "Image/Icon/global/btn_close1_2.png");
    const engine::Size pictureSize = picture->getContentSize();
    // Centres the close button on the picture's upper right corner. For a root of 1136 by 640 and
    // a picture of 800 by 500, the picture stands at (568, 320) and the button at (968, 570).
    close->setPosition(picture->getPosition() + engine::Vec2(pictureSize.width / 2, pictureSize.height / 2));
    // Sends the same id as the question button, so a handler cannot tell opening from closing by
    // the id.
    bindButton(close, HERO_BTN_QUESTION);
    overlay->addChild(close, 2);
    ui.root->addChild(overlay, 10);
}

void LayerHero::initDetails(Layout* details) {
    if (details == nullptr) return;
    bindChildWidgets(details, {{"Panel_kapai", &ui.cardPanel},
                               {"Panel_shuxing", &ui.attrPanel},
                               {"Panel_grow", &ui.advPanel},
                               {"Panel_growstar", &ui.starUpPanel}});
    // Read while the panels are still where the layout put them; a later read would pick up the
    // place of a panel that had been moved.
    ui.cardPanelPos = positionOf(ui.cardPanel);
    ui.attrPanelPos = positionOf(ui.attrPanel);
    ui.advPanelPos = positionOf(ui.advPanel);
    ui.starUpPanelPos = positionOf(ui.starUpPanel);
    initAttrPanel();
    initAdvPanel();
    initStarUpPanel();
}

// Reaches the value labels through nested holders: Image_di, Image_dadi, then the scroll view. If
// the scroll view is not found, ui.attrScrollView is not set and initAttrScrollBar leaves out the
// bar.
void LayerHero::initAttrPanel() {
    if (ui.attrPanel == nullptr) return;
    ImageView* base = Helper::seekChildByName<ImageView>(ui.attrPanel, "Image_di");
    if (base == nullptr) return;
    ImageView* inner = Helper::seekChildByName<ImageView>(base, "Image_dadi");
    if (inner != nullptr) bindChildWidgets(inner, {{"ScrollView_shuxing", &ui.attrScrollView}});
    if (ui.attrScrollView != nullptr) {
        // The labels without a number are captions that just need the font, so they share one
        // local that is overwritten. The ones ending in _1 carry the values and are kept in ui.
        Text* unused = nullptr;
        bindChildWidgets(ui.attrScrollView, {{"Img_zizhiLevel", &ui.aptitudeLevelImage},
                                             {"Label_sudu", &unused, useUiFont},
                                             {"Label_gongji", &unused, useUiFont},
                                             {"Label_xueliang", &unused, useUiFont},
                                             {"Label_fafang", &unused, useUiFont},
                                             {"Label_wufang", &unused, useUiFont},
                                             {"Label_baoji", &unused, useUiFont},
                                             {"Label_baoshang", &unused, useUiFont},
                                             {"Label_shanbi", &unused, useUiFont},
                                             {"Label_mingzhong", &unused, useUiFont},
                                             {"Label_baokang", &unused, useUiFont},
                                             {"Label_duoji", &unused, useUiFont},
                                             {"Label_sudu_1", &ui.speedValue, useUiFont},
                                             {"Label_gongji_1", &ui.atkGrowValue, useUiFont},
                                             {"Label_xueliang_1", &ui.hpGrowValue, useUiFont},
                                             {"Label_fafang_1", &ui.mddGrowValue, useUiFont},
                                             {"Label_wufang_1", &ui.pddGrowValue, useUiFont},
                                             {"Label_baoji_1", &ui.critValue, useUiFont},
                                             {"Label_baoshang_1", &ui.critDamageValue, useUiFont},
                                             {"Label_shanbi_1", &ui.dodgeValue, useUiFont},
                                             {"Label_mingzhong_1", &ui.hitValue, useUiFont},
                                             {"Label_baokang_1", &ui.critResistValue, useUiFont},
                                             {"Label_duoji_1", &ui.counterValue, useUiFont}});
    }
    if (ImageView* small = Helper::seekChildByName<ImageView>(base, "Image_xiaodi")) {
        bindChildWidgets(small, {{"Label_jieshao", &ui.introLabel, useUiFont},
                                 {"Image_shuxing1", &ui.attrTypeImage1},
                                 {"Image_shuxing", &ui.attrTypeImage}});
    }
}

// Binds the advance panel that updateAdvInfo fills. Several widgets come in pairs of which that
// method shows one: the advance or the break button, with their effect and cost images, and the
// coin label or the top-level label. The top-level label starts hidden here.
void LayerHero::initAdvPanel() {
    if (ui.advPanel == nullptr) return;
    engine::Node* base = Helper::seekChildByName<engine::ui::Widget>(ui.advPanel, "Image_di");
    ImageView* inner = base != nullptr ? Helper::seekChildByName<ImageView>(base, "Image_dadi") : nullptr;
    if (inner != nullptr) {
        bindChildWidgets(inner, {{"Label_juexing_1", &ui.advTitleLabel,
                                  [](Text* label) {
                                      useUiFont(label);
                                      blackOutline(label);
                                  }},
                                 {"Panel_juexingjineng", &ui.advSkillPanel},
                                 {"Label_yingxing1", &ui.advSkillLabel1, clearText},
                                 {"Label_yingxing2", &ui.advSkillLabel2, clearText},
                                 {"Panel_juexing", &ui.advAttrPanel}});
        bindWidgets(inner, {{"ProgressBar_juexing", &ui.advProgressBar, percentZero},
                            {"Label_juexingfenshu", &ui.advProgressLabel, clearText}});
    }
    if (ImageView* small = base != nullptr ? Helper::seekChildByName<ImageView>(base, "Image_xiaodi") : nullptr) {
        bindChildWidgets(small, {{"Label_yinbi", &ui.advCoinLabel, useUiFont},
                                 {"Panel_daoju", &ui.advMaterialPanel},
                                 {"Label_maxLv", &ui.advMaxLevelLabel, [](Text* label) {
                                      useUiFont(label);
                                      hide(label);
                                  }}});
    }
    // The same two names stand under the effect and the cost holders.
    engine::Node* effect = Helper::seekChildByName<engine::ui::Widget>(ui.advPanel, "Image_xiaoguo");
    engine::Node* cost = Helper::seekChildByName<engine::ui::Widget>(ui.advPanel, "Image_xiaohao");
    // Both buttons go through addAnimationStartAdv before the first refresh, because
    // startAnimationStartAdv expects the glow as a named child and does nothing without it.
    bindChildWidgets(
        ui.advPanel,
        {{"Label_dengji", &ui.advLevelLabel, useUiFont},
         {"Button_juexing", &ui.btnAdvance, [this](engine::ui::Button* button) { addAnimationStartAdv(button); },
          buttonFor(HERO_BTN_ADVANCE)},
         {"Button_tupo", &ui.btnBreak, [this](engine::ui::Button* button) { addAnimationStartAdv(button); },
          buttonFor(HERO_BTN_BREAK)}});
    if (effect != nullptr) {
        bindChildWidgets(effect, {{"Image_juexing", &ui.advEffectImage}, {"Image_tupo", &ui.breakEffectImage}});
    }
    if (cost != nullptr) {
        bindChildWidgets(cost, {{"Image_juexing", &ui.advCostImage}, {"Image_tupo", &ui.breakCostImage}});
    }
    // This panel is bound under the inner image above, so the block has to follow it. The attack
    // caption and picture are kept because they change with the hero's attack type; the other
    // three captions just get their font.
    if (ui.advAttrPanel != nullptr) {
        Text* unused = nullptr;
        bindChildWidgets(ui.advAttrPanel, {{"Label_gongji_1", &ui.advAtkValue, useUiFont},
                                           {"Label_xueliang_1", &ui.advHpValue, useUiFont},
                                           {"Label_wufang_1", &ui.advPddValue, useUiFont},
                                           {"Label_fafang_1", &ui.advMddValue, useUiFont},
                                           {"Image_up1", &ui.advArrows[0]},
                                           {"Image_up2", &ui.advArrows[1]},
                                           {"Image_up3", &ui.advArrows[2]},
                                           {"Image_up4", &ui.advArrows[3]},
                                           {"Label_xueliang", &unused, useUiFont},
                                           {"Label_wufang", &unused, useUiFont},
                                           {"Label_fafang", &unused, useUiFont},
                                           {"Label_gongji", &ui.advAtkLabel, useUiFont},
                                           {"Image_gongji", &ui.advAtkTypeImage}});
    }
}

// The two row panels found here are what initUI later passes to bindStars. In the attribute labels
// the ending _1 stands for the present star and _2 for the next, and they stay blank until
// updateHeroStarUpInfo writes them.
void LayerHero::initStarUpPanel() {
    if (ui.starUpPanel == nullptr) return;
    if (ImageView* inner = Helper::seekWidgetByName<ImageView>(ui.starUpPanel, "Image_dadi")) {
        bindChildWidgets(inner, {{"Panel_star1", &ui.starRow1Panel},
                                 {"Panel_star2", &ui.starRow2Panel},
                                 {"Label_juexing_1", &ui.starUpTitleLabel, clearText},
                                 {"Image_manxing", &ui.maxStarImage},
                                 {"Panel_shengxing", &ui.starUpAttrPanel}});
    }
    if (ImageView* small = Helper::seekWidgetByName<ImageView>(ui.starUpPanel, "Image_xiaodi")) {
        bindChildWidgets(small, {{"Panel_wangneng", &ui.starUpAlmightySlot}, {"Panel_huoqu", &ui.starUpSourceSlot}});
    }
    if (ImageView* chips = Helper::seekWidgetByName<ImageView>(ui.starUpPanel, "Image_jindudi")) {
        bindChildWidgets(chips, {{"ProgressBar_jindu", &ui.starUpChipBar, percentZero},
                                 {"Label_jindu", &ui.starUpChipLabel, clearText}});
    }
    bindChildWidgets(ui.starUpPanel, {{"Button_shengxing", &ui.btnStarUp, nullptr, buttonFor(HERO_BTN_STAR_UP)}});
    // The attribute labels are looked up inside a panel bound above, so without the inner image
    // they stay unset as well.
    if (ui.starUpAttrPanel == nullptr) return;
    Text* unused = nullptr;
    bindChildWidgets(ui.starUpAttrPanel, {{"Label_gongji_1", &ui.starUpAtkCur, clearText},
                                          {"Label_gongji_2", &ui.starUpAtkNext, clearText},
                                          {"Label_xueliang_1", &ui.starUpHpCur, clearText},
                                          {"Label_xueliang_2", &ui.starUpHpNext, clearText},
                                          {"Label_wufang_1", &ui.starUpPddCur, clearText},
                                          {"Label_wufang_2", &ui.starUpPddNext, clearText},
                                          {"Label_fafang_1", &ui.starUpMddCur, clearText},
                                          {"Label_fafang_2", &ui.starUpMddNext, clearText},
                                          {"Image_up1", &ui.starUpArrows[0]},
                                          {"Image_up2", &ui.starUpArrows[1]},
                                          {"Image_up3", &ui.starUpArrows[2]},
                                          {"Image_up4", &ui.starUpArrows[3]},
                                          {"Label_gongji", &unused, useUiFont},
                                          {"Label_xueliang", &unused, useUiFont},
                                          {"Label_wufang", &unused, useUiFont},
                                          {"Label_fafang", &unused, useUiFont}});
}

// Puts a scroll bar beside the attribute list and sizes it by the share of the content in view: a
// view 300 high over content 600 high gives a length of 0.5.
void LayerHero::initAttrScrollBar() {
    if (ui.attrScrollView == nullptr) return;
    engine::Node* holder = ui.attrScrollView->getParent();
    attrScrollBar = CustomScrollBar::create();
    attrScrollBar->initScrollBar(ui.attrScrollView->getContentSize().height);
    attrScrollBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    attrScrollBar->setPosition(engine::Vec2(20, holder->getContentSize().height / 2));
    holder->addChild(attrScrollBar);
    // Full length at the top is the starting state, and it remains when the content height is 0
    // and the division below is skipped.
    attrScrollBar->setScrollBarLengthPercent(1.0f);
    attrScrollBar->setScrollBarPercentY(0);
    // Attached after the bar exists, so an event raised by the jump to the top does not arrive
    // while attrScrollBar is unset.
    ui.attrScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onStarsUpScrollViewEvent(sender, type);
    });
    ui.attrScrollView->jumpToTop();
    const float inner = ui.attrScrollView->getInnerContainerSize().height;
    if (inner > 0) attrScrollBar->setScrollBarLengthPercent(ui.attrScrollView->getContentSize().height / inner);
    attrScrollBar->setScrollBarPercentY(0);
}

// Binds the exchange panel, which starts hidden. Panel_wanneng names both the panel itself and the
// chip slot inside it, so the slot has to be looked up from the inner image and not from the root.
void LayerHero::initAlmightyPanel() {
    bindChildWidgets(ui.root, {{"Panel_wanneng", &ui.almightyPanel, [](Layout* panel) { hide(panel); }}});
    if (ui.almightyPanel == nullptr) return;
    ImageView* frame = Helper::seekChildByName<ImageView>(ui.almightyPanel, "Image_di");
    if (frame == nullptr) return;
    if (ImageView* small = Helper::seekChildByName<ImageView>(frame, "Image_xiaodi")) {
        bindChildWidgets(small, {{"Panel_wanneng", &ui.almightyChipSlot},
                                 {"Panel_yingxiong", &ui.heroChipSlot},
                                 {"Label_wanneng", &ui.almightyTitleLabel,
                                  [](Text* label) {
                                      useUiFont(label);
                                      setTextAddStroke(label, engine::Color3B(121, 3, 3), 2.0f);
                                  }},
                                 {"Label_yingxiongsuipian", &ui.heroChipLabel, clearText},
                                 {"Label_tishi", &ui.almightyTipLabel, [](Text* label) {
                                      useUiFont(label);
                                      blackOutline(label);
                                  }}});
        // The bar gets no start value here; updateAlmightyPanel sets it together with the icons
        // and the count.
        bindWidgets(small, {{"ProgressBar_jindu", &ui.almightyProgressBar},
                            {"Label_jindu", &ui.almightyProgressLabel, clearText}});
    }
    bindChildWidgets(frame, {{"Button_duihuan1", &ui.btnExchange1, nullptr, buttonFor(HERO_BTN_EXCHANGE_1)},
                             {"Button_duihuan10", &ui.btnExchange10, nullptr, buttonFor(HERO_BTN_EXCHANGE_10)},
                             {"Button_Close", &ui.btnAlmightyClose, nullptr, buttonFor(HERO_BTN_ALMIGHTY_CLOSE)}});
}

// Adds two copies of one armature to the figure panel, one at order 2 and one at 0, so that a
// child at order 1 stands between them. Both start hidden, centred across the panel and 28 above
// its lower edge.
void LayerHero::initParticles() {
    if (ui.figurePanel == nullptr) return;
    // The file has to be registered before the two create calls, which look the armature up by
    // name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/AniCharaparticle/AniCharaparticle.ExportJson");
    const engine::Vec2 place(ui.figurePanel->getContentSize().width / 2, 28);
    ui.particleFront = engine::Armature::create("AniCharaparticle");
    ui.particleBack = engine::Armature::create("AniCharaparticle");
    for (auto [particle, z] : {std::pair{ui.particleFront, 2}, std::pair{ui.particleBack, 0}}) {
        particle->setPosition(place);
        particle->setVisible(false);
        ui.figurePanel->addChild(particle, z);
    }
}
