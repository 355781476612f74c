/*
 * Turns price and cost texts into numbers plus a flag telling whether the text was complete.
 */
#include "OperateActivity/Screens/OperatePanelPrices.h"

#include "Utils/Text/StringFormat.h"

namespace operate_prices {

Price priceOf(const std::string& text) {
    std::vector<int> numbers;
    StringFormat::parseCsvStringVec(text, numbers);
    // Numbers 100 and 80 give {100, 80, true}; a lone 100 gives {0, 0, false}.
    if (numbers.size() < 2) return {};
    return {numbers.front(), numbers.back(), true};
}

Costs costsOf(const std::string& text) {
    return {OperateActModel::parseRewards(text), OperateActModel::hasWholeCosts(text)};
}

}  // namespace operate_prices
