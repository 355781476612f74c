// The card drawing's replies come from the server: any text, read as the information and as
// a draw result, and any pair of featured-entry texts, leave the model readable without a
// fault or a leak and with at most four featured entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GiftMall/GiftPopModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "TakeCardModule/TakeCardController.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

const TableFolder& tables() {
    static TableFolder* folder = [] {
        auto* made = new TableFolder();
        made->writePackageTable(DATA_CHARACTER, "id,tagTyp,jobType,apt,stars,name\n3001,2,4,14,5,Lancer\n");
        made->writePackageTable(DATA_TOOL, "id,itemName,itemTyp,transNeed,itemInfo\n3001,Lancer,4,6001,A hero\n");
        DataManager::destroyInstance();
        return made;
    }();
    return *folder;
}

void requireAtMostFourFeatured() {
    if (TakeCardModel::getInstance()->getMysteryHeroInfo().size() > 4) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    tables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalTimer::getInstance()->startTimer(1000);

    TakeCardController* controller = TakeCardController::getInstance();
    controller->onRecvMessage(TakeCardController::kCardInfo, text.c_str());
    requireAtMostFourFeatured();
    controller->onRecvMessage(TakeCardController::kTakeCard, text.c_str());
    TakeCardModel* model = TakeCardModel::getInstance();
    model->timeTick(static_cast<int>(size % 7));

    // The same bytes as the two featured texts, split at the first newline.
    const size_t cut = text.find('\n');
    Json::Value info;
    info["secretdraw"]["flag"] = 1;
    info["secretdraw"]["heroShow"] = text.substr(0, cut);
    info["secretdraw"]["hot"] = cut == std::string::npos ? text : text.substr(cut + 1);
    model->parseGetTakeCardInfoData(info);
    requireAtMostFourFeatured();

    TakeCardController::destroyInstance();
    TakeCardModel::destroyInstance();
    GiftPopModel::destroyInstance();
    LocalTimer::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    // The clock's stopped tick leaves the scheduler only with a frame: left, it would count
    // the input as a leak and pay for a heap scan.
    engine::Director::getInstance()->reset();
    return 0;
}
