/*
 * Fills a hero card from table rows and, where the player has the hero, from the hero's record.
 * create runs initUi, which binds the layout and lets updataUi show picture, name, stars, job and
 * skills. initSkill takes one of two paths, talents for the main hero and character-table skills
 * for others, and gives each slot a matching click handler. Both handlers go through openPanel,
 * which keeps a single slot selected through mSelectedSlot, and then through fillPanel. Widget
 * pointers are checked before use, so a layout may lack some of them.
 */
#include "ToolModule/HeroCard/UICardHead.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/QualityName.h"
#include "Widget/SimpleRichText.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/ClippingNode.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

const engine::Color3B kNameStroke(130, 43, 43);
const engine::Color3B kDescriptionColour(175, 143, 125);

// The five skill kinds, always in this order: the column naming the skill (in the
// character table and the hero record, and the kind's picture), the name's colour and the
// main hero's talent skill by sex type.
struct Slot {
    const char* column;
    engine::Color3B colour;
    // Indexed by sexTyp, 0 or 1: the first slot gives 1001 for 0 and 2001 for 1. initSkill turns
    // other values away before indexing.
    int talentBySex[2];
};

// The order has to match the array in heroSkill, the entries of the "open" list and the numbered
// widgets in the layout, as one slot index is used for all of them.
const Slot kSlotKinds[UICardHead::kSlots] = {
    {"atkID", engine::Color3B(231, 219, 169), {1001, 2001}},
    {"a_sklID", engine::Color3B(240, 119, 184), {1002, 2002}},
    {"p1_sklID", engine::Color3B(244, 188, 234), {1003, 2003}},
    {"p2_sklID", engine::Color3B(182, 225, 243), {1004, 2004}},
    {"p3_sklID", engine::Color3B(174, 231, 169), {1005, 2005}},
};

// The names the string dictionary holds instead of the character table.
bool nameFromStrings(int id) { return id == 41017 || id == 41033; }

// The slot is not checked here, so it has to lie between 0 and kSlots - 1.
int heroSkill(const HeroParam& hero, int slot) {
    const int skills[UICardHead::kSlots] = {hero.atkID, hero.a_sklID, hero.p1_sklID, hero.p2_sklID, hero.p3_sklID};
    return skills[slot];
}

// The n-th entry of a "|" list; 0 when the list is shorter.
int listEntry(const std::string& list, size_t n) {
    std::vector<int> values;
    StringFormat::parseCsvStringVec(list, values);
    // With "0|2|3", n = 1 gives 2 and n = 4 gives 0. Callers that read unlock conditions take 0 to
    // mean that there is none.
    return n < values.size() ? values[n] : 0;
}

// Goes through rowOrLog so that a missing row is reported with this class's name, table and id.
// Callers have to be ready for null.
RowData* skillRow(int id) {
    return rowOrLog(DataManager::getInstance()->searchSkillById(id), "UICardHead", DATA_SKILL, id);
}

RowData* talentRow(int id) {
    return rowOrLog(DataManager::getInstance()->searchTalentSkillById(id), "UICardHead", DATA_SKILL_LEAD, id);
}

// The skill a talent shows: the first of its list.
RowData* talentSkillRow(const RowData* talent) {
    return talent != nullptr ? skillRow(listEntry(talent->getStringData("skillId"), 0)) : nullptr;
}

// The cover is looked up afresh on each call instead of being kept; null means that the slot or
// its cover is missing.
engine::ui::ImageView* lockCover(engine::ui::CheckBox* slot) {
    engine::ui::ImageView* cover = nullptr;
    if (slot != nullptr) bindChildWidgets(slot, {{"zhe", &cover}});
    return cover;
}

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// An unknown type gives an empty name, which showJob takes as a sign to leave the layout's picture
// alone.
std::string jobPicture(int jobType) {
    switch (jobType) {
        case 1: return "img_shuxing0_fang.png";
        case 2: return "img_shuxing0_gong.png";
        case 3: return "img_shuxing0_fu.png";
        case 4: return "img_shuxing0_xian.png";
        default: return "";
    }
}

}  // namespace

UICardHead* UICardHead::create(int heroId, bool ownedView, bool baseName) {
    UICardHead* card = engine::createInitialisedWith(new UICardHead(), [](UICardHead& head) { return head.init(); });
    // The arguments are applied only after the helper has initialised the node, and initUi's
    // result is not used, so a card without its layout is still returned.
    if (card != nullptr) card->initUi(heroId, ownedView, baseName);
    return card;
}

bool UICardHead::initUi(int heroId, bool ownedView, bool baseName) {
    mHeroId = heroId;
    mOwnedView = ownedView;
    mBaseName = baseName;
    mRoot = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    // The card then stays blank; the stored hero id and flags are already set.
    if (mRoot == nullptr) return true;
    setContentSize(mRoot->getContentSize());
    addChild(mRoot);
    bindWidgets(mRoot, {
                           {"Image_6", &mScaleImg},
                           {"img_back", &mBack},
                           {"Lab_RoleName", &mName, useUiFont},
                           {"Img_Star1", &mStars[0]},
                           {"Img_Star2", &mStars[1]},
                           {"Img_Star3", &mStars[2]},
                           {"Img_Star4", &mStars[3]},
                           {"Img_Star5", &mStars[4]},
                           {"Img_Star6", &mStars[5]},
                           {"Img_Type", &mJob, [](engine::ui::ImageView* job) { job->setScale(1.0f); }},
                       });
    // The mask is needed only for its handler, which is the one the skill panel uses too: a
    // release on either closes the panel.
    engine::ui::Layout* mask = nullptr;
    bindWidgets(mRoot, {{"mask", &mask, nullptr, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                             onBtnSkillPanel(sender, type);
                         }}});
    // Comes after the binding, because the show methods fill the widgets found above.
    updataUi();
    return true;
}

void UICardHead::updataUi() {
    showPicture();
    showName();
    showStars();
    showJob();
    initSkillPanel();
    initSkill(mHeroId);
}

// The hero's id is also the key of its row in the item table, whose "resId" leads to the card
// picture.
void UICardHead::showPicture() {
    const RowData* item =
        rowOrLog(DataManager::getInstance()->searchToolById(mHeroId), "UICardHead", DATA_TOOL, mHeroId);
    if (item == nullptr || mScaleImg == nullptr) return;
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::create(kClipMask));
    // Not inverted and with a threshold of 0, the clip shows the picture only where the mask has
    // some opacity.
    clip->setInverted(false);
    clip->setAlphaThreshold(0.0f);
    if (mBack != nullptr) clip->setPosition(mBack->getPosition());
    mScaleImg->addChild(clip, 1);
    engine::Sprite* picture = engine::Sprite::create(ResourceUtils::getHeroCompleteCardPath(item->getIntData("resId")));
    // Without the picture file the empty clip stays on the card.
    if (picture == nullptr) return;
    // This row is optional, so its absence is not logged. Its "point" gives the anchor as x, then
    // y; with fewer than two values the sprite keeps its default anchor.
    if (const RowData* point = DataManager::getInstance()->searchCardAcPointById(mHeroId)) {
        std::vector<float> anchor;
        StringFormat::parseCsvFloatVec(point->getStringData("point"), anchor);
        if (anchor.size() >= 2) picture->setAnchorPoint(engine::Vec2(anchor[0], anchor[1]));
    }
    picture->setPosition(engine::Vec2(0, -120));
    clip->addChild(picture);
}

void UICardHead::showName() {
    if (mName == nullptr) return;
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    // The choice rests on mBaseName, not on mOwnedView: a hero the player has shows its advanced
    // name and current quality unless the base name was asked for.
    if (hero != nullptr && !mBaseName) {
        setQualityName(mName, hero->getAdvName(), hero->qua);
    } else if (const RowData* character = rowOrLog(DataManager::getInstance()->searchCharacterById(mHeroId),
                                                   "UICardHead", DATA_CHARACTER, mHeroId)) {
        const int id = character->getIntData("id");
        // For the two special ids the string dictionary is read with the character id itself as
        // the key.
        setQualityName(mName, nameFromStrings(id) ? StringsFile::text(id) : character->getStringData("name"),
                       character->getIntData("qua"));
    }
    setTextAddStroke(mName, kNameStroke, 2.0f);
}

void UICardHead::showStars() {
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    const RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId);
    int count = 0;
    // The record's stars count only in the owned view; otherwise the table's do. With neither
    // source the count stays 0 and all the stars are hidden.
    if (mOwnedView && hero != nullptr) {
        count = hero->stars;
    } else if (character != nullptr) {
        count = character->getIntData("stars");
    }
    for (size_t i = 0; i < mStars.size(); ++i) {
        // A count of 3 shows indices 0 to 2 and hides the rest, so stars left visible by the
        // layout are corrected as well.
        if (mStars[i] != nullptr) mStars[i]->setVisible(static_cast<int>(i) < count);
    }
}

void UICardHead::showJob() {
    if (mJob == nullptr) return;
    // Made visible before the lookup, so a missing row still leaves the layout's own picture on
    // show.
    mJob->setVisible(true);
    const RowData* character =
        rowOrLog(DataManager::getInstance()->searchCharacterById(mHeroId), "UICardHead", DATA_CHARACTER, mHeroId);
    if (character == nullptr) return;
    const std::string picture = jobPicture(character->getIntData("jobType"));
    if (!picture.empty()) mJob->loadTexture(ResourceUtils::getIconJobPath(picture));
}

// Counts from 1, as getSkillImgBySkillType does, while getSkillSlot counts from 0. Numbers outside
// the range give null.
engine::ui::ImageView* UICardHead::getStarImgByStarLevel(int n) const {
    return n >= 1 && n <= static_cast<int>(mStars.size()) ? mStars[n - 1] : nullptr;
}

engine::ui::ImageView* UICardHead::getSkillImgBySkillType(int n) const {
    return n >= 1 && n <= kSlots ? mSkillIcons[n - 1] : nullptr;
}

// Also takes -1, the value of mSelectedSlot when nothing is selected, and answers null.
engine::ui::CheckBox* UICardHead::getSkillSlot(int slot) const {
    return slot >= 0 && slot < kSlots ? mSkillSlots[slot] : nullptr;
}

void UICardHead::initSkillPanel() {
    if (mRoot == nullptr) return;
    bindWidgets(
        mRoot, {{"skill_desc", &mSkillPanel, [this](engine::ui::Layout* panel) {
                     // The panel stays closed until openPanel shows it.
                     panel->setVisible(false);
                     panel->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                         onBtnSkillPanel(sender, type);
                     });
                 }}});
    if (mSkillPanel == nullptr) return;
    // Each line's value is its child "text".
    auto valueFont = [](engine::ui::Text* line) {
        engine::ui::Text* value = nullptr;
        bindChildWidgets(line, {{"text", &value, useUiFont}});
    };
    bindWidgets(mSkillPanel, {
                                 {"img_name", &mPanelKind},
                                 {"name", &mPanelName, useUiFont},
                                 {"active", &mPanelUnlock, useUiFont},
                                 {"desc", &mPanelDesc, useUiFont},
                                 {"CD", &mPanelCd, valueFont},
                                 {"CD2", &mPanelCd2, valueFont},
                                 {"cost", &mPanelCost, valueFont},
                             });
}

// The argument is ignored and mHeroId is used. The first loop binds each slot and resets its cover
// and icon; after that, either the talent loop or the table loop sets the icons and handlers.
void UICardHead::initSkill(int) {
    if (mRoot == nullptr) return;
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId);
    const std::string open = character != nullptr ? character->getStringData("open") : "";
    for (int i = 0; i < kSlots; ++i) {
        // Widget names count from 1: slot 0 is "skill_1" with the box "Img_skill_boder1".
        const std::string icon = "skill_" + std::to_string(i + 1);
        const std::string box = "Img_skill_boder" + std::to_string(i + 1);
        bindWidgets(mRoot, {{icon.c_str(), &mSkillIcons[i]}, {box.c_str(), &mSkillSlots[i]}});
        if (engine::ui::ImageView* cover = lockCover(mSkillSlots[i])) {
            engine::ui::Text* coverText = nullptr;
            bindChildWidgets(cover, {{"active", &coverText, useUiFont}});
            const int opensAt = listEntry(open, static_cast<size_t>(i));
            // An entry of 3 covers the slot at quality 2 and uncovers it at quality 3; an entry of
            // 0 never covers it. The main hero is left out because setSkill decides on its covers.
            cover->setVisible(mOwnedView && hero != nullptr && !hero->isMainHero() && opensAt > 0 &&
                              hero->qua < opensAt);
        }
        // Hidden until showSkillIcon finds a row, so that no placeholder from the layout shows
        // through.
        if (mSkillIcons[i] != nullptr) mSkillIcons[i]->setVisible(false);
    }
    if (hero != nullptr && hero->isMainHero()) {
        // sexTyp indexes talentBySex below. With another value the icons stay hidden and the slots
        // get no handler here.
        if (hero->sexTyp != 0 && hero->sexTyp != 1) return;
        for (int i = 0; i < kSlots; ++i) {
            const int talent = kSlotKinds[i].talentBySex[hero->sexTyp];
            const int skill = heroSkill(*hero, i);
            setSkill(i, skill, talent);
            if (mSkillSlots[i] == nullptr) continue;
            const std::string column = kSlotKinds[i].column;
            const engine::Color3B colour = kSlotKinds[i].colour;
            // The loop's values are captured by copy, since the handler runs long after this
            // iteration has ended.
            mSkillSlots[i]->addEventListener(
                [this, i, column, skill, talent, colour](engine::Ref* sender, engine::ui::CheckBox::EventType event) {
                    onBtnClickPlayer(sender, event, i, column, skill, talent, colour);
                });
        }
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        const std::string column = kSlotKinds[i].column;
        setSkill(i, character, column);
        if (mSkillSlots[i] == nullptr) continue;
        const engine::Color3B colour = kSlotKinds[i].colour;
        mSkillSlots[i]->addEventListener(
            [this, i, column, colour](engine::Ref* sender, engine::ui::CheckBox::EventType event) {
                onBtnClick(sender, event, i, column, colour);
            });
    }
}

void UICardHead::showSkillIcon(int slot, const RowData* skill) {
    engine::ui::ImageView* icon = mSkillIcons[slot];
    if (icon == nullptr) return;
    // An icon without a row is hidden, so that it does not keep an earlier skill's picture.
    if (skill == nullptr) {
        icon->setVisible(false);
        return;
    }
    icon->loadTexture(ResourceUtils::getSmallIconPath(skill->getIntData("resId")));
    icon->setVisible(true);
}

void UICardHead::setSkill(int slot, int skillId, int talentSkillId) {
    if (slot < 0 || slot >= kSlots) return;
    // An id of 0 or more is a learned skill and gets its own icon; -1 marks one that is not
    // learned, and the talent stands in for it.
    if (skillId > -1) {
        showSkillIcon(slot, skillRow(skillId));
        return;
    }
    // A talent the main hero has not learned: its skill under a lock in the owned view.
    showSkillIcon(slot, talentSkillRow(talentRow(talentSkillId)));
    // initSkill has just hidden the main hero's covers, so only the slots not yet learned get
    // theirs back.
    if (engine::ui::ImageView* cover = lockCover(mSkillSlots[slot])) cover->setVisible(mOwnedView);
}

void UICardHead::setSkill(int slot, RowData* characterRow, const std::string& column) {
    if (slot < 0 || slot >= kSlots) return;
    // Without a character row the icon is simply hidden.
    showSkillIcon(slot, characterRow != nullptr ? skillRow(characterRow->getIntData(column)) : nullptr);
}

void UICardHead::onBtnSkillPanel(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (mSkillPanel == nullptr) return;
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        // The mask can be touched while the panel is closed, so the click sounds only when there
        // is something to close.
        if (mSkillPanel->isVisible()) SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    mSkillPanel->setVisible(false);
    // The box is cleared along with the panel, so that the next tap on the same slot selects it
    // and opens the panel again.
    if (engine::ui::CheckBox* selected = getSkillSlot(mSelectedSlot)) selected->setSelected(false);
    mSelectedSlot = -1;
}

// Returns true only when the panel was opened for this slot and the caller should fill it. The
// sound plays in any case, even without a panel.
bool UICardHead::openPanel(engine::ui::CheckBox::EventType event, int slot) {
    SoundUtils::playSoundEffect("dianji");
    if (mSkillPanel == nullptr) return false;
    // A second tap on the selected slot closes the panel. mSelectedSlot keeps its value here,
    // which matters on the next selection.
    if (event == engine::ui::CheckBox::EventType::UNSELECTED) {
        mSkillPanel->setVisible(false);
        return false;
    }
    mSkillPanel->setVisible(true);
    if (mSelectedSlot > -1) {
        if (engine::ui::CheckBox* previous = getSkillSlot(mSelectedSlot)) previous->setSelected(false);
    }
    mSelectedSlot = slot;
    // The slot may equal the previous one: after slot 2 is opened and tapped shut, a third tap
    // first clears box 2 above, and this line selects it again.
    if (engine::ui::CheckBox* current = getSkillSlot(slot)) current->setSelected(true);
    return true;
}

void UICardHead::onBtnClickPlayer(engine::Ref*, engine::ui::CheckBox::EventType event, int slot,
                                  const std::string& column, int skillId, int talentSkillId,
                                  engine::Color3B nameColour) {
    if (!openPanel(event, slot)) return;
    // The talent is looked up only for a skill not yet learned. For a learned one it stays null,
    // which makes opensAt 0 and hides the unlock line.
    const RowData* talent = skillId > -1 ? nullptr : talentRow(talentSkillId);
    const RowData* skill = skillId > -1 ? skillRow(skillId) : talentSkillRow(talent);
    // The row is dereferenced next, so a null must not get past this check.
    ENGINE_FAIL_IF(skill == nullptr, "UICardHead: no skill row for the slot");
    // The last argument lifts the description inside the panel: 30 here, 50 in onBtnClick.
    fillPanel(*skill, column, nameColour, 30);
    if (mPanelUnlock == nullptr) return;
    const int opensAt = talent != nullptr ? listEntry(talent->getStringData("openLevel"), 0) : 0;
    mPanelUnlock->setVisible(opensAt > 0);
    // The number stands between two dictionary strings: a level of 10 gives an opening bracket,
    // text 20329, " 10 ", text 20107 and a closing bracket.
    if (opensAt > 0)
        mPanelUnlock->setString("(" + text(20329) + " " + std::to_string(opensAt) + " " + text(20107) + ")");
}

void UICardHead::onBtnClick(engine::Ref*, engine::ui::CheckBox::EventType event, int slot, const std::string& column,
                            engine::Color3B nameColour) {
    if (!openPanel(event, slot)) return;
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(mHeroId);
    RowData* character = DataManager::getInstance()->searchCharacterById(mHeroId);
    // In the owned view the hero's record names the skill. If it gives no row, or in any other
    // view, the character table's column is used.
    const RowData* skill = mOwnedView && hero != nullptr ? skillRow(heroSkill(*hero, slot)) : nullptr;
    if (skill == nullptr && character != nullptr) skill = skillRow(character->getIntData(column));
    ENGINE_FAIL_IF(skill == nullptr, "UICardHead: no skill row for the slot");
    fillPanel(*skill, column, nameColour, 50);
    if (mPanelUnlock == nullptr) return;
    const int opensAt =
        character != nullptr ? listEntry(character->getStringData("open"), static_cast<size_t>(slot)) : 0;
    // The same quality test as for the cover in initSkill, but without mOwnedView: it applies to
    // any hero the player has. With no record the line is hidden.
    const bool locked = hero != nullptr && !hero->isMainHero() && opensAt > 0 && hero->qua < opensAt;
    mPanelUnlock->setVisible(locked);
    if (!locked) return;
    // The quality needed to unlock the slot picks the sentence: 2, 3 and 4 have one each.
    switch (opensAt) {
        case 2: mPanelUnlock->setString(text(20104)); break;
        case 3: mPanelUnlock->setString(text(20105)); break;
        case 4: mPanelUnlock->setString(text(20106)); break;
        default: break;
    }
}

void UICardHead::fillPanel(const RowData& skill, const std::string& column, const engine::Color3B& nameColour,
                           float textRise) {
    // The column name doubles as the file name: "atkID" loads Image/Icon/global/atkID.png.
    if (mPanelKind != nullptr) mPanelKind->loadTexture("Image/Icon/global/" + column + ".png");
    if (mPanelName != nullptr) {
        mPanelName->setString(skill.getStringData("name"));
        mPanelName->setTextColor(engine::Color4B(nameColour.r, nameColour.g, nameColour.b, 255));
    }
    if (mPanelDesc != nullptr) {
        // The description is a child added anew for each skill. The old one is found by name and
        // removed first, or the texts would pile up on each other.
        if (mPanelDesc->getChildByName(kRichTextName) != nullptr) mPanelDesc->removeChildByName(kRichTextName);
        if (SimpleRichText* description = SimpleRichText::create()) {
            const engine::Size area = mPanelDesc->getContentSize();
            // Automatic sizing has to be off for the size set below to hold and give the text its
            // area.
            description->ignoreContentAdaptWithSize(false);
            description->setAnchorPoint(engine::Vec2(0, 1));
            description->setContentSize(area);
            // With the anchor at the top left, this places the text's top edge: an area 100 high
            // and a rise of 30 put it at 130, and the text runs down from there.
            description->setPosition(engine::Vec2(-150, area.height + textRise));
            description->setString(skill.getStringData("capTxt"), 22, kDescriptionColour);
            // The name is what lets the next call find this child and remove it.
            description->setName(kRichTextName);
            mPanelDesc->addChild(description, 0);
        }
    }
    showValue(mPanelCd, skill, "skl_cd");
    showValue(mPanelCd2, skill, "ini_cd");
    showValue(mPanelCost, skill, "sp");
}

// A negative value hides its line; otherwise the line's "text" shows the cell as written.
void UICardHead::showValue(engine::ui::Text* line, const RowData& skill, const char* column) {
    if (line == nullptr) return;
    // Zero still counts as a value: a cell of 0 is shown as "0", while -1 hides the whole line.
    const bool shown = skill.getIntData(column) >= 0;
    line->setVisible(shown);
    if (!shown) return;
    engine::ui::Text* value = nullptr;
    // The value's widget is looked up again on each call, since initSkillPanel only set its font
    // and kept no pointer.
    bindChildWidgets(line, {{"text", &value}});
    if (value != nullptr) value->setString(skill.getStringData(column));
}
