/*
 * Maps an attribute index from 0 to 10 to its Star column, its icon and its display text, and
 * works out what lighting a star added. The three tables run in parallel, so an entry moved, added
 * or removed in one must change in the others too. gain reads the columns through the first table,
 * and firstGain scans by calling gain.
 */
#include "StarsSuModule/StarAttributes.h"

#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"

const char* const StarAttribute[kStarAttributeCount] = {"hp",  "pdd",    "mdd",    "atk",    "hit",   "criPrb",
                                                         "criRes", "miss", "ctrPrb", "criCoe", "coeRes"};

const char* const StarMaleAttributeNameImg[kStarAttributeCount] = {
    "Image/Icon/global/img_xueliang.png",          "Image/Icon/global/img_wufang.png",
    "Image/Icon/global/img_mofang.png",            "Image/Icon/global/img_gongji.png",
    "Image/Icon/global/img_shuxing_mingzhong.png", "Image/Icon/global/img_shuxing_baoji.png",
    "Image/Icon/global/img_shuxing_baokang.png",   "Image/Icon/global/img_shuxing_shanbi.png",
    "Image/Icon/global/img_shuxing_lianji.png",    "Image/Icon/global/img_shuxing_baoshang.png",
    "Image/Icon/global/img_shuxing_baokang.png",
};

// Differs from the male table only at index 3, the "atk" icon.
const char* const StarFeMaleAttributeNameImg[kStarAttributeCount] = {
    "Image/Icon/global/img_xueliang.png",          "Image/Icon/global/img_wufang.png",
    "Image/Icon/global/img_mofang.png",            "Image/Icon/global/img_fagong.png",
    "Image/Icon/global/img_shuxing_mingzhong.png", "Image/Icon/global/img_shuxing_baoji.png",
    "Image/Icon/global/img_shuxing_baokang.png",   "Image/Icon/global/img_shuxing_shanbi.png",
    "Image/Icon/global/img_shuxing_lianji.png",    "Image/Icon/global/img_shuxing_baoshang.png",
    "Image/Icon/global/img_shuxing_baokang.png",
};

namespace starattr {

const char* icon(int index, int sex) {
    if (index < 0 || index >= kStarAttributeCount) return "";
    return sex == 0 ? StarMaleAttributeNameImg[index] : StarFeMaleAttributeNameImg[index];
}

std::string valueText(float value) {
    // From 1 up the value is shown as a whole amount, below 1 as a percentage: 1.0 gives "+1",
    // 0.25 gives "+25.00%".
    if (value >= 1.0f) {
        // Beyond an int's range the text saturates rather than wrapping.
        const long long whole = value >= 2147483647.0f ? 2147483647LL : static_cast<long long>(value);
        return "+" + std::to_string(whole);
    }
    return "+" + StringFormat::floatToStr(value * 100.0f) + "%";
}

float gain(const RowData* star, const RowData* before, int index) {
    if (star == nullptr || index < 0 || index >= kStarAttributeCount) return 0.0f;
    const float value = star->getFloatData(StarAttribute[index]);
    // With 120 in this row and 100 in the one before, the gain is 20; a drop comes out negative.
    return before != nullptr ? value - before->getFloatData(StarAttribute[index]) : value;
}

int firstGain(const RowData* star, const RowData* before, int from) {
    // With gains only at 2 and 5, a start of 0 finds 2, 3 finds 5 and 6 finds none, so passing the
    // last result plus 1 walks them all.
    for (int i = from < 0 ? 0 : from; i < kStarAttributeCount; ++i) {
        if (gain(star, before, i) > 0.0f) return i;
    }
    return -1;
}

}  // namespace starattr
