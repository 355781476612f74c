/*
 * Builds a pop-up about one hero from its template id alone. init stores the id, and initUI binds
 * the widgets, adds the card and reads the hero's tool row, which yields the chip id that showChip
 * and the source button depend on. showCharacter then picks the pictures from the character table.
 * A missing tool row ends the filling early, with the card and the buttons already in place.
 */
#include "HeroModule/Screens/LayerHeroInfo.h"

#include "Navigation/Routes.h"
#include "ToolModule/HeroCard/UICardHead.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

void systemFont(engine::ui::Text* label) { label->setFontName(SystemUtils::getFontFileName()); }

// Chips whose shown name comes from the strings dictionary.
bool namedByDictionary(int chipId) { return chipId == 31017 || chipId == 31033; }

}  // namespace

LayerHeroInfo* LayerHeroInfo::create(int templateId) {
    return engine::createInitialised(new LayerHeroInfo(), templateId);
}

// The id is stored before initUI because the card and the table lookups read it. A layout that
// cannot be loaded does not fail the call; a failing modal base does.
bool LayerHeroInfo::init(int templateId) {
    if (!ModalLayer::init()) return false;
    mTemplateId = templateId;
    initUI();
    return true;
}

void LayerHeroInfo::initUI() {
    engine::ui::Widget* root = ScreenFrame("LayerHeroInfo", kLayout).unfitted().addTo(this);
    if (root == nullptr) return;
    // Makes a touch callback for one button id. The id is copied into the inner lambda, which
    // outlives this local helper.
    auto button = [this](HERO_BTN_ID id) {
        return [this, id](engine::Ref* sender, WidgetTouch::TouchType type) { onBtnClicked(sender, type, id); };
    };
    bindWidgets(root, {{"Panel_card", &mUi.cardPanel},
                       {"Panel_suipian", &mUi.chipPanel},
                       {"Label_daojuming", &mUi.chipName},
                       {"Label_shuliang", &mUi.chipCount, systemFont},
                       {"Label_miaoshu", &mUi.description, systemFont},
                       {"Img_zizhiLv", &mUi.aptitude},
                       {"Image_shuxing", &mUi.type},
                       {"Label_shuxingmiaoshu", &mUi.typeText, systemFont},
                       {"Image_job", &mUi.job},
                       {"Button_guanbi", &mUi.close, nullptr, button(HERO_BTN_CLOSE)},
                       {"Button_huoqutujing", &mUi.source, nullptr, button(HERO_BTN_SOURCE)}});
    if (mUi.cardPanel != nullptr) {
        if (UICardHead* card = UICardHead::create(mTemplateId, false, false)) {
            card->setScale(kCardScale);
            mUi.cardPanel->addChild(card);
        }
    }
    const RowData* hero =
        rowOrLog(DataManager::getInstance()->searchToolById(mTemplateId), "LayerHeroInfo", DATA_TOOL, mTemplateId);
    // The card above needs just the template id, so it is added even without a row; mDebrisId then
    // stays -1.
    if (hero == nullptr) return;
    // Must be set before showChip, which looks up the chip by it.
    mDebrisId = hero->getIntData("transNeed");
    if (mUi.chipPanel != nullptr) {
        if (UIToolHeader* chip = UIToolHeader::create(mDebrisId)) {
            chip->setAnchorPoint(engine::Vec2(0, 0));
            mUi.chipPanel->addChild(chip);
        }
    }
    if (mUi.description != nullptr) mUi.description->setString(hero->getStringData("itemInfo"));
    showChip();
    showCharacter();
}

void LayerHeroInfo::showChip() {
    const RowData* chip =
        rowOrLog(DataManager::getInstance()->searchToolById(mDebrisId), "LayerHeroInfo", DATA_TOOL, mDebrisId);
    if (chip == nullptr) return;
    std::string name = chip->getStringData("itemName");
    const int chipId = chip->getIntData("id");
    // For these ids the dictionary's text wins, and an empty entry falls back to the table's name.
    if (namedByDictionary(chipId)) {
        const std::string entry = StringsFile::text(chipId);
        if (!entry.empty()) name = entry;
    }
    if (mUi.chipName != nullptr) mUi.chipName->setString(name);
    if (mUi.chipCount != nullptr) {
        // Counted by the hero's template id, not by mDebrisId.
        mUi.chipCount->setString(std::to_string(ToolModel::getInstance()->searchHeroDebrisNum(mTemplateId)));
    }
}

void LayerHeroInfo::showCharacter() {
    const RowData* character = rowOrLog(DataManager::getInstance()->searchCharacterById(mTemplateId), "LayerHeroInfo",
                                        DATA_CHARACTER, mTemplateId);
    if (character == nullptr) return;
    if (mUi.aptitude != nullptr)
        mUi.aptitude->loadTexture(ResourceUtils::getHeroTalentPath(character->getIntData("apt")));
    if (mUi.type != nullptr) {
        // Indexed by tagTyp - 1, and the numbers inside the file names do not follow it: type 2
        // takes the picture with 33 and type 3 the one with 22. Values outside 1 to 3 hide the
        // image.
        static const char* const kTypes[] = {"img_shuxing11_li.png", "img_shuxing33_zhi.png", "img_shuxing22_min.png"};
        const int type = character->getIntData("tagTyp");
        if (type >= 1 && type <= 3) {
            mUi.type->loadTexture(ResourceUtils::getIconGlobalPath(kTypes[type - 1]));
        } else {
            mUi.type->setVisible(false);
        }
    }
    if (mUi.typeText != nullptr) mUi.typeText->setVisible(false);
    const int job = character->getIntData("jobType");
    // Unlike the type, a job outside 1 to 4 leaves the layout's picture in place.
    if (mUi.job != nullptr && job >= 1 && job <= 4) {
        static const char* const kJobs[] = {"img_shuxing1_fang.png", "img_shuxing1_gong.png", "img_shuxing1_fu.png",
                                            "img_shuxing1_xian.png"};
        mUi.job->loadTexture(ResourceUtils::getIconJobPath(kJobs[job - 1]));
    }
}

// The press plays the sound and the release over the button acts; moves and cancelled touches do
// nothing.
void LayerHeroInfo::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    if (id == HERO_BTN_CLOSE) {
        dispose();
    } else if (id == HERO_BTN_SOURCE && getParent() != nullptr) {
        // Above this pop-up, which stays open beneath it.
        routes::equipSource.make(getParent(), getLocalZOrder(), mDebrisId);
    }
}
