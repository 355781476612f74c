// The spending panels read texts the server sends with their activities: a price "old|new",
// a cost list "kind;amount|..." and a reward list of the same form. The input is those
// three texts in sections split by lines "%%". Each parses without a fault or an
// exception; a price read whole has two numbers behind it, one not read whole shows 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSections.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperatePanelPrices.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 3);

    const operate_prices::Price price = operate_prices::priceOf(parts[0]);
    std::vector<int> numbers;
    StringFormat::parseCsvStringVec(parts[0], numbers);
    if (price.whole != (numbers.size() >= 2)) __builtin_trap();
    if (!price.whole && (price.oldPrice != 0 || price.newPrice != 0)) __builtin_trap();

    const operate_prices::Costs costs = operate_prices::costsOf(parts[1]);
    if (costs.items.size() != OperateActModel::parseRewards(parts[1]).size()) __builtin_trap();
    OperateActModel::parseRewards(parts[2]);
    return 0;
}
