/*
 * Builds the row of fate slots on the hero screen and decides what a tap on it opens. updateFateUI
 * redraws the row for curHero: a main hero's icons come from its own fateList, another hero's from
 * HeroRelationModel, sorted with active fates first. A tap leads through onBtnFateClicked to a
 * scheduled switchFate or switchHeroFate, which pushes the next scene. The relation model is a
 * shared singleton, so initFatedData has to run for the right template before its lists are read.
 * isFateActivatedAt does the same for the pop-up test that LayerHeroAdvance also uses.
 */
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroRelation/HeroRelationModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace {

constexpr int kMainHeroSlots = 5;
constexpr int kHeroSlots = 6;
constexpr int kSlotGap = 2;
constexpr float kSlotScale = 0.8f;
constexpr int kQuenchFateRow = 30;
constexpr const char* kEmptySlotIcon = "Image/Icon/global/btn_yuanfen_1_1.png";
constexpr const char* kMainFateTitle = "Image/UIArray/Image/img_zhujueyuanfen.png";
constexpr const char* kHeroFateTitle = "Image/UIArray/Image/img_yingxiongyuanfen.png";
constexpr const char* kSwitchFateKey = "LayerHero::switchFate";
constexpr const char* kSwitchHeroFateKey = "LayerHero::switchHeroFate";

// A hero whose quench row turns the sixth fate off has five slots.
int heroSlotCount(int templateId) {
    // Template 1203 reads row 120330. A missing row counts as the sixth fate being on, so the
    // answer is then six.
    const RowData* quench = DataManager::getInstance()->searchEquipmentQuenchById(templateId * 100 + kQuenchFateRow);
    return quench != nullptr && quench->getIntData("fate") == 0 ? kMainHeroSlots : kHeroSlots;
}

std::string fateSlotIcon(const fateAttri& fate) {
    // Id 0 means the attribute has no fate icon. For 10001 an active fate takes the ResourceUtils
    // path and an inactive one takes Image/Icon/Fate/10001_1.png.
    const int icon = LayerHero::getHeroFateIconId(fate.attriKey);
    if (icon == 0) return "";
    if (fate.isActive) return ResourceUtils::getFateIconPath(icon);
    return "Image/Icon/Fate/" + std::to_string(icon) + "_1.png";
}

}  // namespace

// The flat attribute and its "Coe" form share one icon. Callers must handle 0, the answer for any
// other name.
int LayerHero::getHeroFateIconId(const std::string& attributeName) {
    if (attributeName == "hp" || attributeName == "hpCoe") return 10004;
    if (attributeName == "atk" || attributeName == "atkCoe") return 10001;
    if (attributeName == "pdd" || attributeName == "pddCoe") return 10002;
    if (attributeName == "mdd" || attributeName == "mddCoe") return 10003;
    return 0;
}

// Active fates come first, then lower fateHero; equal entries keep their order. Inactive 3, active
// 9, active 2 becomes 2, 9, 3.
void LayerHero::sortFates(std::vector<fateAttri>& fates) {
    std::stable_sort(fates.begin(), fates.end(), [](const fateAttri& a, const fateAttri& b) {
        if (a.isActive != b.isActive) return a.isActive;
        return a.fateHero < b.fateHero;
    });
}

void LayerHero::updateFateUI() {
    if (ui.mainFatePanel == nullptr) return;
    ui.mainFatePanel->removeAllChildren();
    const bool main = curHero != nullptr && curHero->isMainHero();
    // With no current hero the bars are still set, to the non-main state, and the panel stays
    // empty because its children are already gone.
    if (ui.mainHeroBtnBar != nullptr) ui.mainHeroBtnBar->setVisible(main);
    if (ui.heroBtnBar != nullptr) ui.heroBtnBar->setVisible(!main);
    if (curHero == nullptr) return;
    if (ui.mainFateImage != nullptr) ui.mainFateImage->loadTexture(main ? kMainFateTitle : kHeroFateTitle);

    std::vector<std::string> icons;
    int count = kMainHeroSlots;
    if (main) {
        // fateList holds icon ids here. Slots past its end get the empty picture, and entries past
        // the fifth are not shown.
        for (int i = 0; i < kMainHeroSlots; ++i)
            icons.push_back(i < static_cast<int>(curHero->fateList.size())
                                ? ResourceUtils::getFateIconPath(curHero->fateList[i])
                                : kEmptySlotIcon);
    } else {
        count = heroSlotCount(curHero->templateId);
        HeroRelationModel* relations = HeroRelationModel::getInstance();
        // getRelationAttriList takes no hero, so it depends on this call having selected the
        // template.
        relations->initFatedData(curHero->templateId);
        std::vector<fateAttri> fates;
        relations->getRelationAttriList(fates);
        sortFates(fates);
        for (const fateAttri& fate : fates) icons.push_back(fateSlotIcon(fate));
    }

    const engine::Size panel = ui.mainFatePanel->getContentSize();
    // The slot count bounds the loop, not the number of icons: surplus fates are dropped, and
    // slots without an icon are still drawn and can be tapped.
    for (int i = 0; i < count; ++i) {
        UIToolHeader* slot = UIToolHeader::createEx(
            "Image/Icon/global/btn_yuanfen_1_2.png", "Image/Icon/global/btn_yuanfen_1_1.png",
            "Image/Icon/global/btn_yuanfen_2_1.png", "Image/Icon/global/btn_yuanfen_2_2.png", "");
        if (slot == nullptr) continue;
        slot->setTouchEnabled(true);
        slot->setScale(kSlotScale);
        slot->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        if (i < static_cast<int>(icons.size()) && !icons[i].empty()) slot->setMainIcon(icons[i]);
        // Measured after setScale, so the scaled width goes into the centring below.
        const int width = static_cast<int>(slot->getBoundingBox().size.width);
        // Centres the whole row. With a panel 600 wide and six slots of 80, left is (600 - 480 -
        // 10) / 2 = 55, and slot 1 starts at 82 + 55 = 137. The anchor at the left edge makes x
        // the slot's left side.
        const int left = static_cast<int>((panel.width - count * width - (count - 1) * kSlotGap) / 2);
        slot->setPosition(engine::Vec2(static_cast<float>(i * (width + kSlotGap) + left),
                                       static_cast<float>(static_cast<int>(panel.height / 2))));
        slot->addTouchEventListener([this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnFateClicked(sender, type, i);
        });
        ui.mainFatePanel->addChild(slot);
    }
}

// Every slot does the same thing: the index is ignored, and the choice depends on whether the
// shown hero is the main one. The scene change is scheduled instead of being made inside the touch
// callback.
void LayerHero::onBtnFateClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    const HeroParam* main = HeroModel::getInstance()->getMainHero();
    if (main != nullptr && main->id == curHeroId) {
        if (GuideManager::getInstance()->isFunctionOpen(FUNC_HERO_FATE, true))
            schedule([this](float) { switchFate(); }, 0.0f, 0, 0.0f, kSwitchFateKey);
    } else {
        schedule([this](float) { switchHeroFate(); }, 0.0f, 0, 0.0f, kSwitchHeroFateKey);
    }
}

void LayerHero::switchFate() {
    unschedule(kSwitchFateKey);
    routes::heroFateScene.push();
}

// The hero is looked up again: the store may have changed since the touch.
void LayerHero::switchHeroFate() {
    unschedule(kSwitchHeroFateKey);
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(curHeroId);
    if (hero == nullptr) return;
    routes::heroRelationScene.push(hero->templateId, true, [this](int heroId) { showHeroList(heroId); });
}

// True when the store holds at least one fated partner and the hero's advance level equals one of
// the limits, whose id field carries a level here. With limits 3 and 6, level 3 passes and level 4
// does not, so the answer marks the moment a level is reached. An empty list on either side gives
// false. The call also leaves the shared relation model set to this hero's template.
bool LayerHero::isFateActivatedAt(const HeroParam& hero) {
    HeroRelationModel* relations = HeroRelationModel::getInstance();
    relations->initFatedData(hero.templateId);
    std::vector<fateHeroOrder> limits;
    relations->getRelationActLimit(limits);
    std::vector<fateHeroOrder> partners;
    relations->getFatedHeroId(hero.templateId, partners);
    const HeroModel* store = HeroModel::getInstance();
    const bool ownsPartner = std::any_of(partners.begin(), partners.end(), [store](const fateHeroOrder& partner) {
        return store->searchHeroByTemplateId(partner.id) != nullptr;
    });
    if (!ownsPartner) return false;
    return std::any_of(limits.begin(), limits.end(),
                       [&hero](const fateHeroOrder& limit) { return limit.id == hero.advLvl; });
}

void LayerHero::checkHeroFate() {
    if (curHero == nullptr || !isFateActivatedAt(*curHero)) return;
    if (LayerHeroRelation* popup = LayerHeroRelation::create(curHero->templateId, true, nullptr)) addChild(popup);
}
