/*
 * Fills the advance and star-up parts of the hero screen from curHero, its table rows and the item
 * counts in ToolModel. A refresh reads these anew, so it has to run again after the hero, its
 * chips or the coins change. Chips follow one path: chipProgressOf works out a text and a percent,
 * showChipProgress writes them, and putChipIcon rebuilds an icon with its count. startStarUp is
 * the step that sends a request. The widgets in ui must be bound beforehand, and the small helpers
 * skip missing ones.
 */
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHero.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/QualityName.h"
#include "Widget/SkillIcon.h"
#include "engine/ProgressTimer.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

const engine::Color3B kShort(217, 46, 46);
const engine::Color3B kEnough(84, 221, 81);
const engine::Color3B kLevelMet(218, 219, 91);
const engine::Color3B kChipOutline(106, 32, 17);
const engine::Color3B kTitleOutline(0, 0, 0);
const engine::Color3B kChipNameOutline(121, 3, 3);
// Also the loop bound over the star image arrays, whose six elements bindStars fills by fixed
// numbers, so a higher cap needs larger arrays and a changed bindStars as well.
constexpr int kMaxStars = 6;
constexpr int kLargeFontChannel = 1006;

std::string commonText(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void setColour(engine::ui::Text* label, const engine::Color3B& colour) {
    if (label != nullptr) label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

int ownedCount(int templateId) { return ToolModel::getInstance()->searchNumByTemplateId(templateId); }

// Owned of needed on a text and a bar; the cap shows its own text and a full bar.
struct ChipProgress {
    std::string text;
    float percent = 100.0f;
};

// Below the cap the text keeps the true count while the percent stops at 100: 5 held of 20 needed
// gives "5/20" and 25, and 30 of 20 gives "30/20" and 100.
ChipProgress chipProgressOf(const HeroParam& hero) {
    if (hero.stars >= kMaxStars) return {commonText(10228), 100.0f};
    const int owned = ownedCount(hero.starUpChipId);
    const int amount = hero.starUpChipAmount;
    ChipProgress progress{std::to_string(owned) + "/" + std::to_string(amount), 100.0f};
    // Dividing only when fewer are held than needed rules out an amount of 0, as long as the held
    // count is zero or more. The casts matter, since 5 / 20 in integers would be 0.
    if (owned < amount) progress.percent = static_cast<float>(owned) / static_cast<float>(amount) * 100.0f;
    return progress;
}

// Callers pass a null bar where a radial timer shows the progress, and set the timer's percentage
// themselves.
void showChipProgress(const ChipProgress& progress, engine::ui::Text* label, engine::ui::LoadingBar* bar) {
    setTextOutlined(label, progress.text, kChipOutline, 2.0f);
    if (bar != nullptr) bar->setPercent(progress.percent);
}

// The item head of a chip with its owned count, centred in its emptied holder.
UIToolHeader* putChipIcon(engine::ui::Layout* holder, int templateId) {
    if (holder == nullptr) return nullptr;
    // Emptying first keeps repeated refreshes from stacking icons, so an icon returned by an
    // earlier call should not be kept.
    holder->removeAllChildren();
    UIToolHeader* icon = UIToolHeader::create(templateId);
    if (icon == nullptr) return nullptr;
    icon->setNumEx(ownedCount(templateId), engine::Color3B(255, 255, 255));
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = holder->getContentSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(icon);
    return icon;
}

}  // namespace

// Switches the glow armature, found by its child name, on or off. Stopping alone would leave it
// visible on the button, so visibility follows the same flag. A button without a glow is left as
// it is.
void LayerHero::startAnimationStartAdv(engine::ui::Button* button, bool on) {
    if (button == nullptr) return;
    auto* glow = dynamic_cast<engine::Armature*>(button->getChildByName(kButtonGlowName));
    if (glow == nullptr) return;
    if (on) {
        glow->getAnimation()->playWithIndex(0);
    } else {
        glow->getAnimation()->stop();
    }
    glow->setVisible(on);
}

// Draws the advance panel from the row of the hero's present advance level and the row after it.
// The flag has (both rows exist) chooses between the normal and the top-level view, and breaking
// chooses between the advance and the break widgets.
void LayerHero::updateAdvInfo() {
    if (curHero == nullptr) return;
    DataManager* data = DataManager::getInstance();
    const RowData* cur = rowOrLog(data->searchHeroAdvanceById(curHero->templateId, curHero->advLvl), "LayerHero",
                                  DATA_HERO_ADVANCED, curHero->templateId * 100 + curHero->advLvl);
    // Looked up without rowOrLog, since having no row after the top level is a normal state.
    const RowData* next = data->searchHeroAdvanceById(curHero->templateId, curHero->advLvl + 1);
    const bool has = cur != nullptr && next != nullptr;
    const int value = cur != nullptr ? cur->getIntData("value") : 0;
    const int maxValue = cur != nullptr ? cur->getIntData("maxValue") : 0;

    if (!has) {
        if (ui.advProgressBar != nullptr) ui.advProgressBar->setPercent(100.0f);
        setText(ui.advProgressLabel, commonText(10223));
    } else {
        if (ui.advProgressBar != nullptr) {
            // 30 of 120 gives 25; a maximum of 0 gives an empty bar instead of a division by zero.
            ui.advProgressBar->setPercent(
                maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) * 100.0f : 0.0f);
        }
        setText(ui.advProgressLabel, std::to_string(value) + "/" + std::to_string(maxValue));
    }

    if (cur != nullptr) {
        setQualityName(ui.advSkillLabel1, cur->getStringData("name"), cur->getIntData("qua"));
        setQualityName(ui.advSkillLabel2, cur->getStringData("nextName"), cur->getIntData("nextQua"));
    }

    setShown(ui.advTitleLabel, !curHero->isMainHero());
    // Cleared before the row is tested, so that a hero without a row does not keep the previous
    // hero's skill icon.
    if (ui.advSkillPanel != nullptr) ui.advSkillPanel->removeAllChildren();
    if (cur != nullptr) {
        std::vector<std::string> parts;
        // The column holds the title and then a skill id, parted by a bar sign: "Title|3001" sets
        // the title and builds the icon for 3001, while "Title" alone leaves the skill panel
        // empty.
        StringFormat::parseCsvStringVec(cur->getStringData("show"), parts, '|');
        if (!parts.empty()) setTextOutlined(ui.advTitleLabel, parts[0], kTitleOutline, 2.0f);
        if (parts.size() >= 2 && ui.advSkillPanel != nullptr) {
            if (SkillIcon* icon = SkillIcon::create(leading::toInt(parts[1].c_str()))) {
                icon->setShowTips(true);
                icon->setScale(0.7f);
                const engine::Size size = ui.advSkillPanel->getContentSize();
                icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                ui.advSkillPanel->addChild(icon);
            }
        }
    }

    // The coin picture has no field of its own, so it is reached as a sibling of the coin label; a
    // missing label or parent gives null, which setShown accepts.
    engine::Node* coinImage = ui.advCoinLabel != nullptr && ui.advCoinLabel->getParent() != nullptr
                                  ? ui.advCoinLabel->getParent()->getChildByName("Image_yinbi")
                                  : nullptr;
    setShown(ui.advCoinLabel, has);
    setShown(coinImage, has);
    setShown(ui.advMaxLevelLabel, !has);
    if (!has) {
        setText(ui.advMaxLevelLabel, commonText(10224));
    } else {
        setText(ui.advCoinLabel, std::to_string(curHero->costCoin));
        const bool poor = MainModel::getInstance()->getMainParam()->coin < curHero->costCoin;
        setColour(ui.advCoinLabel, poor ? engine::Color3B::RED : engine::Color3B::WHITE);
    }

    setShown(ui.advMaterialPanel, has);
    if (ui.advMaterialPanel != nullptr) {
        ui.advMaterialPanel->removeAllChildren();
        const engine::Size panel = ui.advMaterialPanel->getContentSize();
        const int n = static_cast<int>(curHero->advMatList.size());
        for (int i = 0; i < n; ++i) {
            const AdvMatParam& material = curHero->advMatList[i];
            UIToolHeader* icon = UIToolHeader::create(material.templateId);
            // A skipped icon still uses up its index, so its place in the row stays empty.
            if (icon == nullptr) continue;
            const int owned = ownedCount(material.templateId);
            icon->setBottomNum(std::to_string(owned) + "/" + std::to_string(material.amount));
            icon->setBottomFontSize(SystemUtils::getChannelId() == kLargeFontChannel ? 27 : 20);
            icon->setScale(0.7f);
            icon->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            const int w = static_cast<int>(icon->getBoundingBox().size.width);
            // Centres the row with gaps of 20, using the width measured after scaling. Three icons
            // 70 wide in a panel of 400 take 250, so they stand at 75, 165 and 255. The
            // left-middle anchor makes x the left edge.
            const int x = i * (w + 20) + static_cast<int>((panel.width - n * w - (n - 1) * 20) / 2);
            icon->setPosition(
                engine::Vec2(static_cast<float>(x), static_cast<float>(static_cast<int>(panel.height / 2 + 10))));
            if (owned < material.amount) {
                icon->setTouchEnabled(true);
                // Copied by value because material refers into advMatList, while the listener
                // lives as long as the icon.
                const int templateId = material.templateId;
                icon->addTouchEventListener(
                    [this, templateId](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                        onBtnMatClicked(sender, type, templateId);
                    });
                icon->setBottomNumColor(kShort);
                icon->setAddCornerIcon(true);
            } else {
                icon->showMatEffect(true);
                icon->setBottomNumColor(kEnough);
            }
            ui.advMaterialPanel->addChild(icon);
        }
    }

    setShown(ui.advLevelLabel, has);
    setText(ui.advLevelLabel, commonText(10225) + std::to_string(curHero->advNeedLevel));
    setColour(ui.advLevelLabel, curHero->level < curHero->advNeedLevel ? engine::Color3B::RED : kLevelMet);

    const bool ok = curHero->isHeroAdvValid();
    // One step short of the maximum calls for a break instead of an advance: 9 of 10 shows the
    // break widgets, 3 of 10 the advance ones. Without a row both numbers are 0, which counts as
    // an advance.
    const bool breaking = maxValue == value + 1;
    // Just the button about to be shown is updated; the other one is hidden below together with
    // its glow.
    startAnimationStartAdv(breaking ? ui.btnBreak : ui.btnAdvance, ok);
    setShown(ui.advEffectImage, !breaking);
    setShown(ui.advCostImage, !breaking);
    setShown(ui.btnAdvance, !breaking);
    setShown(ui.advAttrPanel, true);
    setShown(ui.breakEffectImage, breaking);
    setShown(ui.breakCostImage, breaking);
    setShown(ui.btnBreak, breaking);

    for (engine::ui::ImageView* arrow : ui.advArrows) setShown(arrow, has);
    struct Gain {
        engine::ui::Text* label;
        const char* column;
        int own;
    };
    const Gain gains[] = {{ui.advAtkValue, "atk", curHero->atk},
                          {ui.advHpValue, "hp", curHero->hp},
                          {ui.advPddValue, "pdd", curHero->pdd},
                          {ui.advMddValue, "mdd", curHero->mdd}};
    for (const Gain& gain : gains) {
        if (!has) {
            setText(gain.label, std::to_string(gain.own));
        } else {
            // The flag has guarantees both rows here. A column of 120 now and 150 next shows
            // "+30"; at the top level the loop shows the hero's full value instead.
            setText(gain.label, "+" + std::to_string(next->getIntData(gain.column) - cur->getIntData(gain.column)));
        }
    }

    const bool physical = curHero->atkTyp == 1;
    setText(ui.advAtkLabel, commonText(physical ? 10226 : 10227));
    if (ui.advAtkTypeImage != nullptr) {
        ui.advAtkTypeImage->loadTexture(
            ResourceUtils::getIconGlobalPath(physical ? "img_gongji.png" : "img_fagong.png"));
    }
    updateHeroParticle();
}

// Refreshes the card's stars for any hero, then the star-up panel for heroes other than the main
// one. Below the cap the growth figures of the present and the next star stand side by side; at
// the cap the second set is emptied and the full-star image appears.
void LayerHero::updateHeroStarUpInfo() {
    if (curHero == nullptr) return;
    const int stars = curHero->stars;
    for (int i = 0; i < kMaxStars; ++i) setShown(ui.cardStarImages[i], i < stars);
    if (curHero->isMainHero()) return;

    const ChipProgress progress = chipProgressOf(*curHero);
    showChipProgress(progress, ui.starChipLabel, nullptr);
    if (ui.starChipTimer != nullptr) ui.starChipTimer->setPercentage(progress.percent);

    if (ui.starUpAttrPanel != nullptr) {
        const bool physical = curHero->atkTyp == 1;
        // Looked up by name because initStarUpPanel binds this caption just to set its font and
        // keeps no pointer to it.
        setText(dynamic_cast<engine::ui::Text*>(ui.starUpAttrPanel->getChildByName("Label_gongji")),
                commonText(physical ? 10221 : 10222));
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(ui.starUpAttrPanel->getChildByName("Image_gongji"))) {
            image->loadTexture(ResourceUtils::getIconGlobalPath(physical ? "img_gongji2.png" : "img_fagong2.png"));
        }
    }

    DataManager* data = DataManager::getInstance();
    const RowData* cur = rowOrLog(data->searchStarUpById(curHero->templateId, stars), "LayerHero", DATA_STAR_UP,
                                  curHero->templateId * 100 + stars);
    engine::ui::Text* const curLabels[] = {ui.starUpAtkCur, ui.starUpHpCur, ui.starUpPddCur, ui.starUpMddCur};
    engine::ui::Text* const nextLabels[] = {ui.starUpAtkNext, ui.starUpHpNext, ui.starUpPddNext, ui.starUpMddNext};
    const char* const columns[] = {"groAtk", "groHp", "groPdd", "groMdd"};
    const bool capped = stars >= kMaxStars;
    showChipProgress(progress, ui.starUpChipLabel, ui.starUpChipBar);
    for (engine::ui::ImageView* arrow : ui.starUpArrows) setShown(arrow, !capped);
    setShown(ui.maxStarImage, capped);
    setText(ui.starUpTitleLabel, capped ? "" : commonText(10229));
    if (!capped) {
        const RowData* next = rowOrLog(data->searchStarUpById(curHero->templateId, stars + 1), "LayerHero",
                                       DATA_STAR_UP, curHero->templateId * 100 + stars + 1);
        if (cur != nullptr && next != nullptr) {
            for (int i = 0; i < 4; ++i) {
                setText(curLabels[i], cur->getStringData(columns[i]));
                setText(nextLabels[i], next->getStringData(columns[i]));
            }
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            if (cur != nullptr) setText(curLabels[i], cur->getStringData(columns[i]));
            setText(nextLabels[i], "");
        }
    }

    for (int i = 0; i < kMaxStars; ++i) {
        setShown(ui.starRow1Images[i], i < stars);
        // The second row shows one star more than the hero has: at 3 stars the rows show 3 and 4.
        // At the cap both show six, since the index ends at 5.
        setShown(ui.starRow2Images[i], i <= stars);
    }
    putStarUpSlots();
}

// Rebuilds both chip slots with fresh counts and listeners. It must run again when the hero
// changes, because the second listener is tied to the chip id read during the call.
void LayerHero::putStarUpSlots() {
    if (curHero == nullptr) return;
    if (UIToolHeader* almighty = putChipIcon(ui.starUpAlmightySlot, HeroModel::kAlmightyChip)) {
        almighty->setScale(0.7f);
        almighty->setTouchEnabled(true);
        almighty->addTouchEventListener(buttonFor(HERO_BTN_ALMIGHTY_OPEN));
    }
    if (UIToolHeader* source = putChipIcon(ui.starUpSourceSlot, curHero->starUpChipId)) {
        source->setScale(0.7f);
        source->setTouchEnabled(true);
        const int chip = curHero->starUpChipId;
        source->addTouchEventListener([this, chip](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnMatClicked(sender, type, chip);
        });
    }
}

// The checks run in order: a capped hero gets a tip, too few chips open the place to find them,
// and only then is the request sent. The cap comes before the chips so that a hero at 6 stars is
// not sent looking for more.
void LayerHero::startStarUp() {
    if (curHero == nullptr || curHero->isMainHero()) return;
    if (curHero->stars >= kMaxStars) {
        CustomTips::showUtf8(commonText(10235), "Image/Icon/global/img_tishi_di.png", 35,
                             engine::Color3B(249, 238, 130));
        return;
    }
    if (ownedCount(curHero->starUpChipId) < curHero->starUpChipAmount) {
        openEquipSource(curHero->starUpChipId);
        return;
    }
    // Stored before the message goes out, so the model gets the figures from before the new star.
    // The order is hp, atk, pdd, mdd, power; these are unnamed numbers, so a swap would compile
    // without notice.
    HeroModel::getInstance()->setBaseAttriParam({static_cast<float>(curHero->hp), static_cast<float>(curHero->atk),
                                                 static_cast<float>(curHero->pdd), static_cast<float>(curHero->mdd),
                                                 curHero->battlePower});
    growHeroId = curHeroId;
    HeroController::sendHeroStarUpMsg(curHeroId);
}

void LayerHero::putAlmightyIcons() {
    if (curHero == nullptr) return;
    putChipIcon(ui.almightyChipSlot, HeroModel::kAlmightyChip);
    putChipIcon(ui.heroChipSlot, curHero->starUpChipId);
}

// Refreshes what depends on the chip counts without reading the attribute rows. The progress is
// worked out once so that the star-up panel, the ring and the exchange panel agree.
void LayerHero::updateChipsDetails() {
    if (curHero == nullptr) return;
    putStarUpSlots();
    const ChipProgress progress = chipProgressOf(*curHero);
    showChipProgress(progress, ui.starUpChipLabel, ui.starUpChipBar);
    showChipProgress(progress, ui.starChipLabel, nullptr);
    if (ui.starChipTimer != nullptr) ui.starChipTimer->setPercentage(progress.percent);
    putAlmightyIcons();
    showChipProgress(progress, ui.almightyProgressLabel, ui.almightyProgressBar);
}

void LayerHero::updateAlmightyPanel() {
    if (curHero == nullptr) return;
    putAlmightyIcons();
    DataManager* data = DataManager::getInstance();
    // The chip's name takes two steps through the tool table: the hero's row gives the chip id in
    // transNeed, and that id's row gives itemName. If either row is missing, the label keeps its
    // text.
    if (const RowData* heroRow =
            rowOrLog(data->searchToolById(curHero->templateId), "LayerHero", DATA_TOOL, curHero->templateId)) {
        if (const RowData* chip = rowOrLog(data->searchToolById(heroRow->getIntData("transNeed")), "LayerHero",
                                           DATA_TOOL, heroRow->getIntData("transNeed"))) {
            setTextOutlined(ui.heroChipLabel, chip->getStringData("itemName"), kChipNameOutline, 2.0f);
        }
    }
    showChipProgress(chipProgressOf(*curHero), ui.almightyProgressLabel, ui.almightyProgressBar);
}
