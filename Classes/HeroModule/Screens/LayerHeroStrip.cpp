/*
 * Builds the vertical strip of hero icons on the hero screen and keeps its selection, scroll
 * position and edge shades. showHeroList rebuilds the icons from the HeroModel list, scrolls to
 * the chosen one and hands its id to setCurrentHeroId, which ends in updateAllUI. A tap goes
 * through onHeroListClicked, which schedules onHeroListClick, and that ends in the same
 * setCurrentHeroId.
 */
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHero.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace {

constexpr const char* kHeroListClickKey = "LayerHero::onHeroListClick";
constexpr float kFirstRowOffset = 60.0f;
constexpr float kScrollSeconds = 0.5f;

}  // namespace

void LayerHero::showHeroList(int heroId) { initHeroList(heroId); }

void LayerHero::initHeroList(int heroId) {
    if (ui.heroListView == nullptr) return;
    engine::Vector<HeroParam*>& roster = HeroModel::getInstance()->getHeroList();
    const int n = static_cast<int>(roster.size());
    const int viewHeight = static_cast<int>(ui.heroListView->getContentSize().height);
    // Never shorter than the view, so a short roster is still laid out from the top edge; only a
    // strip taller than the view starts with the second shade showing.
    const int height = std::max(n * static_cast<int>(kRowHeight), viewHeight);
    const bool longer = viewHeight < height;
    if (ui.heroListShade1 != nullptr) ui.heroListShade1->setVisible(false);
    if (ui.heroListShade2 != nullptr) ui.heroListShade2->setVisible(longer);

    // A rebuild (the relation scene asks for one on a live screen) must not leave the
    // earlier icons, bound to heroes that may be gone, in the view.
    for (UIToolHeader* icon : ui.heroListIcons) icon->removeFromParent();
    ui.heroListIcons.clear();
    ui.heroListView->setInnerContainerSize(
        engine::Size(ui.heroListView->getContentSize().width, static_cast<float>(height)));
    const engine::Size inner = ui.heroListView->getInnerContainerSize();

    for (int i = 0; i < n; ++i) {
        const HeroParam* hero = roster.at(i);
        UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(hero->resId),
                                                  "Image/Icon/global/btn_kuang_juese_1.png",
                                                  "Image/Icon/global/btn_kuang_juese_2.png", "");
        if (icon == nullptr) continue;
        if (hero->qua >= 2) icon->setQuaCornerIcon(hero->templateId, hero->advLvl, false);
        icon->setStarsNum(hero->stars, EnumStarContain::INSIDE_BOTTOM);
        // y grows upwards, so rows are measured down from the top: with an inner height of 1000
        // the first icon sits at 940 and each next one kRowHeight lower.
        icon->setPosition(engine::Vec2(inner.width / 2, inner.height - kFirstRowOffset - i * kRowHeight));
        icon->setTag(hero->id);
        icon->setLvlWithoutBg(hero->level);
        icon->setHeroBattle(hero->battleflag);
        // The listener captures the id and not the HeroParam, so a later tap does not depend on
        // the record still being there.
        const int id = hero->id;
        icon->addTouchEventListener([this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onHeroListClicked(sender, type, id);
        });
        icon->setTouchEnabled(true);
        ui.heroListIcons.push_back(icon);
        ui.heroListView->addChild(icon);
        // Id 0 asks for the first hero. heroId then takes the real id, because setCurrentHeroId
        // ignores 0.
        if (heroId == 0 && i == 0) {
            icon->setSelected(true);
            heroId = id;
        } else if (heroId == id) {
            icon->setSelected(true);
            curHeroIndex = i;
        }
    }
    scrollHeroList();
    setCurrentHeroId(heroId);
}

void LayerHero::scrollHeroList() {
    const size_t n = HeroModel::getInstance()->getHeroCount();
    // The count test also guards the division below. Index 4 of 10 heroes scrolls to 50 percent,
    // the last one to 100.
    if (curHeroIndex == 0 || n == 0 || ui.heroListView == nullptr) return;
    const float percent = static_cast<float>(curHeroIndex + 1) / static_cast<float>(n) * 100.0f;
    ui.heroListView->scrollToPercentVertical(std::max(percent, 0.0f), kScrollSeconds, true);
}

void LayerHero::setCurrentHeroId(int heroId) {
    // Tapping the hero already shown ends here, without a redraw.
    if (heroId == 0 || heroId == curHeroId) return;
    HeroModel* store = HeroModel::getInstance();
    curHeroId = heroId;
    curHero = store->searchHeroById(heroId);
    store->clearBaseAttriParam();
    store->clearAdvAttriParam();
    // The main hero is not left on the star-up panel; the switch comes before updateAllUI so that
    // the refresh sees the final panel.
    if (curHero != nullptr && curHero->isMainHero() && curPanel == PANEL_STAR_UP) showPanel(PANEL_ATTRIBUTES);
    updateAllUI();
}

void LayerHero::onHeroListClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int heroId) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // Runs once with no delay, outside the icon's own touch callback; the key lets onHeroListClick
    // unschedule it.
    schedule([this, heroId](float) { onHeroListClick(heroId); }, 0.0f, 0, 0.0f, kHeroListClickKey);
}

// The icon is found again by its hero: a rebuild in between may have replaced it.
void LayerHero::onHeroListClick(int heroId) {
    // One pass clears the old selection and sets the new one, matching the hero id that
    // initHeroList stored as the tag.
    for (engine::Node* child : ui.heroListView->getChildren()) {
        auto* head = dynamic_cast<UIToolHeader*>(child);
        if (head == nullptr) continue;
        if (head->isSelected()) head->setSelected(false);
        if (head->getTag() == heroId) head->setSelected(true);
    }
    setCurrentHeroId(heroId);
    showEnterAnimation();
    unschedule(kHeroListClickKey);
}

void LayerHero::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (ui.heroListShade1 == nullptr || ui.heroListShade2 == nullptr) return;
    const float view = ui.heroListView->getContentSize().height;
    const float inner = ui.heroListView->getInnerContainerSize().height;
    // A strip that fits the view has nothing to scroll, so the shades stay as initHeroList set
    // them.
    if (view >= inner) return;
    // The container's y when the top of the strip is in view; it rises to 0 at the bottom end. A
    // view of 400 and an inner height of 1000 give -600.
    const float lowest = view - inner;
    const float y = ui.heroListView->getInnerContainerPosition().y;
    switch (type) {
        case engine::ui::ScrollView::EventType::SCROLLING:
            if (y > lowest / 2) {
                ui.heroListShade2->setVisible(true);
            } else if (y <= lowest) {
                ui.heroListShade1->setVisible(true);
            }
            break;
        case engine::ui::ScrollView::EventType::BOUNCE_TOP: ui.heroListShade1->setVisible(false); break;
        case engine::ui::ScrollView::EventType::BOUNCE_BOTTOM: ui.heroListShade2->setVisible(false); break;
        default: break;
    }
}
