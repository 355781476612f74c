/*
 * Draws the six equipment slots of the shown hero and handles touches on them. initEquipSlots
 * builds one icon per slot, and updateAllEquip redraws them from the ids in curHero, where an id
 * below 1 means an empty slot. A touch goes through onEquipClick, which tests the opening level,
 * to popupToolInfo, which chooses between putting on a spare, showing where to get a piece and
 * opening the workshop. The hero's stats are stored before a piece can change, and
 * onLayerSmithyClose uses the workshop's change record to play the effect and then clears it.
 */
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "HeroModule/Screens/LayerEquipPutOn.h"
#include "HeroModule/Screens/LayerHero.h"
#include "Navigation/Routes.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/WidgetBinder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

// onEquipClick cancels its timer by this key, so the deferred touch must be scheduled under the
// same one.
constexpr const char* kEquipClickKey = "LayerHero::onEquipClick";
constexpr const char* kCanWearHint = "Image_kechuandai";
constexpr const char* kNothingToWearHint = "Image_wuzhuangbei";
constexpr int kLockedPrefixText = 10064;
constexpr int kLockedSuffixText = 10230;

struct SlotRow {
    EQUIP_ITEM_TYPE kind;
    HERO_BTN_ID button;
    int sourceRow;  // the setting row of the item an empty slot shows the sources of
};

// Ties each equipment kind to its button and its setting row. Both slotOf lookups search it, so a
// new kind needs a row here as well as a case in getEquipBtn and getToolId.
const SlotRow kSlots[] = {
    {EQUIP_ITEM_TYPE_HAT, HERO_BTN_EQUIP_HEAD, 10040},       {EQUIP_ITEM_TYPE_CLOTHES, HERO_BTN_EQUIP_BODY, 10041},
    {EQUIP_ITEM_TYPE_WEAPON, HERO_BTN_EQUIP_WEAPON, 10039},  {EQUIP_ITEM_TYPE_EARRINGS, HERO_BTN_EQUIP_EARRING, 10042},
    {EQUIP_ITEM_TYPE_HORSE, HERO_BTN_EQUIP_WARHORSE, 10043}, {EQUIP_ITEM_TYPE_BOOK, HERO_BTN_EQUIP_WARBOOK, 10044},
};

const SlotRow* slotOf(EQUIP_ITEM_TYPE kind) {
    for (const SlotRow& slot : kSlots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

const SlotRow* slotOf(HERO_BTN_ID button) {
    for (const SlotRow& slot : kSlots) {
        if (slot.button == button) return &slot;
    }
    return nullptr;
}

// A frame without a child of that name is left as it is.
void setHint(engine::Node* frame, const char* name, bool visible) {
    if (engine::Node* hint = frame->getChildByName(name)) hint->setVisible(visible);
}

// The hero's stats before a change, for the rolling count afterwards.
void keepBaseAttributes(const HeroParam& hero) {
    // The order is hp, atk, pdd, mdd, battle power, the same as in startAdvance; both callers must
    // keep to it.
    HeroModel::getInstance()->setBaseAttriParam({static_cast<float>(hero.hp), static_cast<float>(hero.atk),
                                                 static_cast<float>(hero.pdd), static_cast<float>(hero.mdd),
                                                 hero.battlePower});
}

}  // namespace

void LayerHero::initEquipSlots() {
    struct Binding {
        engine::ui::ImageView* frame;
        HERO_BTN_ID id;
        // Points at the member of ui, so that initEquipIcon can fill it in through its reference
        // parameter.
        UIToolHeader** icon;
    };
    // The buttons are bound in this order, the icons made in the next.
    const Binding bindings[] = {
        {ui.weaponFrame, HERO_BTN_EQUIP_WEAPON, &ui.weaponIcon},
        {ui.bodyFrame, HERO_BTN_EQUIP_BODY, &ui.bodyIcon},
        {ui.warhorseFrame, HERO_BTN_EQUIP_WARHORSE, &ui.warhorseIcon},
        {ui.headFrame, HERO_BTN_EQUIP_HEAD, &ui.headIcon},
        {ui.earringFrame, HERO_BTN_EQUIP_EARRING, &ui.earringIcon},
        {ui.warbookFrame, HERO_BTN_EQUIP_WARBOOK, &ui.warbookIcon},
    };
    // An entry stays null when its frame is missing, and the second loop then makes no icon for
    // that slot.
    engine::ui::Button* buttons[6] = {};
    for (size_t i = 0; i < std::size(bindings); ++i) {
        if (bindings[i].frame == nullptr) continue;
        bindChildWidgets(bindings[i].frame, {{"Button_kuang", &buttons[i], nullptr, buttonFor(bindings[i].id)}});
    }
    // The indices refer to bindings: weapon, body, head, earring, war-book and last war-horse.
    for (const size_t i : {0u, 1u, 3u, 4u, 5u, 2u}) {
        if (buttons[i] != nullptr) initEquipIcon(*bindings[i].icon, buttons[i], bindings[i].id);
    }
}

// The icon lies on top of its button and takes touches itself, so it gets the same handler as the
// button; otherwise a worn piece would not answer a tap on its picture. If creation fails the
// member is null, which the other slot methods test for.
void LayerHero::initEquipIcon(UIToolHeader*& icon, engine::Node* holder, HERO_BTN_ID id) {
    icon = UIToolHeader::create();
    if (icon == nullptr) return;
    icon->setTouchEnabled(true);
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = holder->getContentSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Stays hidden until updateEquip finds a worn piece.
    icon->setVisible(false);
    icon->addTouchEventListener(buttonFor(id));
    holder->addChild(icon);
}

// Null for a kind outside the six and for a slot whose icon was not made, so callers test the
// result.
UIToolHeader* LayerHero::getEquipBtn(EQUIP_ITEM_TYPE kind) const {
    switch (kind) {
        case EQUIP_ITEM_TYPE_HAT: return ui.headIcon;
        case EQUIP_ITEM_TYPE_CLOTHES: return ui.bodyIcon;
        case EQUIP_ITEM_TYPE_WEAPON: return ui.weaponIcon;
        case EQUIP_ITEM_TYPE_EARRINGS: return ui.earringIcon;
        case EQUIP_ITEM_TYPE_HORSE: return ui.warhorseIcon;
        case EQUIP_ITEM_TYPE_BOOK: return ui.warbookIcon;
    }
    return nullptr;
}

// Gives -1 without a hero or for an unknown kind. Callers that test for an id below 1 treat that
// like an empty slot.
int LayerHero::getToolId(EQUIP_ITEM_TYPE kind, const HeroParam* hero) {
    if (hero == nullptr) return -1;
    switch (kind) {
        case EQUIP_ITEM_TYPE_HAT: return hero->head;
        case EQUIP_ITEM_TYPE_CLOTHES: return hero->body;
        case EQUIP_ITEM_TYPE_WEAPON: return hero->weapon;
        case EQUIP_ITEM_TYPE_EARRINGS: return hero->earring;
        case EQUIP_ITEM_TYPE_HORSE: return hero->warhorse;
        case EQUIP_ITEM_TYPE_BOOK: return hero->warbook;
    }
    return -1;
}

int LayerHero::getNeedToolId(const EQUIP_ITEM_TYPE& kind) {
    const SlotRow* slot = slotOf(kind);
    const RowData* row = slot != nullptr ? rowOrLog(DataManager::getInstance()->searchToolSystemById(slot->sourceRow),
                                                    "LayerHero", DATA_TOOL_SYSTEM, slot->sourceRow)
                                         : nullptr;
    return row != nullptr ? row->getIntData("value") : 0;
}

void LayerHero::updateAllEquip() {
    if (curHero == nullptr) return;
    updateEquip(ui.weaponFrame, curHero->weapon, EQUIP_ITEM_TYPE_WEAPON);
    updateEquip(ui.bodyFrame, curHero->body, EQUIP_ITEM_TYPE_CLOTHES);
    updateEquip(ui.headFrame, curHero->head, EQUIP_ITEM_TYPE_HAT);
    updateEquip(ui.earringFrame, curHero->earring, EQUIP_ITEM_TYPE_EARRINGS);
    updateEquip(ui.warhorseFrame, curHero->warhorse, EQUIP_ITEM_TYPE_HORSE);
    updateEquip(ui.warbookFrame, curHero->warbook, EQUIP_ITEM_TYPE_BOOK);
}

// An empty slot hides its icon and shows exactly one of the two hints, depending on whether the
// bag holds a spare of this kind. A worn piece turns both hints off and is drawn from its item
// record; if that record is not found, the icon is hidden too.
void LayerHero::updateEquip(engine::ui::ImageView* frame, int itemId, EQUIP_ITEM_TYPE kind) {
    if (frame == nullptr) return;
    UIToolHeader* icon = getEquipBtn(kind);
    if (itemId < 1) {
        if (icon != nullptr) icon->setVisible(false);
        const bool spare = ToolModel::getInstance()->searchPutOnEquip(kind) > 0;
        setHint(frame, kCanWearHint, spare);
        setHint(frame, kNothingToWearHint, !spare);
        return;
    }
    setHint(frame, kCanWearHint, false);
    setHint(frame, kNothingToWearHint, false);
    if (icon == nullptr) return;
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(itemId);
    icon->setVisible(item != nullptr);
    if (item == nullptr) return;
    DataManager* data = DataManager::getInstance();
    SmithyModel* smithy = SmithyModel::getInstance();
    // The refine row depends on the piece's current refine state, not on its template id alone; it
    // supplies the picture and the fate mark.
    const RowData* refine = rowOrLog(data->searchEquipmentQuenchById(smithy->calcCLId(itemId)), "LayerHero",
                                     DATA_QUENCH, smithy->calcCLId(itemId));
    ENGINE_ASSERT(refine != nullptr, "Classes/HeroModule/LayerHero updateEquip: no refine row");
    if (const RowData* equipment =
            rowOrLog(data->searchEquipmentById(item->templateId), "LayerHero", DATA_EQUIPMENT, item->templateId)) {
        icon->setJJLvl(item->itemQua, equipment->getIntData("stars"));
    }
    // The same item level also decides the fate mark below, which needs a level above 0 besides
    // fate 1 in the row.
    icon->setCLLevel(item->level);
    // Without its refine row the piece keeps the default picture and no fate mark.
    icon->showTianMingFlag(refine != nullptr && refine->getIntData("fate") == 1 && item->level > 0);
    icon->setLvlWithoutBg(item->advLvl);
    if (refine != nullptr) icon->setMainIcon(ResourceUtils::getSmallIconPath(refine->getIntData("icon")));
    icon->setIconQua(item->itemQua);
    icon->setAdvFlag(smithy->checkEquState(itemId));
    if (kind == EQUIP_ITEM_TYPE_HORSE || kind == EQUIP_ITEM_TYPE_BOOK) {
        const int openLevel = kind == EQUIP_ITEM_TYPE_HORSE ? warhorseOpenLevel : warbookOpenLevel;
        // The main hero's level counts here, whichever hero is shown. With an opening level of 40,
        // level 39 locks the icon; at 40 the call passes false and the lock goes away.
        icon->lock(HeroModel::getInstance()->getMainHeroLevel() < openLevel);
    }
}

// Refreshes only the flags, without redrawing the icons, so it suits changes that leave the worn
// pieces the same. Empty slots are skipped.
void LayerHero::updateEquipRedFlag() {
    if (curHero == nullptr) return;
    SmithyModel* smithy = SmithyModel::getInstance();
    const std::pair<int, UIToolHeader*> slots[] = {
        {curHero->weapon, ui.weaponIcon},   {curHero->body, ui.bodyIcon},       {curHero->head, ui.headIcon},
        {curHero->earring, ui.earringIcon}, {curHero->warbook, ui.warbookIcon}, {curHero->warhorse, ui.warhorseIcon},
    };
    for (const auto& [itemId, icon] : slots) {
        if (itemId > 0 && icon != nullptr) icon->setAdvFlag(smithy->checkEquState(itemId));
    }
}

void LayerHero::onEquipClick(HERO_BTN_ID id) {
    // The scheduled call has to be cancelled first, before any return, or the click would be
    // handled again on the next tick.
    unschedule(kEquipClickKey);
    const SlotRow* slot = slotOf(id);
    if (slot == nullptr) return;
    if (slot->kind == EQUIP_ITEM_TYPE_HORSE || slot->kind == EQUIP_ITEM_TYPE_BOOK) {
        const int openLevel = slot->kind == EQUIP_ITEM_TYPE_HORSE ? warhorseOpenLevel : warbookOpenLevel;
        // Same test as the lock in updateEquip, so a slot drawn as locked answers with a tip
        // naming the level needed, and popupToolInfo is not reached.
        if (HeroModel::getInstance()->getMainHeroLevel() < openLevel) {
            DataManager* data = DataManager::getInstance();
            CustomTips::showUtf8(data->searchCommonTexdtById(kLockedPrefixText) + std::to_string(openLevel) +
                                     data->searchCommonTexdtById(kLockedSuffixText),
                                 "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
            return;
        }
    }
    popupToolInfo(slot->kind);
}

// The put-on effect is taken off first, even when no hero is shown. An empty slot then leads to a
// spare or to the sources, a filled one to the workshop.
void LayerHero::popupToolInfo(EQUIP_ITEM_TYPE kind) {
    if (UIToolHeader* icon = getEquipBtn(kind)) icon->removeEquipEffe();
    if (curHero == nullptr) return;
    const int itemId = getToolId(kind, curHero);
    if (itemId < 1) {
        // Stored before the window opens, because the piece is put on from there and the old stats
        // would be gone afterwards.
        keepBaseAttributes(*curHero);
        const int spare = ToolModel::getInstance()->searchPutOnEquip(kind);
        if (spare > 0) {
            if (LayerEquipPutOn* popup = LayerEquipPutOn::create(curHero->id, spare)) popup->show(this, 0);
        } else {
            openEquipSource(getNeedToolId(kind));
        }
        return;
    }
    // While strengthening is not open yet, a touch on a worn piece ends here, with neither stats
    // stored nor scene pushed.
    if (!GuideManager::getInstance()->isFunctionOpen(FUNC_EQUIP_STRENGTHEN, true)) return;
    keepBaseAttributes(*curHero);
    routes::smithyScene.push(curHero->id, itemId, kind, SMITHY_OP_TYPE_NONE);
}

void LayerHero::openEquipSource(int templateId) { routes::equipSource.make(this, 0, templateId); }

void LayerHero::onBtnMatClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, int templateId) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The sound comes on press but the window only on release, so a cancelled touch opens nothing.
    if (type == engine::ui::Widget::TouchEventType::ENDED) openEquipSource(templateId);
}

void LayerHero::showPutOnEffect(int itemId) {
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(itemId);
    if (item == nullptr) return;
    // The slot follows from the item's part type, which has to use the same numbering as
    // EQUIP_ITEM_TYPE.
    if (UIToolHeader* icon = getEquipBtn(static_cast<EQUIP_ITEM_TYPE>(item->partTyp))) icon->showEquipEffe();
}

void LayerHero::onLayerSmithyClose() {
    SmithyModel* smithy = SmithyModel::getInstance();
    // A reference into the model, so it must be read before clearEquipChangeParam below.
    const SmithyChangeParam& change = smithy->getEquipChangeParam();
    // Looked up afresh by id instead of using curHero, since the store may have dropped the old
    // record while the workshop was open.
    HeroParam* hero = HeroModel::getInstance()->searchHeroById(curHeroId);
    if (change.nHeroId == curHeroId && hero != nullptr) {
        const auto kind = static_cast<EQUIP_ITEM_TYPE>(change.eEquipType);
        const int worn = getToolId(kind, hero);
        UIToolHeader* icon = getEquipBtn(kind);
        // The effect plays only if the changed piece is the one the hero now wears. The test
        // against -1 keeps an unknown kind from matching a change record that also holds -1.
        if (worn == change.nToolId && worn != -1 && icon != nullptr) icon->showEquipEffe();
    }
    // Cleared even when the change was for another hero, so that the next close does not play it
    // again.
    smithy->clearEquipChangeParam();
    // Runs whether or not the effect played, so stats changed in the workshop without a swap of
    // pieces are counted too.
    if (hero != nullptr) addAnimationAttri(hero);
}
