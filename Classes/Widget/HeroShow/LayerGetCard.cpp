#include "Widget/HeroShow/LayerGetCard.h"

#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/ArmatureEnd.h"
#include "Widget/GuideHook.h"
#include "Widget/HeroShow/LayerHeroRelation.h"
#include "Widget/LayoutFile.h"
#include "Widget/SimpleRichText.h"
#include "Widget/SpineAnimation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kConvertedText = 20001;
constexpr int kFragmentsText = 20002;
constexpr float kCardScale = 0.75f;
constexpr float kAsideSeconds = 0.3f;
constexpr float kAsideScale = 1.15f;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kGlowWideFrame = 2436.0f;
const engine::Color3B kSkillTextColour(255, 234, 248);

// An editor armature registered from its export file, playing one movement, centred in
// `parent`.
engine::Armature* playArmature(const std::string& file, const std::string& name, const std::string& movement,
                               engine::Node* parent) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(name);
    armature->getAnimation()->play(movement);
    const engine::Size size = parent->getContentSize();
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    parent->addChild(armature);
    return armature;
}

}  // namespace

LayerGetCard* LayerGetCard::create(int heroId, bool isConverted, int fragmentCount, Callback onClosed) {
    return engine::createInitialisedWith(new LayerGetCard(), [&](LayerGetCard& card) {
        return card.ModalLayer::init() && card.initUi(heroId, isConverted, fragmentCount, std::move(onClosed));
    });
}

bool LayerGetCard::initUi(int heroId, bool isConverted, int fragmentCount, Callback onClosed) {
    mOnClosed = std::move(onClosed);
    mHeroId = heroId;
    mIsConverted = isConverted;
    mFragmentCount = fragmentCount;
    // Without its layout there would be no continue mask and the layer would block the screen.
    if (!bindLayout()) return false;
    showResultShowCardsItem();
    showCard();
    return true;
}

bool LayerGetCard::bindLayout() {
    mRoot = layoutfile::read("LayerGetCard", kLayoutFile);
    if (mRoot == nullptr) return false;
    layoutfile::fitToScreen(mRoot);
    if (auto* root = dynamic_cast<engine::ui::Layout*>(mRoot)) root->setBackGroundImage(kBackground);
    addChild(mRoot);

    bindChildWidgets(mRoot, {{"Panel_zhanshi", &mShowPanel}});
    if (mShowPanel == nullptr) return false;
    const auto hide = [](engine::ui::Layout* panel) { panel->setVisible(false); };
    bindChildWidgets(
        mShowPanel,
        {
            {"Panel_tishi", &mTitlePanel, hide},
            {"Panel_tishi_wenzi", &mTitleTextPanel, hide},
            {"Lab_zhuanhua", &mConversion, useUiFont},
            {"Pnl_hero", &mCardPanel, [this](engine::ui::Layout* panel) { mCardHomePos = panel->getPosition(); }},
            {"hero_ani", &mHeroPanel, [this](engine::ui::Layout* panel) { mHeroAniHomePos = panel->getPosition(); }},
        });
    mShowPanel->setVisible(false);
    bindWidgets(mShowPanel,
                {
                    {"mask", &mMask, nullptr, [this](engine::Ref*, WidgetTouch::TouchType phase) { onTap(phase); }},
                    {"Lab_jieshao1", &mIntroText, useUiFont},
                    {"img_pro", &mIntroImage},
                    {"img_skill_2", &mSkillPanel},
                });
    for (engine::ui::Widget* widget :
         {static_cast<engine::ui::Widget*>(mIntroText), static_cast<engine::ui::Widget*>(mIntroImage),
          static_cast<engine::ui::Widget*>(mSkillPanel)}) {
        if (widget == nullptr) continue;
        mIntroWidgets.push_back(widget);
        mIntroHomePos.push_back(widget->getPosition());
    }
    return true;
}

void LayerGetCard::showResultShowCardsItem() {
    if (mCardPanel == nullptr) return;
    mCardPanel->setPosition(mCardHomePos);
    mCardHead = UICardHead::create(mHeroId, false, mIsConverted);
    if (mCardHead == nullptr) return;
    if (!mIsConverted) {
        mCardHead->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(0.5f, engine::Vec2(0, 3)),
            engine::MoveBy::create(1.0f, engine::Vec2(0, -6)),
            engine::MoveBy::create(0.5f, engine::Vec2(0, 3)),
        })));
    }
    mCardHead->setScale(kCardScale);
    mCardPanel->addChild(mCardHead, 1, "UICardHead");
}

void LayerGetCard::showCard() {
    if (mShowPanel == nullptr) return;
    mShowPanel->setVisible(true);
    if (mMask != nullptr) mMask->setVisible(false);
    for (engine::ui::Widget* widget : mIntroWidgets) widget->setVisible(false);
    if (mIsConverted) {
        finishIntroduction();
        if (mConversion == nullptr) return;
        DataManager* data = DataManager::getInstance();
        mConversion->setVisible(true);
        setTextOutlined(mConversion,
                        data->searchCommonTexdtById(kConvertedText) + StringFormat::intToStr(mFragmentCount) +
                            data->searchCommonTexdtById(kFragmentsText),
                        engine::Color3B(0, 0, 0), 2.0f);
        return;
    }
    if (mConversion != nullptr) mConversion->setVisible(false);
    if (mTitlePanel != nullptr) mTitlePanel->setVisible(true);
    if (mTitleTextPanel != nullptr) mTitleTextPanel->setVisible(true);
    presentNewHero();
}

void LayerGetCard::presentNewHero() {
    if (mCardHead != nullptr && mCardHead->getScaleImg() != nullptr) {
        engine::ui::ImageView* picture = mCardHead->getScaleImg();
        picture->setScale(0.1f);
        picture->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.25f), engine::ScaleTo::create(0.1f, 1.0f)}));
    }
    if (mTitlePanel == nullptr || mTitleTextPanel == nullptr) return;
    engine::Armature* title =
        playArmature("Image/Ani_HuoDeXinKa/Ani_HuoDeXinKa.ExportJson", "Ani_HuoDeXinKa", "Ani_HuoDeXinKa", mTitlePanel);
    engine::Armature* titleText = playArmature("Image/Ani_HuoDeXinKa_WenZi/Ani_HuoDeXinKa_WenZi.ExportJson",
                                               "Ani_HuoDeXinKa_WenZi", "Ani_HuoDeXinKa", mTitleTextPanel);
    whenMovementEnds(titleText, [this](engine::Armature* ended) {
        ended->removeFromParent();
        mTitleTextPanel->setVisible(false);
    });
    whenMovementEnds(title, [this](engine::Armature* ended) {
        ended->removeFromParent();
        mTitlePanel->setVisible(false);
        showDecoration();
    });
}

void LayerGetCard::showDecoration() {
    if (mCardHead == nullptr) return;
    engine::Armature* decoration = playArmature("Image/Anikapaizhuangshi/Anikapaizhuangshi.ExportJson",
                                                "Anikapaizhuangshi", "Animation5", mCardHead);
    const engine::Size card = mCardHead->getContentSize();
    decoration->setPosition(engine::Vec2(card.width / 2 - 8, card.height / 2 + 12));
    whenMovementEnds(decoration, [this](engine::Armature* ended) {
        ended->removeFromParent();
        moveCardAside();
    });
}

void LayerGetCard::moveCardAside() {
    showHeroIntroduction();
    if (mCardPanel == nullptr) return;
    mCardPanel->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveTo::create(kAsideSeconds, engine::Vec2(160, mCardHomePos.y - 30)),
                               engine::ScaleTo::create(kAsideSeconds, kAsideScale)}),
        engine::CallFunc::create([this] {
            showHeroHeadRunAction();
            showHeroAni();
        }),
    }));
}

void LayerGetCard::showHeroIntroduction() {
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    for (size_t i = 0; i < mIntroWidgets.size(); ++i) {
        engine::ui::Widget* widget = mIntroWidgets[i];
        widget->setVisible(true);
        widget->setPosition(engine::Vec2(windowWidth + widget->getContentSize().width, mIntroHomePos[i].y));
    }
    DataManager* data = DataManager::getInstance();
    if (const RowData* tool = rowOrLog(data->searchToolById(mHeroId), "LayerGetCard", DATA_TOOL, mHeroId);
        tool != nullptr && mIntroText != nullptr) {
        mIntroText->setString(tool->getStringData("itemInfo"));
    }
    if (const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId)) {
        if (auto* aptitude = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(mShowPanel, "Img_zizhiLv")) {
            aptitude->loadTexture(ResourceUtils::getHeroTalentPath(hero->apt));
        }
    }
    const RowData* character = rowOrLog(data->searchCharacterById(mHeroId), "LayerGetCard", DATA_CHARACTER, mHeroId);
    const RowData* skill = character != nullptr ? data->searchSkillById(character->getIntData("a_sklID")) : nullptr;
    if (skill != nullptr) {
        setShowHeroSkillInfo(skill, mSkillPanel);
    } else if (mSkillPanel != nullptr) {
        mSkillPanel->setVisible(false);
    }
}

void LayerGetCard::setShowHeroSkillInfo(const RowData* skill, engine::ui::ImageView* panel) {
    if (panel == nullptr) return;
    panel->setVisible(true);
    if (auto* icon = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(panel, "img_skill")) {
        icon->loadTexture(ResourceUtils::getSmallIconPath(skill->getIntData("resId")));
    }
    auto* name = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(panel, "img_skillname");
    if (name == nullptr) return;
    name->removeChildByName("SkillName");
    SimpleRichText* text = SimpleRichText::create();
    text->ignoreContentAdaptWithSize(false);
    text->setAnchorPoint(engine::Vec2(0, 1));
    const engine::Size size = name->getContentSize();
    text->setContentSize(size);
    text->setPosition(engine::Vec2(-70, size.height + 70));
    text->setString(skill->getStringData("capTxt"), 22, kSkillTextColour);
    name->addChild(text, 0, "SkillName");
}

void LayerGetCard::showHeroHeadRunAction() {
    if (mCardPanel == nullptr) return;
    mCardPanel->runAction(engine::CallFunc::create([this] {
        for (size_t i = 0; i < mIntroWidgets.size(); ++i) {
            std::vector<engine::FiniteTimeAction*> steps = {
                engine::DelayTime::create(kSlideDelay * static_cast<float>(i)),
                engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, mIntroHomePos[i])),
            };
            if (i + 1 == mIntroWidgets.size())
                steps.push_back(engine::CallFunc::create([this] { finishIntroduction(); }));
            mIntroWidgets[i]->runAction(engine::Sequence::create(steps));
        }
    }));
}

// The continue mask appears only once the last introduction widget has arrived, so the
// show cannot be skipped.
void LayerGetCard::finishIntroduction() {
    if (mMask == nullptr) return;
    mMask->setVisible(true);
    ActionCreator::runCommContinueAction(engine::ui::Helper::seekChildByName(mMask, "Img_jixu"));
    GuideHook::startGuide(kGuideInterface);
}

void LayerGetCard::showHeroAni() {
    if (mHeroPanel == nullptr) return;
    // The x of the start is the home position's y, as the show has always placed it.
    mHeroPanel->setPosition(engine::Vec2(mHeroAniHomePos.y, engine::Director::getInstance()->getVisibleSize().height));
    mFighter = SpineAnimation::createFighterWithResId(mHeroId);
    if (mFighter == nullptr) return;
    mFighter->setPosition(engine::Vec2(mHeroPanel->getCustomSize().width / 2, 0));
    mHeroPanel->addChild(mFighter);
    engine::spine::TrackEntry* jump = mFighter->setAnimation(0, "jump1", false);
    mFighter->setTimeScale(kJumpTimeScale);
    if (jump != nullptr) mFighter->setTrackCompleteListener(jump, [this](int, int) { onJumpedIn(); });
}

void LayerGetCard::onJumpedIn() {
    const float distance = mHeroPanel->getPosition().distance(mHeroAniHomePos);
    mHeroPanel->runAction(engine::Sequence::create({
        engine::JumpTo::create(distance / kJumpSpeed, mHeroAniHomePos, distance / 1000.0f * 250.0f, 1),
        engine::CallFunc::create([this] {
            engine::spine::TrackEntry* land = mFighter->setAnimation(0, "jump2", false);
            if (land != nullptr) mFighter->setTrackCompleteListener(land, [this](int, int) { onLanded(); });
        }),
    }));
}

void LayerGetCard::onLanded() {
    if (engine::Sprite* shadow = engine::Sprite::create(kShadow)) {
        shadow->setPosition(engine::Vec2(0, 0));
        mFighter->addChild(shadow);
    }
    mFighter->setTimeScale(1.0f);
    mFighter->addAnimation(0, "wait", false, 0);
    mFighter->addAnimation(0, "victory", false, 0);
    mFighter->addAnimation(0, "wait", true, 0);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/Ani_KaPaiHuoQu_G/Ani_KaPaiHuoQu_G.ExportJson");
    engine::Armature* glow = engine::Armature::create("Ani_KaPaiHuoQu_G");
    glow->getAnimation()->playWithIndex(0, -1, 1);
    const engine::Size size = getContentSize();
    const bool wideFrame = engine::Director::getInstance()->getView()->getFrameSize().width == kGlowWideFrame;
    glow->setPosition(engine::Vec2(size.width / 2 - (wideFrame ? 0.0f : 13.0f), size.height / 2 - 55));
    mShowPanel->addChild(glow, 0);
}

bool LayerGetCard::checkFatedHeroId() const {
    HeroModel* heroes = HeroModel::getInstance();
    if (heroes->searchHeroByTemplateId(mHeroId) == nullptr) return false;
    HeroRelationModel* relations = HeroRelationModel::getInstance();
    std::vector<fateHeroOrder> partners;
    relations->getFatedHeroId(mHeroId, partners);
    for (const fateHeroOrder& partner : partners) {
        if (heroes->searchHeroByTemplateId(partner.id) == nullptr) continue;
        std::vector<int> ids;
        relations->getFatedIdList(ids);
        for (const int id : ids) {
            if (DataManager::getInstance()->searchHeroRelationById(id) != nullptr) return true;
        }
        return false;
    }
    return false;
}

void LayerGetCard::onTap(engine::ui::Widget::TouchEventType phase) {
    if (phase == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    // A second tap before the removal on the next frame must not end the show twice.
    if (phase != engine::ui::Widget::TouchEventType::ENDED || mClosed) return;
    mClosed = true;
    LayerHeroRelation* relation =
        !mIsConverted && checkFatedHeroId() ? LayerHeroRelation::create(mHeroId, false, mOnClosed) : nullptr;
    if (relation != nullptr) {
        engine::Director::getInstance()->getRunningScene()->addChild(relation, kRelationZOrder);
    } else if (mOnClosed) {
        mOnClosed();
    }
    dispose();
}

void LayerGetCard::onExit() {
    ModalLayer::onExit();
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource(kLayoutGroup);
}
