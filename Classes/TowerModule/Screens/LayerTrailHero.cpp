/*
 * Builds a scrolling grid of heroes once, at creation, and passes the chosen hero's id to the
 * parent window. init() runs initUI(), which binds the layout's widgets, asks TowerModel for the
 * heroes and gives each created entry this layer as its logic parent. A choice comes in through
 * onSelectHero(), which needs a LayerOp as the direct parent. Both that path and the close button
 * end in close().
 */
#include "TowerModule/Screens/LayerTrailHero.h"

#include "HeroModule/HeroParam.h"
#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/Screens/TrailHeroNode.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

}  // namespace

LayerTrailHero* LayerTrailHero::create() { return engine::createInitialised(new LayerTrailHero()); }

bool LayerTrailHero::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}

void LayerTrailHero::initUI() {
    m_ui.pRoot = ScreenFrame("trial hero picker", kLayoutFile).unfitted().addTo(this);
    if (m_ui.pRoot == nullptr) return;
    bindWidgets(
        m_ui.pRoot,
        {
            {"Btn_Close", &m_ui.pBtnClose, nullptr,
             [this](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, UI_TRAIL_HERO_WIDGET_CLOSE); }},
            {"Img_Bg", &m_ui.pImgBg},
            {"ScrollView_Content", &m_ui.pScrollView},
        });
    if (m_ui.pScrollView == nullptr) return;
    m_ui.pScrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, static_cast<int>(type));
    });
    const engine::Size view = m_ui.pScrollView->getContentSize();
    m_ui.pScrollBar = CustomScrollBar::create();
    m_ui.pScrollBar->initScrollBar(view.height);
    m_ui.pScrollBar->setPosition(engine::Vec2(33, 35));
    if (m_ui.pImgBg != nullptr) m_ui.pImgBg->addChild(m_ui.pScrollBar);

    std::vector<HeroParam*> heroes;
    TowerModel::getBuffDstHeros(heroes);
    // Rounds up to whole rows: 7 heroes give (7 + 2) / 3 = 3 rows, and no heroes give 0. The
    // content is never shorter than the view, so a short grid still hangs from the top edge.
    const int rows = static_cast<int>((heroes.size() + 2) / 3);
    const float height = std::max(static_cast<float>(rows) * kRowHeight, view.height);
    m_ui.pScrollView->setInnerContainerSize(engine::Size(view.width, height));
    for (size_t i = 0; i < heroes.size(); ++i) {
        TrailHeroNode* entry = TrailHeroNode::create(heroes[i]);
        if (entry == nullptr) continue;
        entry->setLogicParent(this);
        // y counts upwards, so row 0 sits one row height below the top. With 7 heroes and a height
        // of 570, entry 4 falls in column 1 of row 1: x is a third of the view width and y is 570
        // - 190 - 190 = 190.
        entry->setPosition(engine::Vec2(static_cast<float>(i % 3) * (view.width / 3),
                                        height - kRowHeight - static_cast<float>(i / 3) * kRowHeight));
        m_ui.pScrollView->addChild(entry);
        m_vcEntries.push_back(entry);
    }
    m_ui.pScrollBar->setScrollBarLengthPercent(view.height / height);
    m_ui.pScrollBar->setScrollBarPercentY(0);
}

void LayerTrailHero::onEnter() {
    Layer::onEnter();
    SoundUtils::playSoundEffect("tanchuang");
}

void LayerTrailHero::onBtnClicked(engine::Ref*, TouchType type, int widget) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == TouchType::ENDED && widget == UI_TRAIL_HERO_WIDGET_CLOSE) {
        close();
    }
}

void LayerTrailHero::close() {
    // Removal waits for the scheduler, so the layer is not taken down inside the touch callback of
    // one of its own children. The callback unschedules itself first and so runs once.
    schedule(
        [this](float) {
            unschedule(kCloseKey);
            removeFromParent();
        },
        kCloseKey);
}

void LayerTrailHero::onScrollViewEvent(engine::Ref*, int event) {
    if (event != static_cast<int>(engine::ui::ScrollView::EventType::SCROLLING) || m_ui.pScrollBar == nullptr) return;
    const float range = m_ui.pScrollView->getInnerContainerSize().height - m_ui.pScrollView->getContentSize().height;
    // A grid no taller than its view does not scroll: the thumb stays.
    if (range <= 0.0f) return;
    const float y = m_ui.pScrollView->getInnerContainerPosition().y;
    // The container's y runs from -range at the top to 0 at the bottom. With a range of 200, y =
    // -200 gives 0, y = -50 gives 75 and y = 0 gives 100.
    m_ui.pScrollBar->setScrollBarPercentY(100.0f * (1.0f - (-y) / range));
}

void LayerTrailHero::onSelectHero(int heroId) {
    auto* window = dynamic_cast<LayerOp*>(getParent());
    // Under a parent of another type the choice is dropped and the picker stays open.
    if (window == nullptr) return;
    window->onSelectHeroConfirm(heroId);
    close();
}
