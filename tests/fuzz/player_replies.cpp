// The player record and the hero store read the role login and every hero reply: any JSON
// text, read as each of them, ends without a fault, an escaped exception or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroRecruitController.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    if (!reply::parse(text, root)) return 0;
    MainModel* record = MainModel::getInstance();
    record->initData(reply::object(root, "data"));
    std::vector<CHABGE_PRIZE_ITEM> gains;
    record->updateData(root, &gains);
    record->updateDataTwo(root, &gains);
    HeroModel* heroes = HeroModel::getInstance();
    heroes->initData(reply::array(root, "data"));
    heroes->updateData(reply::array(root, "petList"));
    for (int command : {10007, 10008, 10009, 10016, 12006}) {
        HeroController::getInstance()->onRecvMessage(command, text.c_str());
    }
    HeroRecruitController::getInstance()->onRecvMessage(12009, text.c_str());
    DataCollection::clearData();
    return 0;
}
