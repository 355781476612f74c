#include "HeroModule/HeroParam.h"

#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

HeroParam* HeroParam::create() {
    HeroParam* hero = new HeroParam();
    hero->autorelease();
    return hero;
}

void HeroParam::initFromServerData(const Json::Value& hero) {
    type = reply::toInt(hero, "type");
    id = reply::toInt(hero, "id");
    templateId = reply::toInt(hero, "templateId");
    advLvl = reply::toInt(hero, "advLvl");
    stars = reply::toInt(hero, "stars");
    a_sklID = reply::toInt(hero, "a_sklID", -1);
    name = reply::toString(hero, "name");
    level = reply::toInt(hero, "level");
    initFromLocalData();
}

void HeroParam::initFromLocalData() {
    DataManager* data = DataManager::getInstance();
    if (RowData* character = data->searchCharacterById(templateId)) apt = character->getIntData("apt");
    if (RowData* advance = data->searchHeroAdvanceById(templateId * 100 + advLvl)) qua = advance->getIntData("qua");
}

std::string HeroParam::getAdvName() const {
    const RowData* advance = DataManager::getInstance()->searchHeroAdvanceById(templateId * 100 + advLvl);
    return advance != nullptr ? advance->getStringData("name") : std::string();
}
