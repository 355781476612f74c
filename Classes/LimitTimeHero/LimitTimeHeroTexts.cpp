/*
 * Parses the event's packed reward texts by splitting on the outer separator and reading each
 * entry as a pair of numbers. Both reward formats go through one helper, which is told the
 * separators.
 */
#include "LimitTimeHero/LimitTimeHeroTexts.h"

#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"

namespace limit_texts {

namespace {

// The list texts' two spellings of "nothing".
bool isEmptyList(const std::string& text) { return text.empty() || text == "-1"; }

// Empty entries are skipped, so a doubled or trailing separator adds no blank item.
std::vector<RankRewardItem> items(const std::string& text, const char* entrySeparator, char pairSeparator) {
    std::vector<RankRewardItem> out;
    if (isEmptyList(text)) return out;
    std::vector<std::string> entries;
    StringFormat::split(entries, text, entrySeparator);
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        const auto [itemId, count] = StringFormat::parseNumberPair(entry, pairSeparator);
        out.push_back({itemId, count});
    }
    return out;
}

}  // namespace

std::vector<RewardBox> scoreBoxes(const std::string& point, const std::string& pointReward) {
    std::vector<RewardBox> boxes;
    if (isEmptyList(point)) return boxes;
    std::vector<std::string> scores;
    std::vector<std::string> groups;
    StringFormat::split(scores, point, "|");
    StringFormat::split(groups, pointReward, "|");
    // Stops at the shorter list: three scores with two groups give boxes 0 and 1. A group of "-1"
    // still yields its box, with no items.
    for (size_t i = 0; i < scores.size() && i < groups.size(); ++i) {
        RewardBox box;
        box.id = static_cast<int>(i);
        box.needScore = leading::toInt(scores[i].c_str());
        // The '|' already parts the groups here, so entries use ';' and pairs ','.
        box.items = items(groups[i], ";", ',');
        boxes.push_back(std::move(box));
    }
    return boxes;
}

std::pair<int, int> rankBand(const std::string& rank) { return StringFormat::parseNumberPair(rank, '|'); }

std::vector<RankRewardItem> rankItems(const std::string& rankReward) { return items(rankReward, "|", ';'); }

}  // namespace limit_texts
