/*
 * Builds the tip once, during init, from two independent inputs. The character id and the column
 * name lead through the character table to a skill row, which gives the name, the description and
 * the numbers. The slot index alone chooses the icon and decides whether the cool-down panel is
 * visible. Widgets and rows are checked before use, so a missing one leaves out its own part of
 * the tip.
 */
#include "GroupBossModule/Screens/GroupBossSkillTips.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SimpleRichText.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace {

const engine::Color3B kDescriptionColour(175, 143, 125);
constexpr int kDescriptionFontSize = 22;
// Indexed by the slot number from 0, so the order of the paths matters.
const std::array<const char*, 5> kSlotIcons = {
    "Image/Icon/global/atkID.png",    "Image/Icon/global/a_sklID.png",  "Image/Icon/global/p1_sklID.png",
    "Image/Icon/global/p2_sklID.png", "Image/Icon/global/p3_sklID.png",
};

void useSystemFont(engine::ui::Text* text) {
    if (text) text->setFontName(SystemUtils::getFontFileName());
}

void setNumber(engine::ui::Text* text, const RowData& skill, const char* column) {
    if (text) text->setString(std::to_string(skill.getIntData(column)));
}

}  // namespace

GroupBossSkillTips* GroupBossSkillTips::create(int characterId, int skillIdx, const std::string& column,
                                               const engine::Color3B& nameColour) {
    return engine::createInitialised(new GroupBossSkillTips(), characterId, skillIdx, column, nameColour);
}

bool GroupBossSkillTips::init(int characterId, int skillIdx, const std::string& column,
                              const engine::Color3B& nameColour) {
    if (!ModalLayer::init()) return false;
    mCharacterId = characterId;
    mSkillIdx = skillIdx;
    mColumn = column;
    mNameColour = nameColour;
    // initUI reads the four members set above, so they must be stored first.
    initUI();
    setClickEmptyDispose(true);
    return true;
}

void GroupBossSkillTips::initUI() {
    mRoot = ScreenFrame("GroupBossSkillTips", kLayoutFile).unfitted().addTo(this);
    if (mRoot == nullptr) return;
    bindWidgets(mRoot, {
                           {"Img_skill", &mIcon},
                           {"Lab_name2", &mName, useSystemFont},
                           {"Pnl_tips", &mDescription},
                           {"Pnl_CD", &mCoolDown},
                       });
    // The three texts are looked up inside the panel, so without it they stay null and setNumber
    // skips them.
    if (mCoolDown) {
        bindWidgets(mCoolDown, {
                                   {"Lab_CD", &mCoolDownText, useSystemFont},
                                   {"Lab_EnterCD", &mEnterCoolDownText, useSystemFont},
                                   {"Lab_xiaoHao", &mCostText, useSystemFont},
                               });
    }
    // Clears the layout's sample text, which would otherwise remain when no skill row is found.
    if (mName) mName->setString("");
    DataManager* tables = DataManager::getInstance();
    const RowData* character =
        rowOrLog(tables->searchCharacterById(mCharacterId), "GroupBossSkillTips", DATA_CHARACTER, mCharacterId);
    // The skill is found in two steps: mColumn names the character column that holds the skill id.
    // If that column holds 301, row 301 of the skill table is used. With no character row the
    // second search is not made.
    const RowData* skill = character ? rowOrLog(tables->searchSkillById(character->getIntData(mColumn)),
                                                "GroupBossSkillTips", DATA_SKILL, character->getIntData(mColumn))
                                     : nullptr;
    if (skill) {
        if (mName) {
            mName->setString(skill->getStringData("name"));
            mName->setTextColor(engine::Color4B(mNameColour, 255));
        }
        if (mDescription) {
            mDescription->removeAllChildren();
            SimpleRichText* text = SimpleRichText::create();
            // Automatic sizing must be off for the size set on the next line to hold, so that the
            // text is laid out within the panel.
            text->ignoreContentAdaptWithSize(false);
            text->setContentSize(mDescription->getContentSize());
            text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // A fixed centre point, not derived from the panel's size; a layout with another panel
            // size needs other numbers.
            text->setPosition(engine::Vec2(180, 32));
            text->setString(skill->getStringData("capTxt"), kDescriptionFontSize, kDescriptionColour);
            mDescription->addChild(text, 0, "SkillName");
        }
    }
    // Guards the array access. Slot 1 loads the second icon and shows the cool-down panel, slot 4
    // loads the last icon and hides the panel, and -1 or 5 leaves both as the layout has them.
    if (mSkillIdx >= 0 && mSkillIdx < static_cast<int>(kSlotIcons.size())) {
        if (mIcon) mIcon->loadTexture(kSlotIcons[mSkillIdx]);
        const bool active = mSkillIdx == kActiveSkill;
        if (mCoolDown) mCoolDown->setVisible(active);
        if (active && skill) {
            setNumber(mCoolDownText, *skill, "skl_cd");
            setNumber(mEnterCoolDownText, *skill, "ini_cd");
            setNumber(mCostText, *skill, "sp");
        }
    }
    setOpacity(0);
}
