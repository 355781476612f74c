/*
 * Holds the artifacts, built from the local table and then filled in by server replies.
 * Construction makes one ArtifactParam per table row with its unlock conditions and attribute
 * maxima; the main info reply adds the current values and which artifacts are active. A refine
 * leaves its result in addValue as a proposal, which a save adds to curValue and a cancel clears.
 * Activate, refine, save and cancel act on the artifact that m_nCurArtifactID names. Attributes
 * are changed in a copy and written back through the setter, and each server update ends in a
 * notice.
 */
#include "Artifact/ArtifactModel.h"

#include "ChapterModule/ChapterModel.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableRows.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"

#include <algorithm>
#include <limits>

namespace {

// These equal the ArtifactController command numbers and serve as notice ids, so both lists have
// to change together.
constexpr int kMainInfo = 16010;
constexpr int kActivate = 16011;
constexpr int kRefine = 16012;
constexpr int kSave = 16013;

// Ties a column of the artifact table to an attribute; key also names the attribute in server
// replies, and label is a common text id.
struct AttriColumn {
    const char* key;
    AttriType type;
    int label;
    const char* icon;
};

// In the order the table's columns are read.
const AttriColumn kAttriColumns[] = {
    {"hp", ATTRI_TYPE_HP, 10008, "Image/Icon/global/img_xueliang.png"},
    {"atk", ATTRI_TYPE_ATK, 10009, "Image/Icon/global/img_gongji.png"},
    {"pdd", ATTRI_TYPE_PDD, 10010, "Image/Icon/global/img_wufang.png"},
    {"mdd", ATTRI_TYPE_MDD, 10011, "Image/Icon/global/img_mofang.png"},
    {"hit", ATTRI_TYPE_HIT, 10012, "Image/Icon/global/img_shuxing_mingzhong.png"},
    {"miss", ATTRI_TYPE_MISS, 10013, "Image/Icon/global/img_shuxing_shanbi.png"},
    {"criPrb", ATTRI_TYPE_CRI_PRB, 10014, "Image/Icon/global/img_shuxing_baoji.png"},
    {"criRes", ATTRI_TYPE_CRI_RES, 10015, "Image/Icon/global/img_shuxing_baokang.png"},
    {"criCoe", ATTRI_TYPE_CRI_COE, 10016, "Image/Icon/global/img_shuxing_baoshang.png"},
    {"coeRes", ATTRI_TYPE_COE_RES, 10017, "Image/Icon/global/img_gongji.png"},
    {"ctrPrb", ATTRI_TYPE_CTR_PRB, 20152, "Image/Icon/global/img_shuxing_lianji.png"},
};

// A reply's number as a float; one past the float range stands at its edge.
float toFloat(const Json::Value& value, const std::string& key) {
    const double number = reply::toDouble(value, key.c_str());
    // Converting a double beyond the float range is undefined, so it is clamped first: 1e39
    // becomes about 3.4e38.
    return static_cast<float>(std::clamp(number, -static_cast<double>(std::numeric_limits<float>::max()),
                                         static_cast<double>(std::numeric_limits<float>::max())));
}

// Owned heroes whose `field` is at least `limit`.
int heroesAtLeast(int HeroParam::*field, int limit) {
    int count = 0;
    for (const HeroParam* hero : HeroModel::getInstance()->getHeroList()) {
        if (hero->*field >= limit) ++count;
    }
    return count;
}

}  // namespace

ArtifactModel::ArtifactModel() { initLocalData(); }

// A reload throws away the ArtifactParam objects and makes new ones. Pointers taken earlier no
// longer belong to the model, and the active marks and current values are missing until the next
// main info reply.
ArtifactModel* ArtifactModel::getInstance(bool reload) {
    ArtifactModel* model = getInstance();
    if (reload) model->initLocalData();
    return model;
}

ArtifactParam* ArtifactModel::getArtifactByOrder(int order) const {
    for (ArtifactParam* artifact : m_vecArtifact) {
        if (artifact->getCommonAttribute().order == order) return artifact;
    }
    return nullptr;
}

std::string ArtifactModel::getAttriIconPath(AttriType type) {
    for (const AttriColumn& column : kAttriColumns) {
        if (column.type == type) return column.icon;
    }
    return "";
}

void ArtifactModel::initLocalData() {
    m_vecArtifact.clear();
    int order = 1;
    // order comes from the row's position in the table, starting at 1, and not from id.
    // updateDataFromSvr matches server ids through it, so the rows' sequence has to stay in step
    // with the server.
    for (auto& [id, row] : DataManager::getInstance()->getDTArtifact()->getTableData()) {
        ArtifactParam* artifact = ArtifactParam::create();
        std::vector<Condition> conditions;
        initActiveCondition(row, conditions);
        artifact->setActiveCondition(conditions);
        std::vector<FightAttri> attributes;
        initFightAttri(row, attributes);
        artifact->setFightAttribute(attributes);
        CommonAttri common;
        common.order = order++;
        artifact->setCommonAttribute(common);
        m_vecArtifact.pushBack(artifact);
    }
    initRefineCost();
}

// Adds only the conditions the row asks for, in a fixed sequence: level, hero count, hero stars,
// hero advance level, barrier, star level. The texts in des are paired by position, so they must
// follow the same sequence. A cell of -1 asks for nothing.
void ArtifactModel::initActiveCondition(const RowData& row, std::vector<Condition>& conditions) {
    std::vector<std::string> texts;
    StringFormat::parseCsvStringVec(row.getStringData("des"), texts, '|');
    // With the second condition absent, "A|-1|C" leaves A and C, which then fit conditions 1 and
    // 2.
    texts.erase(std::remove(texts.begin(), texts.end(), "-1"), texts.end());
    auto add = [&](Condition condition) {
        condition.index = static_cast<int>(conditions.size()) + 1;
        // A condition beyond the last text keeps its default description.
        if (static_cast<size_t>(condition.index) <= texts.size()) condition.desc = texts[condition.index - 1];
        conditions.push_back(condition);
    };
    auto counted = [&](int need, int cur) {
        Condition condition;
        condition.needNum = need;
        condition.curNum = cur;
        condition.isReached = cur >= need;
        return condition;
    };
    HeroModel* heroes = HeroModel::getInstance();
    if (const int level = row.getIntData("level"); level != -1) add(counted(level, heroes->getMainHeroLevel()));
    // The main hero is not counted.
    if (const int need = row.getIntData("heroNum"); need != -1) {
        add(counted(need, static_cast<int>(heroes->getHeroCount()) - 1));
    }
    for (const auto& [column, field] : {std::pair<const char*, int HeroParam::*>{"heroStar", &HeroParam::stars},
                                        std::pair<const char*, int HeroParam::*>{"heroAD", &HeroParam::advLvl}}) {
        const std::string text = row.getStringData(column);
        if (text.empty() || text == "-1") continue;
        // "3|5" asks for 3 heroes with a value of at least 5: need is 3, limit is 5, and curNum
        // counts the owned heroes that reach it.
        const auto [need, limit] = StringFormat::parseNumberPair(text, '|');
        Condition condition = counted(need, heroesAtLeast(field, limit));
        condition.limitNum = limit;
        condition.hasLimit = true;
        add(condition);
    }
    if (const int barrier = row.getIntData("barrier"); barrier != -1) {
        tagFightRecordChapterStory story;
        ChapterModel::getInstance()->getFightRecordData(story);
        // needNum and curNum are barrier ids here, not counts: the condition is reached once the
        // current id is at least the one asked for.
        Condition condition = counted(barrier, story.nCurBarrierId);
        condition.showProgress = false;
        add(condition);
    }
    if (const int stars = row.getIntData("star"); stars != -1) {
        // The star level is not known from local data, so it starts at 0; updateDataFromSvr finds
        // this condition by isStarLvl and puts in the server's value.
        Condition condition = counted(stars, 0);
        condition.isReached = stars <= 0;
        condition.isStarLvl = true;
        add(condition);
    }
}

void ArtifactModel::initFightAttri(const RowData& row, std::vector<FightAttri>& attributes) {
    DataManager* data = DataManager::getInstance();
    for (const AttriColumn& column : kAttriColumns) {
        const float maximum = row.getFloatData(column.key);
        // An empty cell reads as -1: only a maximum above 0 makes an attribute.
        if (!(maximum > 0.0f)) continue;
        FightAttri attribute;
        attribute.maxValue = maximum;
        attribute.name = data->searchCommonTexdtById(column.label);
        attribute.key = column.key;
        attribute.type = column.type;
        attributes.push_back(attribute);
    }
    // The list follows AttriType, not the column sequence. No two columns share a type, so the
    // unstable sort still gives one fixed result.
    std::sort(attributes.begin(), attributes.end(),
              [](const FightAttri& a, const FightAttri& b) { return a.type < b.type; });
}

void ArtifactModel::initRefineCost() {
    DataManager* data = DataManager::getInstance();
    for (const auto& [id, field] : {std::pair<int, int RefineCost::*>{10057, &RefineCost::stoneNum},
                                    std::pair<int, int RefineCost::*>{10000, &RefineCost::coinNum},
                                    std::pair<int, int RefineCost::*>{10001, &RefineCost::goldNum}}) {
        // A missing row is logged and leaves that cost at the value it had.
        if (const RowData* row = rowOrLog(data->searchToolSystemById(id), "ArtifactModel", DATA_TOOL_SYSTEM, id))
            m_refineCost.*field = row->getIntData("value");
    }
}

void ArtifactModel::checkRefineAll() {
    for (ArtifactParam* artifact : m_vecArtifact) {
        const std::vector<FightAttri> attributes = artifact->getFightAttribute();
        CommonAttri common = artifact->getCommonAttribute();
        // none_of is true for an empty list, so an artifact without attributes counts as fully
        // refined. One attribute at 99 of 100 is enough to clear the flag.
        common.refineAll = std::none_of(attributes.begin(), attributes.end(),
                                        [](const FightAttri& a) { return a.curValue < a.maxValue; });
        artifact->setCommonAttribute(common);
    }
}

void ArtifactModel::updateDataFromSvr(const Json::Value& data) {
    const Json::Value& entries = reply::array(data, "artList");
    const int starLevel = reply::toInt(data, "starLvl");
    for (ArtifactParam* artifact : m_vecArtifact) {
        std::vector<FightAttri> attributes = artifact->getFightAttribute();
        CommonAttri common = artifact->getCommonAttribute();
        for (const Json::Value& entry : entries) {
            // With ids being order + 10, the artifact of order 3 matches itemId 13.
            if (reply::toInt(entry, "itemId") != common.order + kArtifactIdBase) continue;
            common.actived = true;
            for (FightAttri& attribute : attributes) {
                attribute.curValue = toFloat(entry, attribute.key);
            }
            artifact->setFightAttribute(attributes);
            artifact->setCommonAttribute(common);
        }
        // An active artifact needs no conditions. The flag is only raised in this loop, so an
        // artifact absent from the reply keeps the state it had.
        if (common.actived) continue;
        std::vector<Condition> conditions = artifact->getActiveCondition();
        const auto star =
            std::find_if(conditions.begin(), conditions.end(), [](const Condition& c) { return c.isStarLvl; });
        if (star == conditions.end()) continue;
        star->curNum = starLevel;
        star->isReached = star->curNum >= star->needNum;
        artifact->setActiveCondition(conditions);
    }
    // Runs after the loop because it compares the fresh curValue, and before the notice so that
    // observers see the new flag.
    checkRefineAll();
    notifyChange(kMainInfo);
}

void ArtifactModel::updateActiveData() {
    if (ArtifactParam* artifact = getArtifactByOrder(m_nCurArtifactID)) {
        CommonAttri common = artifact->getCommonAttribute();
        common.actived = true;
        artifact->setCommonAttribute(common);
    }
    notifyChange(kActivate);
}

// Applies change to a copy of the attributes and writes it back. When the current id matches no
// artifact nothing changes, yet the update methods still send their notice.
template <typename Change>
void ArtifactModel::changeCurrentAttributes(Change change) {
    ArtifactParam* artifact = getArtifactByOrder(m_nCurArtifactID);
    if (artifact == nullptr) return;
    std::vector<FightAttri> attributes = artifact->getFightAttribute();
    for (FightAttri& attribute : attributes) change(attribute);
    artifact->setFightAttribute(attributes);
}

void ArtifactModel::updateRefineData(const Json::Value& data) {
    const Json::Value& props = reply::object(data, "props");
    // Replaces an earlier proposal instead of adding to it, so a second refine without a save
    // discards the first. curValue stays untouched.
    changeCurrentAttributes([&](FightAttri& attribute) { attribute.addValue = toFloat(props, attribute.key); });
    notifyChange(kRefine);
}

void ArtifactModel::updateSaveData() {
    changeCurrentAttributes([](FightAttri& attribute) {
        // A curValue of 120 with 5 proposed becomes 125. Clearing addValue keeps a repeated save
        // from adding it twice.
        attribute.curValue += attribute.addValue;
        attribute.addValue = 0.0f;
    });
    checkRefineAll();
    notifyChange(kSave);
}

// Drops the proposal without a notice, so a caller showing it has to refresh its own display.
void ArtifactModel::resetCancelRefine() {
    changeCurrentAttributes([](FightAttri& attribute) { attribute.addValue = 0.0f; });
}
