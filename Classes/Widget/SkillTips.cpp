/*
 * Fills a panel read from a layout file with a skill's type, name and description. The layout is
 * read at init, which also stores where it put the texts; setSkill then looks up the table row and
 * hands its fields to setTipsContent. That method can run repeatedly on the same panel, replacing
 * the earlier content, and it skips widgets that are null.
 */
#include "Widget/SkillTips.h"

#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/LayoutFile.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

struct SkillType {
    int textId;  // 0: no label
    engine::Color3B colour;
};

SkillType skillType(int type) {
    static const SkillType kTypes[] = {{20008, {231, 219, 169}},
                                       {20009, {240, 119, 184}},
                                       {20010, {244, 188, 234}},
                                       {20011, {182, 225, 243}},
                                       {20012, {174, 231, 169}}};
    // Types count from 1 and the table from 0, so type 3 gives text 20010. Outside 1 to 5 there is
    // no label, and the name is coloured black.
    if (type < 1 || type > 5) return {0, {0, 0, 0}};
    return kTypes[type - 1];
}

void placeAt(engine::Node* node, const engine::Vec2& position) {
    if (node != nullptr) node->setPosition(position);
}

}  // namespace

SkillTips* SkillTips::create() { return engine::createInitialised(new SkillTips()); }

bool SkillTips::init() {
    if (!Node::init()) return false;
    initUI();
    return true;
}

void SkillTips::initUI() {
    mUi.root = layoutfile::readPanel("SkillTips", kLayoutFile);
    // Without the panel init still succeeds; the widget pointers stay null and setTipsContent
    // shows nothing.
    if (mUi.root == nullptr) return;
    addChild(mUi.root);
    const engine::Size size = mUi.root->getContentSize();
    // Moves the panel back by half its size to centre it on the node: a 300 x 200 panel goes to
    // (-150, -100).
    mUi.root->setPosition(engine::Vec2(-size.width / 2, -size.height / 2));
    bindWidgets(mUi.root, {
                              {"Image_23", &mUi.background},
                              {"name_0", &mUi.typeLabel, useUiFont},
                              {"name", &mUi.skillName, useUiFont},
                              {"desc", &mUi.description, useUiFont},
                          });
    // Kept as a fixed base for the flip offset; adding to the current position instead would push
    // the texts 13 further on each flipped call.
    if (mUi.typeLabel) mUi.typeLabelPosition = mUi.typeLabel->getPosition();
    if (mUi.skillName) mUi.skillNamePosition = mUi.skillName->getPosition();
    if (mUi.description) mUi.descriptionPosition = mUi.description->getPosition();
}

void SkillTips::setSkill(int skillId, int flip) {
    RowData* row = rowOrLog(DataManager::getInstance()->searchSkillById(skillId), "SkillTips", DATA_SKILL, skillId);
    if (row == nullptr) return;
    setTipsContent(row->getIntData("sklTyp"), row->getStringData("name"), row->getStringData("capTxt"), flip);
}

void SkillTips::setTipsContent(int type, const std::string& name, const std::string& description, int flip) {
    const SkillType kind = skillType(type);
    const engine::Color4B colour(kind.colour, 255);
    if (mUi.typeLabel) {
        mUi.typeLabel->setString(kind.textId ? DataManager::getInstance()->searchCommonTexdtById(kind.textId) : "");
        mUi.typeLabel->setTextColor(colour);
    }
    if (mUi.skillName) {
        mUi.skillName->setString(name);
        mUi.skillName->setTextColor(colour);
    }
    // Turning only the horizontal axis by 180 degrees mirrors the picture left to right without
    // turning it upside down; 0 undoes an earlier flip.
    if (mUi.background) mUi.background->setRotationSkewY(flip != 0 ? 180.0f : 0.0f);

    if (mUi.description) {
        // The panel is reused, so the previous description goes first or the two would lie on top
        // of each other.
        mUi.description->removeChildByName(kRichTextName);
        if (SimpleRichText* rich = SimpleRichText::create()) {
            const engine::Size frame = mUi.description->getContentSize();
            // Comes before the size is set, so that the text wraps at the frame's width.
            rich->ignoreContentAdaptWithSize(false);
            // Anchored at its top left corner, so longer texts grow downwards from the point set
            // below. With a frame 80 high that point is (-115, 140).
            rich->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            rich->setContentSize(frame);
            rich->setPosition(engine::Vec2(-115.0f, frame.height + 60.0f));
            rich->setString(description, 20, engine::Color3B(255, 255, 255));
            mUi.description->addChild(rich, 0, kRichTextName);
        }
    }
    const engine::Vec2 offset = flip != 0 ? engine::Vec2(13.0f, 0.0f) : engine::Vec2(0.0f, 0.0f);
    placeAt(mUi.typeLabel, mUi.typeLabelPosition + offset);
    placeAt(mUi.skillName, mUi.skillNamePosition + offset);
    placeAt(mUi.description, mUi.descriptionPosition + offset);
}
