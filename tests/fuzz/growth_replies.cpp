// The hero growth replies on outside data. The input is text in sections split by lines
// "%%": a hero list (with or without a main hero), then the texts of a 10018, 18001 and
// 18002 reply, each fed twice, then of a 13002 to 13006 reply, fed twice to a lone fate
// controller and then to the fate screen (its layout and pictures written with the real
// writers), which stays open from input to input.
// Whatever comes, the main hero's skills change only by an accepted 10018, the reset
// preview holds what its last accepted reply listed, a second fate list adds no record,
// and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Artifact/ArtifactModel.h"
#include "FuzzPictures.h"
#include "FuzzReply.h"
#include "FuzzScreen.h"
#include "FuzzTables.h"
#include "FuzzSections.h"
#include "GuideModule/GuideManager.h"
#include "HeroFate/FateModel.h"
#include "HeroFate/HeroFateController.h"
#include "HeroFate/Screens/LayerHeroFate.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/HeroResetModel.h"
#include "MainModule/MainModel.h"
#include "Talent/TalentController.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

namespace {

// The pictures the screen shows.
const char* const kPictures[] = {
    "Image/Bg/img_bg_quanping.jpg",
    "Image/Icon/Small/-1.png",
    "Image/Icon/global/bg_tongyong.png",
    "Image/Icon/global/btn_kuang_juese_1.png",
    "Image/Icon/global/btn_kuang_juese_2.png",
    "Image/Icon/global/btn_kuang_zhuangbei_1.png",
    "Image/Icon/global/btn_kuang_zhuangbei_2.png",
    "Image/Icon/global/btn_yuanfen_kuang_weikaifang_1.png",
    "Image/Icon/global/btn_yuanfen_kuang_weikaifang_2.png",
    "Image/Icon/global/btn_yuanfen_kuang_yikaifang_1.png",
    "Image/Icon/global/btn_yuanfen_kuang_yikaifang_2.png",
    "Image/Icon/global/img_kaifang11ji.png",
    "Image/Icon/global/img_kaifang12ji.png",
    "Image/Icon/global/img_kaifang13ji.png",
    "Image/Icon/global/img_kaifang14ji.png",
    "Image/Icon/global/img_kaifang21_V.png",
    "Image/Icon/global/img_kaifang22_V.png",
    "Image/Icon/global/img_kaifang23_V.png",
    "Image/Icon/global/img_kaifang24_V.png",
    "Image/Icon/global/img_kejieyuan.png",
    "Image/Icon/global/img_yijieyuan.png",
    "Image/UINewfate/Image/btn_jieshiyuanfen_1.png",
    "Image/UINewfate/Image/btn_jieshiyuanfen_2.png",
    "Image/UINewfate/Image/btn_shuaxinyuanfen_1.png",
    "Image/UINewfate/Image/btn_shuaxinyuanfen_2.png",
    "Image/UINewfate/Image/btn_shuaxinyuanfen_3.png",
    "Image/UINewfate/Image/btn_tihuan_1.png",
    "Image/UINewfate/Image/btn_tihuan_2.png",
    "Image/UINewfate/Image/img_nan_fate.png",
};

// The five fate replies in command order, twice; a second fate list must add nothing.
void feedFates(HeroFateController& controller, const std::vector<std::string>& parts) {
    for (int pass = 0; pass < 2; ++pass) {
        const size_t before = FateModel::getInstance()->getFateInfos().size();
        const bool inited = FateModel::getInstance()->isInited();
        for (int i = 0; i < 5; ++i) {
            controller.onRecvMessage(HeroFateController::kGetFates + i, parts[4 + static_cast<size_t>(i)].c_str());
        }
        if (inited && FateModel::getInstance()->getFateInfos().size() > before) __builtin_trap();
    }
}

// A tie's hearts take themselves off once their half second has played; no frame runs
// here, so they go with the input that tied.
void dropHearts(LayerHeroFate* screen) {
    const tagUI_HeroFate& ui = screen->getUI();
    std::vector<engine::Node*> holders(ui.slotPanels.begin(), ui.slotPanels.end());
    holders.push_back(ui.mainPicture);
    for (engine::Node* holder : holders) {
        if (holder == nullptr) continue;
        const std::vector<engine::Node*> children = holder->getChildren();
        for (engine::Node* child : children) {
            if (dynamic_cast<engine::Armature*>(child) != nullptr) child->removeFromParent();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer's first call, with no input, counts no coverage: the screen is built in a
    // call that does.
    if (size == 0 || size > (1u << 16)) return 0;
    // The folder, the screen's layout and its pictures are the same for every input.
    static const TableFolder* folder = [] {
        auto* made = new TableFolder();
        support::writeLayout(made->packageRoot() + LayerHeroFate::kLayoutFile, support::heroFateLayout());
        writeFuzzPictures(made->packageRoot(), kPictures);
        return made;
    }();
    (void)folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 9);
    engine::LogCapture quiet;
    Json::Value heroes;
    reply::parse(parts[0], heroes);
    HeroModel::getInstance()->initData(heroes);
    {
        TalentController talents;
        for (int pass = 0; pass < 2; ++pass) {
            const HeroParam* main = HeroModel::getInstance()->getMainHero();
            const int before = main != nullptr ? main->a_sklID : 0;
            talents.onRecvMessage(TalentController::kReplaceSkill, parts[1].c_str());
            main = HeroModel::getInstance()->getMainHero();
            if (main != nullptr && !fuzzAccepted(parts[1]) && main->a_sklID != before) __builtin_trap();
        }
    }
    HeroResetController* reset = HeroResetController::getInstance();
    HeroResetModel* preview = HeroResetModel::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        reset->onRecvMessage(HeroResetController::kResetPreview, parts[2].c_str());
        if (fuzzAccepted(parts[2])) {
            Json::Value root;
            reply::parse(parts[2].c_str(), root);
            const Json::Value& items = reply::array(reply::object(root, "data"), "materialList");
            if (preview->getRewardItemVec().size() != items.size()) __builtin_trap();
        }
        reset->onRecvMessage(HeroResetController::kResetConfirm, parts[3].c_str());
    }
    {
        HeroFateController fates;
        feedFates(fates, parts);
    }
    FateModel::destroyInstance();
    {
        LayerHeroFate* screen = keptScreen<LayerHeroFate, HeroModel>();
        HeroFateController fates;
        feedFates(fates, parts);
        screen->onBtnHeroClicked(2);
        screen->onBtnFateClicked(0, 2);
        screen->checkNeedReplaceFate();
        // Its pop-in and scrolling actions would run into the next input: stopped on the
        // nodes that run them rather than through the whole tree.
        for (engine::Node* moving : std::initializer_list<engine::Node*>{
                 screen->getTieButton(), screen->getRefreshButton(), screen->getReplaceButton(),
                 screen->getUI().heroList->getInnerContainer()})
            moving->stopAllActions();
        dropHearts(screen);
    }
    engine::PoolManager::getInstance()->drain();
    // The screen drawn anew from empty stores frees what this input drew, so every input
    // starts from the same screen and ends with what it allocated freed. The stores the
    // replies and the screen fill go before it and after it.
    FateModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    ToolModel::destroyInstance();
    ArtifactModel::destroyInstance();
    GuideManager::destroyInstance();
    ObserverParam emptied;
    emptied.id = HeroFateController::kGetFates;
    keptScreen<LayerHeroFate, HeroModel>()->updateSelf(&emptied);
    engine::PoolManager::getInstance()->drain();
    fuzzLogOutAfterFirstInput();
    FateModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    GuideManager::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    fuzzForgetParseErrors();
    return 0;
}
