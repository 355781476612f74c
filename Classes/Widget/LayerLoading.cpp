/*
 * Builds a loading screen from a layout file and fills it with random content. The constructor
 * collects the usable background paths first, because init picks one of them as soon as the layout
 * is read. init then looks up the tip label and the loading sign, which setTips and
 * doLoadingAction use afterwards; each of the two returns without drawing when its widget was not
 * found. Background and tip come from the same lrand48 sequence, seeded while the background is
 * picked.
 */
#include "Widget/LayerLoading.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/LayoutFile.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/DeviceClock.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

LayerLoading::LayerLoading() { calculateBgImagePath(); }

LayerLoading* LayerLoading::create() { return engine::createInitialised(new LayerLoading()); }

void LayerLoading::calculateBgImagePath() {
    mBgImagePaths.clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A submission build shows its one picture, or the layout's own background.
    if (SoundUtils::getInstance()->isSubmissionBuild()) {
        if (files->isFileExist(kSubmissionBackground)) mBgImagePaths.push_back(kSubmissionBackground);
        return;
    }
    // The count stops at the first number without a file: with pictures 1, 2 and 4 present, only 1
    // and 2 are collected. Numbers added later must therefore leave no gap.
    for (int n = 1;; ++n) {
        const std::string path = "Image/Bg/img_bg" + std::to_string(n) + "_loading" + ".jpg";
        if (!files->isFileExist(path)) break;
        mBgImagePaths.push_back(path);
    }
}

bool LayerLoading::init() {
    if (!Layer::init()) return false;
    mRoot = layoutfile::readPanel("LayerLoading", kLayoutFile);
    // A layout that cannot be read does not fail init: the layer still comes up and still blocks
    // touches, without picture, tip or sign.
    if (mRoot) {
        setBgImage();
        addChild(mRoot);
        layoutfile::fitToScreen(mRoot);
        if (engine::Node* tips = engine::ui::Helper::seekChildByName(mRoot, "Img_tips")) {
            mTipText = engine::ui::Helper::seekChildByName<engine::ui::Text>(tips, "Lab_tips");
        }
        if (mTipText) mTipText->setFontName(SystemUtils::getFontFileName());
        mLoadingSign = engine::ui::Helper::seekChildByName(mRoot, "Img_loading");
    }
    setTips();
    doLoadingAction();

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and only a claimed touch is swallowed; with false it would
    // go on to whatever lies below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->claimsAt = [](const engine::Vec2&) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void LayerLoading::onExit() {
    // The loader is fetched through existingInstance and checked for null, so leaving the layer
    // works when there is no loader.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UILoading");
    Layer::onExit();
}

void LayerLoading::setBgImage() {
    // An empty list must stop here, since the modulo below would divide by zero. The layout then
    // keeps its own background.
    if (!mRoot || mBgImagePaths.empty()) return;
    srand48(static_cast<long>(engine::DeviceClock::nowSeconds()));
    const size_t index = static_cast<size_t>(lrand48()) % mBgImagePaths.size();
    mRoot->setBackGroundImage(mBgImagePaths[index], engine::ui::Widget::TextureResType::LOCAL);
}

void LayerLoading::setTips() {
    // lrand48 draws from [0, 2^31): each id 1 to 20 has the same chance.
    const double f = static_cast<double>(lrand48()) / 2147483648.0 * kTipCount;
    // A draw of 0 gives ceil(0) = 0, which max lifts to id 1. A draw of 1073741824 gives f = 10
    // and id 10, and the largest draw gives just under 20 and id 20.
    const int id = std::max(1, static_cast<int>(std::ceil(f)));
    if (!mTipText) return;
    RowData* row =
        rowOrLog(DataManager::getInstance()->searchLoadingTipsById(id), "LayerLoading", DATA_LOADING_TIPS, id);
    // A missing row still sets the label, to an empty text, so the layout's placeholder does not
    // stay on screen.
    setTextOutlined(mTipText, row ? row->getStringData("info") : std::string(), engine::Color3B(124, 0, 0), 3.0f);
}

void LayerLoading::doLoadingAction() {
    if (!mLoadingSign) return;
    // One blink takes 0.6 seconds: 0.2 fading in, 0.2 fully visible and 0.2 fading out, after
    // which the next fade-in starts at once.
    mLoadingSign->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(0.2f), engine::DelayTime::create(0.2f), engine::FadeOut::create(0.2f)})));
}
