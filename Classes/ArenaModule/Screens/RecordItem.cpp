/*
 * Builds one row of the plunder records on top of a loaded layout: an item picture, a rich text
 * sentence and a date. The sentence is pieced together by sentenceOf, which needs no widget and so
 * can be called on its own. init stops with false when the layout is missing, before anything is
 * placed.
 */
#include "ArenaModule/Screens/RecordItem.h"

#include <utility>

#include "ArenaModule/Screens/RobCellLayout.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color3B kSentenceColour(231, 185, 114);
const engine::Color3B kDateStroke(120, 0, 0);
constexpr const char* kHighlight = "|0xFFF9F0::";
constexpr const char* kFullWidthComma = "\xEF\xBC\x8C";

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The closing bar ends the coloured part, so "Bob" becomes "|0xFFF9F0::Bob|" and the words after
// it lie outside.
std::string highlighted(const std::string& name) { return kHighlight + name + "|"; }

}  // namespace

RecordItem* RecordItem::create(tagROB_RECORDS_INFO info) {
    return engine::createInitialised(new RecordItem(), std::move(info));
}

// flag picks the opening: 0 starts with the nickname, 1 with text 20204. A failed rob names no
// item, and another flag gives an empty sentence.
std::string RecordItem::sentenceOf(const tagROB_RECORDS_INFO& info) {
    const bool won = info.succflag >= 1;
    if (info.flag == 0) {
        return won ? highlighted(info.nickname) + text(20198) + highlighted(info.itemName) + kFullWidthComma + text(20199)
                   : highlighted(info.nickname) + text(20202);
    }
    if (info.flag == 1) {
        return won ? text(20204) + highlighted(info.nickname) + text(20200) + highlighted(info.itemName) +
                         kFullWidthComma + text(20201)
                   : text(20204) + highlighted(info.nickname) + text(20203);
    }
    return "";
}

bool RecordItem::init(tagROB_RECORDS_INFO info) {
    if (!engine::ui::Layout::init()) return false;
    mUi.root = loadRobCellLayout(this, kLayoutFile);
    if (mUi.root == nullptr) return false;
    if (UIToolHeader* fragment = UIToolHeader::create(info.itemId)) {
        fragment->setPosition(engine::Vec2(95, 85));
        mUi.root->addChild(fragment);
    }
    mUi.sentence = SimpleRichText::create();
    // Turned off before the size is set, so that the box stays 535 by 65 whatever the sentence's
    // length.
    mUi.sentence->ignoreContentAdaptWithSize(false);
    mUi.sentence->setContentSize(engine::Size(535, 65));
    mUi.sentence->setPosition(engine::Vec2(430, 105));
    mUi.sentence->setString(sentenceOf(info), 20, kSentenceColour);
    mUi.root->addChild(mUi.sentence);
    bindWidgets(mUi.root, {{"Lab_Date", &mUi.date, useUiFont}});
    setTextOutlined(mUi.date, info.datetime, kDateStroke, 2);
    return true;
}
