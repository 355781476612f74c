/*
 * Builds a prize card from an item id in two stages: the item row decides a level and a picture
 * path, then the layout file is loaded and its named widgets are filled and shown or hidden by
 * item kind. The kind is switched on twice because the data is settled before any widget exists.
 * The count and name are set later through separate calls, which do nothing when their label was
 * not bound.
 */
#include "ToolModule/UICardPrize.h"

#include "ToolModule/ToolTypes.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <algorithm>

// Runs the plain init() first and fills the card afterwards, so an unknown id or a missing layout
// still yields a card rather than null.
UICardPrize* UICardPrize::create(int itemId) {
    UICardPrize* card =
        engine::createInitialisedWith(new UICardPrize(), [](UICardPrize& prize) { return prize.init(); });
    if (card != nullptr) card->initUi(itemId);
    return card;
}

bool UICardPrize::initUi(int itemId) {
    // An id without an item row shows the empty frame of level 0.
    const RowData* item =
        rowOrLog(DataManager::getInstance()->searchToolById(itemId), "UICardPrize", DATA_TOOL, itemId);
    // A missing row gives kind 0, which falls to the default branches below. The hero fragment
    // branch can therefore use item without a null check, as kind 3 can only come from a row.
    const int kind = item != nullptr ? item->getIntData("itemTyp") : 0;
    const int resId = item != nullptr ? item->getIntData("resId") : 0;
    int level = 0;
    std::string picture;
    switch (kind) {
        case TOOL_ITEM_TYPE_HERO: {
            const RowData* character = rowOrLog(DataManager::getInstance()->searchCharacterById(itemId), "UICardPrize",
                                                DATA_CHARACTER, itemId);
            // For a hero the level is the star count of the character row, looked up with the same
            // id, and not the item's quality.
            level = character != nullptr ? character->getIntData("stars") : 0;
            picture = ResourceUtils::getHalfCardPath(resId);
            break;
        }
        case TOOL_ITEM_TYPE_HERO_CHIP:
            level = item->getIntData("itemQua");
            picture = ResourceUtils::getHalfCardPath(resId);
            break;
        default:
            level = item != nullptr ? item->getIntData("itemQua") : 0;
            picture = ResourceUtils::getSmallIconPath(resId);
            break;
    }

    mRoot = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    // Without a layout the widget pointers stay null, and the setters below check for that before
    // they touch a label.
    if (mRoot == nullptr) return true;
    addChild(mRoot);
    bindWidgets(mRoot, {
                           {"img_back", &mBack},
                           {"img_card", &mCard},
                           {"img_chip", &mChip},
                           {"star_Panel", &mStarPanel},
                           {"star_1", &mStars[0]},
                           {"star_2", &mStars[1]},
                           {"star_3", &mStars[2]},
                           {"star_4", &mStars[3]},
                           {"star_5", &mStars[4]},
                           {"star_6", &mStars[5]},
                           {"count", &mCount, useUiFont},
                           {"name", &mName, useUiFont},
                       });
    // The level picks the frame picture: level 4 loads img_kapai_xiao_4.png.
    if (mBack != nullptr) mBack->loadTexture("Image/Icon/global/img_kapai_xiao_" + std::to_string(level) + ".png");
    if (mCard != nullptr) mCard->loadTexture(picture);
    if (mStarPanel != nullptr) mStarPanel->setVisible(false);
    for (engine::ui::ImageView* star : mStars) {
        if (star != nullptr) star->setVisible(false);
    }
    switch (kind) {
        case TOOL_ITEM_TYPE_HERO:
            if (mChip != nullptr) mChip->setVisible(false);
            // Capped by the six star widgets, so a row with 8 stars lights 6 and never indexes
            // past the array.
            for (int i = 0; i < std::min(level, static_cast<int>(mStars.size())); ++i) {
                if (mStars[i] != nullptr) mStars[i]->setVisible(true);
            }
            if (mStarPanel != nullptr) mStarPanel->setVisible(true);
            break;
        case TOOL_ITEM_TYPE_HERO_CHIP:
            if (mChip != nullptr) mChip->setVisible(true);
            break;
        default:
            if (mCard != nullptr) {
                // Other kinds use the small icon instead of the half card, so it is doubled and
                // raised 30 from its place in the layout.
                mCard->setScale(2.0f);
                mCard->setPositionY(mCard->getPositionY() + 30);
            }
            if (mChip != nullptr) mChip->setVisible(false);
            break;
    }
    return true;
}

void UICardPrize::setCardCount(const int& count) {
    if (mCount == nullptr) return;
    // A count of 1, 0 or below hides the label, and a later larger count shows it again.
    if (count <= 1) {
        mCount->setVisible(false);
        return;
    }
    mCount->setVisible(true);
    setTextOutlined(mCount, DataManager::getInstance()->searchCommonTexdtById(20102) + ": " + std::to_string(count),
                    engine::Color3B(0, 0, 0), 3.0f);
}

void UICardPrize::setCardName(const std::string& name) {
    if (mName == nullptr) return;
    setTextOutlined(mName, name, engine::Color3B(121, 3, 3), 2.0f);
}
