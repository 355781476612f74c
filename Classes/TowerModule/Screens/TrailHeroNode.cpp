/*
 * Fills a hero cell from a layout file and reports taps by hero id. The hero's data is read once
 * during init and only the id is kept, so later changes to the hero do not show here. The owner
 * must be supplied through setLogicParent before taps can reach it.
 */
#include "TowerModule/Screens/TrailHeroNode.h"

#include "HeroModule/HeroParam.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTrailHero.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

const engine::Color3B kLabelStroke(130, 43, 43);

}  // namespace

TrailHeroNode* TrailHeroNode::create(HeroParam* hero) {
    if (hero == nullptr) return nullptr;
    return engine::createInitialised(new TrailHeroNode(), hero);
}

bool TrailHeroNode::init(HeroParam* hero) {
    if (!Layout::init()) return false;
    m_nHeroId = hero->id;
    initUI(*hero);
    return true;
}

void TrailHeroNode::initUI(const HeroParam& hero) {
    engine::ui::Layout* root = ScreenFrame("trial hero picker", kLayoutFile).unfitted().addTo(this);
    // Without the layout the cell stays empty and m_pHpBar null, yet init still succeeds.
    if (root == nullptr) return;
    engine::ui::Button* button = nullptr;
    engine::ui::ImageView* type = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* power = nullptr;
    engine::ui::ImageView* placeholder = nullptr;
    bindWidgets(root, {
                          {"Btn_Hero", &button, nullptr,
                           [this](engine::Ref* sender, TouchType touch) { onBtnClicked(sender, touch); }},
                          {"Img_Type", &type},
                          {"Lab_Name", &name, useUiFont},
                          {"Lab_Fc", &power, useUiFont},
                          {"Img_Hero", &placeholder},
                          {"ProgressBar_12", &m_pHpBar},
                      });
    // Other values of tagTyp keep the picture that the layout came with.
    if (type != nullptr && hero.tagTyp == 1) type->loadTexture("Image/Icon/global/img_shuxing11_li.png");
    if (type != nullptr && hero.tagTyp == 2) type->loadTexture("Image/Icon/global/img_shuxing33_zhi.png");
    setTextOutlined(name, hero.getName(), kLabelStroke, 2);
    setTextOutlined(power, std::to_string(hero.battlePower), kLabelStroke, 2);
    // The placeholder lends the icon its position and parent, so it is removed only afterwards,
    // and also when no icon could be made.
    if (placeholder != nullptr && placeholder->getParent() != nullptr) {
        if (UIToolHeader* icon = UIToolHeader::create(hero.templateId)) {
            icon->setLvl(hero.level);
            icon->setStarsNum(hero.stars, EnumStarContain::INSIDE_BOTTOM);
            icon->setPosition(placeholder->getPosition());
            placeholder->getParent()->addChild(icon);
        }
        placeholder->removeFromParent();
    }
    // A maximum of zero would divide by zero, so the bar then keeps the layout's fill. 50 of 200
    // hit points give 25 percent.
    if (m_pHpBar != nullptr && hero.hp > 0) {
        m_pHpBar->setPercent(static_cast<float>(hero.curHp) / static_cast<float>(hero.hp) * 100.0f);
    }
}

void TrailHeroNode::onBtnClicked(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (type == TouchType::ENDED) {
        // With no owner set, or one of another type, the cast gives null and the tap has no effect
        // beyond its sound.
        if (auto* picker = dynamic_cast<LayerTrailHero*>(m_pLogicParent)) picker->onSelectHero(m_nHeroId);
    }
}
