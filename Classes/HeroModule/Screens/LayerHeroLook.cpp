/*
 * Draws the current hero on the hero screen: numbers, pictures, card, animated figure, quality
 * particles and the entrance movements. updateUIAttri writes the hero's values straight to the
 * widgets. addAnimationAttri compares the hero with the older values kept in HeroModel and, if
 * something rose, starts a timer. Each tick of onUpdateAnimationAttri moves those kept values
 * towards the hero's and rewrites the labels, until a tick moves nothing and the kept values are
 * cleared. Widgets and hero may be absent, so most steps test for null first.
 */
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHero.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/QualityName.h"
#include "Widget/SpineAnimation.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::ui::ImageView;
using engine::ui::Text;

// Seconds between two steps of the rolling count, so about 20 steps a second.
constexpr float kRollInterval = 0.05f;
constexpr int kPhysicalAttack = 1;

void showNumber(Text* label, int value) {
    if (label != nullptr) label->setString(StringFormat::intToStr(value));
}

// The number is shown as it stands, without scaling: 15 becomes "15%".
void showRate(Text* label, int hundredths) {
    if (label != nullptr) label->setString(StringFormat::intToStr(hundredths) + "%");
}

void load(ImageView* image, const std::string& path) {
    if (image != nullptr) image->loadTexture(path);
}

const char* jobPicture(int job) {
    switch (job) {
        case 1: return "img_shuxing1_fang.png";
        case 2: return "img_shuxing1_gong.png";
        case 3: return "img_shuxing1_fu.png";
        case 4: return "img_shuxing1_xian.png";
        default: return nullptr;
    }
}

const char* kindPicture(int kind) {
    switch (kind) {
        case 1: return "img_shuxing11_li.png";
        case 2: return "img_shuxing33_zhi.png";
        case 3: return "img_shuxing22_min.png";
        default: return nullptr;
    }
}

struct Particles {
    const char* back;
    const char* front;
};

// Qualities 1 and 2 have a back effect only, and an unknown quality has neither. A null name makes
// play hide that particle.
Particles particlesOf(int quality) {
    switch (quality) {
        case 1: return {"white_back", nullptr};
        case 2: return {"green_back", nullptr};
        case 3: return {"blue_back", "blue_front"};
        case 4: return {"purple_back", "purple_front"};
        case 5: return {"orange_back", "orange_front"};
        case 6: return {"red_back", "red_front"};
        default: return {nullptr, nullptr};
    }
}

void play(engine::Armature* particle, const char* movement) {
    if (particle == nullptr) return;
    // Hiding matters as much as playing: the same armature is reused when the hero changes, and an
    // effect from a higher quality must not stay on screen.
    particle->setVisible(movement != nullptr);
    if (movement != nullptr) particle->getAnimation()->play(movement);
}

// One step of the rolling count: one unit of each place whose digit of the remaining
// difference is not zero. False when the value did not move.
bool rollTowards(float& shown, float target) {
    // A shown value of 0 counts as not recorded, so it never rolls. A target at or below the shown
    // value does not roll either: the count goes up, not down.
    if (!(target > shown) || shown == 0.0f) return false;
    int difference = static_cast<int>(target - shown);
    int step = 1;
    bool moved = false;
    // From 100 to 325 the difference is 225, so the first call adds 1, 10 and 100 and gives 211.
    // The next difference, 114, gives 322, and three more calls add 1 each. A zero digit adds
    // nothing: 205 adds 101. As a step takes at most one unit from each digit, it cannot pass the
    // target.
    while (difference > 0) {
        if (difference % 10 > 0) {
            shown += static_cast<float>(step);
            moved = true;
        }
        step *= 10;
        difference /= 10;
    }
    return moved;
}

}  // namespace

void LayerHero::updateUIAttri() {
    if (curHero == nullptr) return;
    const HeroParam& hero = *curHero;
    DataManager* data = DataManager::getInstance();
    showNumber(ui.powerLabel, hero.battlePower);
    showNumber(ui.speedValue, hero.speed);
    showNumber(ui.atkLabel, hero.atk);
    showNumber(ui.hpLabel, hero.hp);
    showNumber(ui.pddLabel, hero.pdd);
    showNumber(ui.mddLabel, hero.mdd);
    const bool physical = hero.atkTyp == kPhysicalAttack;
    if (ui.attrScrollView != nullptr) {
        if (auto* label = engine::ui::Helper::seekChildByName<Text>(ui.attrScrollView, "Label_gongji")) {
            label->setString(data->searchCommonTexdtById(physical ? 10221 : 10222));
        }
        load(engine::ui::Helper::seekChildByName<ImageView>(ui.attrScrollView, "Image_gongji"),
             ResourceUtils::getIconGlobalPath(physical ? "img_gongji2.png" : "img_fagong2.png"));
    }
    showNumber(ui.atkGrowValue, hero.groAtk);
    showNumber(ui.hpGrowValue, hero.groHp);
    showNumber(ui.mddGrowValue, hero.groMdd);
    showNumber(ui.pddGrowValue, hero.groPdd);
    showRate(ui.hitValue, hero.hit);
    showRate(ui.critValue, hero.criPrb);
    showRate(ui.critDamageValue, hero.criCoe);
    showRate(ui.counterValue, hero.ctrPrb);
    showRate(ui.dodgeValue, hero.miss);
    showRate(ui.critResistValue, hero.criRes);
    if (ui.nameLabel != nullptr) {
        setQualityName(ui.nameLabel, hero.getAdvName(), hero.qua);
    }
    // Both aptitude images take the same picture, chosen by apt.
    load(ui.aptitudeImage, ResourceUtils::getHeroTalentPath(hero.apt));
    load(ui.aptitudeLevelImage, ResourceUtils::getHeroTalentPath(hero.apt));
    if (const RowData* tool =
            rowOrLog(data->searchToolById(hero.templateId), "LayerHeroLook", DATA_TOOL, hero.templateId);
        tool != nullptr && ui.introLabel != nullptr) {
        ui.introLabel->setString(tool->getStringData("itemInfo"));
    }
    load(ui.titleImage, ResourceUtils::getNickNamePath(hero.resId));
    // Measures the title picture and the name, so it has to come after both are set.
    setNickNamePos();
    for (int i = 0; i < 6; ++i) {
        // With 3 stars, images 0 to 2 show and the rest are hidden, which also clears stars left
        // by a hero shown before.
        if (ui.cardStarImages[i] != nullptr) ui.cardStarImages[i]->setVisible(i < hero.stars);
    }
    // Undoes the hiding done below for an earlier hero whose kind had no picture.
    if (ui.attrTypeImage != nullptr) ui.attrTypeImage->setVisible(true);
    // An unknown job has no picture, and both images then keep what they showed before.
    if (const char* job = jobPicture(hero.jobType)) {
        load(ui.jobImage, ResourceUtils::getIconJobPath(job));
        load(ui.attrTypeImage1, ResourceUtils::getIconJobPath(job));
    }
    if (const char* kind = kindPicture(hero.tagTyp)) {
        load(ui.attrTypeImage, ResourceUtils::getIconGlobalPath(kind));
    } else if (ui.attrTypeImage != nullptr) {
        ui.attrTypeImage->setVisible(false);
    }
    load(ui.atkTypeImage, ResourceUtils::getIconGlobalPath(physical ? "img_gongji.png" : "img_fagong.png"));
    if (ui.attrScrollView != nullptr) ui.attrScrollView->jumpToTop();
}

void LayerHero::onStarsUpScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING || attrScrollBar == nullptr) return;
    const float inner = ui.attrScrollView->getInnerContainerSize().height;
    const float view = ui.attrScrollView->getContentSize().height;
    // Content that fits the view cannot scroll, and equal heights would make the division below
    // divide by zero.
    if (inner <= view) return;
    const float y = ui.attrScrollView->getInnerContainerPosition().y;
    // The inner container's y runs from view - inner at the top to 0 at the bottom. With an inner
    // height of 600 and a view of 400, y = -200 gives 0, y = -50 gives 75 and y = 0 gives 100.
    attrScrollBar->setScrollBarPercentY((1.0f - (-y) / (inner - view)) * 100.0f);
}

bool LayerHero::addAnimationAttri(HeroParam* hero) {
    if (hero == nullptr) return false;
    const HeroBaseAttriParam& base = *HeroModel::getInstance()->getBaseAttriParam();
    // An old value of 0 means there is nothing to compare with, so it does not start a count;
    // rollTowards keeps the same rule.
    auto rises = [](float value, float old) { return value > old && old != 0.0f; };
    // A rise in battlePower alone is enough to start the timer. The tick does not roll
    // battlePower, so it then finds nothing to move and ends the count at once.
    const bool due = rises(static_cast<float>(hero->hp), base.hp) || rises(static_cast<float>(hero->atk), base.atk) ||
                     rises(static_cast<float>(hero->pdd), base.pdd) || rises(static_cast<float>(hero->mdd), base.mdd) ||
                     (hero->battlePower > base.battlePower && base.battlePower != 0);
    if (due) {
        // The main scheduler, so that the count also runs while the layer is paused.
        engine::Director::getInstance()->getScheduler()->schedule(&LayerHero::onUpdateAnimationAttri, this,
                                                                  kRollInterval, false);
    }
    return due;
}

void LayerHero::onUpdateAnimationAttri(float) {
    HeroModel* store = HeroModel::getInstance();
    HeroBaseAttriParam& base = *store->getBaseAttriParam();
    // Looked up by id on each tick, as the record may be gone since the timer started. Without a
    // hero nothing moves and the count ends.
    const HeroParam* hero = store->searchHeroById(curHeroId);
    bool moved = false;
    if (hero != nullptr) {
        struct Rolled {
            // A reference into the store's kept values: each step is written back there, and the
            // next tick goes on from it.
            float& shown;
            int target;
            Text* label;
        };
        const Rolled rolled[] = {{base.hp, hero->hp, ui.hpLabel},
                                 {base.atk, hero->atk, ui.atkLabel},
                                 {base.pdd, hero->pdd, ui.pddLabel},
                                 {base.mdd, hero->mdd, ui.mddLabel}};
        for (const Rolled& value : rolled) {
            // An attribute that has arrived is skipped while the others go on, so the timer runs
            // until the slowest one is done and one tick more.
            if (!rollTowards(value.shown, static_cast<float>(value.target))) continue;
            moved = true;
            showNumber(value.label, static_cast<int>(value.shown));
        }
    }
    if (!moved) {
        // base refers to the values cleared here, so nothing reads it afterwards.
        store->clearBaseAttriParam();
        // Must name the same scheduler, method and object as the schedule call in
        // addAnimationAttri, or the timer would go on.
        engine::Director::getInstance()->getScheduler()->unschedule(&LayerHero::onUpdateAnimationAttri, this);
    }
}

void LayerHero::addHeroSpine() {
    if (curHero == nullptr || ui.figurePanel == nullptr) return;
    // The old figure is found by its name and removed first, so repeated calls do not stack
    // figures. If the new one cannot be made, the panel stays empty.
    ui.figurePanel->removeChildByName(kSpineName, true);
    SpineAnimation* figure = SpineAnimation::createFighterWithResId(curHero->resId);
    if (figure == nullptr) return;
    figure->setPosition(engine::Vec2(ui.figurePanel->getContentSize().width / 2, 28));
    figure->setAnimation(0, "wait", true);
    ui.figurePanel->addChild(figure, 1);
    figure->setName(kSpineName);
}

void LayerHero::addHeroCard() {
    if (curHero == nullptr || ui.cardPanel == nullptr) return;
    if (ui.heroCard != nullptr) {
        ui.heroCard->removeFromParent();
        // Removal may free the card, so the pointer is dropped before anything can use it again.
        ui.heroCard = nullptr;
    }
    ui.heroCard = UICardHead::create(curHero->templateId, true, false);
    if (ui.heroCard == nullptr) return;
    ui.heroCard->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = ui.cardPanel->getContentSize();
    ui.heroCard->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    ui.cardPanel->addChild(ui.heroCard);
}

void LayerHero::updateHeroParticle() {
    if (curHero == nullptr) return;
    const Particles particles = particlesOf(curHero->qua);
    play(ui.particleFront, particles.front);
    play(ui.particleBack, particles.back);
}

void LayerHero::setNickNamePos() {
    if (ui.titleImage == nullptr || ui.nameLabel == nullptr) return;
    engine::Node* row = ui.titleImage->getParent();
    engine::Node* dot = row != nullptr ? row->getChildByName("Image_dian") : nullptr;
    if (dot == nullptr) return;
    const float a = ui.titleImage->getContentSize().width;
    const float b = dot->getContentSize().width;
    const float c = ui.nameLabel->getContentSize().width;
    // Centres title, dot and name as one group. In a row 400 wide with widths 100, 20 and 120, the
    // margin is 80, so the title goes to 130, the dot to 180 and the name to 190.
    const float titleX = (row->getContentSize().width - (a + b + c)) / 2 + a / 2;
    const float dotX = titleX + a / 2;
    ui.titleImage->setPositionX(titleX);
    dot->setPositionX(dotX);
    ui.nameLabel->setPositionX(dotX + b / 2);
}

void LayerHero::showEnterAnimation() {
    const std::pair<engine::ui::Layout*, engine::Vec2> panels[] = {{ui.cardPanel, ui.cardPanelPos},
                                                                   {ui.attrPanel, ui.attrPanelPos},
                                                                   {ui.advPanel, ui.advPanelPos},
                                                                   {ui.starUpPanel, ui.starUpPanelPos}};
    // The order decides: the first visible panel slides in and the loop returns, so the others
    // stay where they are.
    for (const auto& [panel, home] : panels) {
        if (panel == nullptr || !panel->isVisible()) continue;
        // An earlier slide still running would go on moving the panel against the new one.
        panel->stopAllActions();
        // Starts from the stored home position and not from the current one, so a slide cut short
        // does not shift the panel for good. EaseBackOut runs slightly past home before settling
        // on it.
        panel->setPosition(home + engine::Vec2(kSlideDistance, 0));
        panel->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, home)));
        return;
    }
}

void LayerHero::showBtnEnterAnimation() {
    for (engine::Node* frame :
         {ui.weaponFrame, ui.bodyFrame, ui.headFrame, ui.earringFrame, ui.warbookFrame, ui.warhorseFrame}) {
        if (frame != nullptr) ActionCreator::runCommBtnAction(frame, nullptr);
    }
}
