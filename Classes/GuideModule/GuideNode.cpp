/*
 * Turns one row of the Guide table into a step object. The factory allocates a node, fills it from
 * the row found by id, and gives back null when that row is absent. Numeric cells go through a
 * lenient reader that logs bad text instead of failing, so a damaged cell costs one field and not
 * the step. Linking to the following step is not done here: init leaves nextNode null and stores
 * only the ids.
 */
#include "GuideModule/GuideNode.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "engine/Log.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A whole decimal int, or false.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtol reports overflow only by setting errno and doesn't clear it on success, so an old
    // error would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// The table is outside input: an empty cell reads -1, as every table cell does; anything
// but a whole number keeps the default and is logged.
int intCell(const RowData& row, int rowId, const char* column, int fallback) {
    const std::string cell = row.getStringData(column);
    // The fallback does not apply here: an empty "clearInter" gives -1, while a non-numeric one
    // gives its fallback 0.
    if (cell.empty()) return -1;
    int value = fallback;
    if (!parseInt(cell, value)) {
        engine::log("GuideNode %d: column %s is not a number: %s", rowId, column, cell.c_str());
        return fallback;
    }
    return value;
}

// Line ids separated by "|"; an empty cell or "-1" gives none, and so does a cell with
// anything but numbers (logged).
std::vector<int> chatCell(const RowData& row, int rowId) {
    const std::string cell = row.getStringData("chatGro");
    std::vector<int> ids;
    if (cell.empty() || cell == "-1") return ids;
    size_t start = 0;
    while (true) {
        const size_t bar = cell.find('|', start);
        int id = 0;
        // For "101|102" the first pass cuts 0 to 3 and reads 101, the second starts at 4 and reads
        // 102. A trailing bar leaves an empty last piece, which drops the whole list.
        if (!parseInt(cell.substr(start, bar == std::string::npos ? std::string::npos : bar - start), id)) {
            engine::log("GuideNode %d: chatGro is not a list of numbers: %s", rowId, cell.c_str());
            return {};
        }
        ids.push_back(id);
        if (bar == std::string::npos) return ids;
        start = bar + 1;
    }
}

}  // namespace

GuideNode* GuideNode::create(int rowId) {
    GuideNode* node = new GuideNode();
    if (!node->init(rowId)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool GuideNode::init(int rowId) {
    const RowData* row = rowOrLog(DataManager::getInstance()->searchGuideById(rowId), "GuideNode", DATA_GUIDE, rowId);
    if (row == nullptr) return false;
    nodeId = rowId;
    triggerType = intCell(*row, rowId, "actCond", -1);
    chainId = intCell(*row, rowId, "chainGro", -1);
    groupId = intCell(*row, rowId, "leadGro", -1);
    // The column is inverted: 0 marks a key point, while 1, an empty cell or bad text does not.
    isKeyPoint = intCell(*row, rowId, "keyPoint", -1) == 0;
    nodeType = intCell(*row, rowId, "actTpy", -1);
    rearId = intCell(*row, rowId, "rearId", -1);
    levelId = intCell(*row, rowId, "lvlId", -1);
    round = intCell(*row, rowId, "lvlRound", -1);
    interfaceId = intCell(*row, rowId, "interId", -1);
    nextInterfaceId = intCell(*row, rowId, "backInter", -1);
    isForced = intCell(*row, rowId, "manTpy", -1) == 1;
    // Needs nodeType from above; other kinds keep an empty list.
    if (nodeType == GUIDE_NODE_CHAT) chatIds = chatCell(*row, rowId);
    guideRes = row->getStringData("canvName");
    guideRes1 = row->getStringData("canvName1");
    scrollArea = intCell(*row, rowId, "scrollArea", -1);
    clearInterface = intCell(*row, rowId, "clearInter", 0);
    return true;
}
