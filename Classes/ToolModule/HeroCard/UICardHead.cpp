#include "ToolModule/HeroCard/UICardHead.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/ClippingNode.h"
#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

const engine::Color3B kNameStroke(130, 43, 43);

std::string jobPicture(int jobType) {
    switch (jobType) {
        case 1: return "img_shuxing0_fang.png";
        case 2: return "img_shuxing0_gong.png";
        case 3: return "img_shuxing0_fu.png";
        case 4: return "img_shuxing0_xian.png";
        default: return "";
    }
}

}  // namespace

UICardHead* UICardHead::create(int heroId, bool ownedView, bool baseName) {
    UICardHead* card = engine::createInitialisedWith(new UICardHead(), [](UICardHead& head) { return head.init(); });
    if (card != nullptr) card->initUi(heroId, ownedView, baseName);
    return card;
}

bool UICardHead::initUi(int heroId, bool ownedView, bool baseName) {
    mHeroId = heroId;
    mOwnedView = ownedView;
    mBaseName = baseName;
    mRoot = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (mRoot == nullptr) return true;
    setContentSize(mRoot->getContentSize());
    addChild(mRoot);
    bindWidgets(mRoot, {
        {"Image_6", &mScaleImg},
        {"img_back", &mBack},
        {"Lab_RoleName", &mName, useUiFont},
        {"Img_Star1", &mStars[0]},
        {"Img_Star2", &mStars[1]},
        {"Img_Star3", &mStars[2]},
        {"Img_Star4", &mStars[3]},
        {"Img_Star5", &mStars[4]},
        {"Img_Star6", &mStars[5]},
        {"Img_Type", &mJob, [](engine::ui::ImageView* job) { job->setScale(1.0f); }},
    });
    updataUi();
    return true;
}

void UICardHead::updataUi() {
    showPicture();
    showName();
    showStars();
    showJob();
}

void UICardHead::showPicture() {
    const RowData* item = DataManager::getInstance()->searchToolById(mHeroId);
    if (item == nullptr || mScaleImg == nullptr) return;
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::create(kClipMask));
    clip->setInverted(false);
    clip->setAlphaThreshold(0.0f);
    if (mBack != nullptr) clip->setPosition(mBack->getPosition());
    mScaleImg->addChild(clip, 1);
    engine::Sprite* picture = engine::Sprite::create(ResourceUtils::getHeroCompleteCardPath(item->getIntData("resId")));
    if (picture == nullptr) return;
    if (const RowData* point = DataManager::getInstance()->searchCardAcPointById(mHeroId)) {
        std::vector<float> anchor;
        StringFormat::parseCsvFloatVec(point->getStringData("point"), anchor);
        if (anchor.size() >= 2) picture->setAnchorPoint(engine::Vec2(anchor[0], anchor[1]));
    }
    picture->setPosition(engine::Vec2(0, -120));
    clip->addChild(picture);
}

void UICardHead::showName() {
    if (mName == nullptr) return;
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    if (hero != nullptr && !mBaseName) {
        mName->setString(hero->getAdvName());
    } else if (const RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId)) {
        mName->setString(character->getStringData("name"));
    }
    setTextAddStroke(mName, kNameStroke, 2.0f);
}

void UICardHead::showStars() {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    const RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId);
    int count = 0;
    if (mOwnedView && hero != nullptr) {
        count = hero->stars;
    } else if (character != nullptr) {
        count = character->getIntData("stars");
    }
    for (size_t i = 0; i < mStars.size(); ++i) {
        if (mStars[i] != nullptr) mStars[i]->setVisible(static_cast<int>(i) < count);
    }
}

void UICardHead::showJob() {
    if (mJob == nullptr) return;
    mJob->setVisible(true);
    const RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId);
    if (character == nullptr) return;
    const std::string picture = jobPicture(character->getIntData("jobType"));
    if (!picture.empty()) mJob->loadTexture(ResourceUtils::getIconJobPath(picture));
}

engine::ui::ImageView* UICardHead::getStarImgByStarLevel(int n) const {
    return n >= 1 && n <= static_cast<int>(mStars.size()) ? mStars[n - 1] : nullptr;
}
