/*
 * Runs the smithy screen: a hero with the worn equipment on the left, and on the right one of
 * three pages for the selected item. initSmithyData sets the hero, the item and the page in that
 * order; later taps come in through selectEquipment and selectPage, and both end in updateOpPanel.
 * The shared state is the item id, the page, the map of slot icons, and m_mapOpPanelWithId, whose
 * entries are reset to -1 when a page has to be refreshed. Figures come from the hero, tool and
 * smithy models and are read again at each update.
 */
#include "SmithyModule/Screens/LayerSmithy.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "SmithyModule/SmithyController.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr int kHeadInfoSmithy = 4;
constexpr int kSmithyGuide = 10003;
// Rows of the tool system table whose value field is the main hero level that unlocks the slot.
constexpr int kHorseUnlockRow = 10113;
constexpr int kBookUnlockRow = 10114;
// Stands in for the unlock level when the table row is missing.
constexpr int kDefaultUnlockLevel = 80;
// The node name under which showPageReddot finds a dot it added earlier; it is not used as a
// picture path.
constexpr const char* kRedDot = "img_flag_red_dot";
const engine::Color3B kLevelStroke(120, 0, 0);
const engine::Color3B kPowerStroke(125, 63, 28);

// QH and JJ share one tab and replace each other on it, so tab code has to treat them as the same
// page.
bool isQHPage(SMITHY_OP_TYPE op) { return op == SMITHY_OP_TYPE_QH || op == SMITHY_OP_TYPE_JJ; }

// Uses the label without testing it, so it must be given a real one.
void clearText(engine::ui::Text* label) {
    useUiFont(label);
    label->setString("");
}

}  // namespace

LayerSmithy* LayerSmithy::create() { return engine::createInitialised(new LayerSmithy()); }

LayerSmithy::LayerSmithy() : m_pController(SmithyController::getInstance()), mObservation(this) {}

// Lets go of the shared controller without deleting it; the pointer came from getInstance and is
// not owned here.
LayerSmithy::~LayerSmithy() { m_pController = nullptr; }

bool LayerSmithy::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    return true;
}

void LayerSmithy::initUI() {
    m_ui.pRoot = ScreenFrame("LayerSmithy", kLayoutFile)
                     .background("Image/Bg/img_bg_quanping.jpg")
                     .headBar(kHeadInfoSmithy,
                              [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onBtnBack(type); })
                     .headOrder(9)
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;
    // Functions in three layers: tab fixes the tag, the function it returns sets up the bound
    // check box, and the innermost one answers the events. The tag is captured by value because
    // tab has long returned when the other two run.
    auto tab = [this](int tag) {
        return [this, tag](engine::ui::CheckBox* box) {
            box->addEventListener(
                [this, tag](engine::Ref*, engine::ui::CheckBox::EventType) { onCheckBoxClicked(tag); });
        };
    };
    // Captures the colour by value for the same reason. The font and the empty text are set before
    // the stroke is added.
    auto stroked = [](const engine::Color3B& colour) {
        return [colour](engine::ui::Text* label) {
            clearText(label);
            setTextAddStroke(label, colour, 2);
        };
    };
    bindWidgets(m_ui.pRoot, {
                                {"CheckBox_Page_QH", &m_ui.pCheckBoxQH, tab(CHECKBOX_PAGE_QH)},
                                {"CheckBox_Page_CL", &m_ui.pCheckBoxCL, tab(CHECKBOX_PAGE_CL)},
                                {"Pnl_Left", &m_ui.pPnlLeft},
                                {"Lab_Role_Name", &m_ui.pLabRoleName, clearText},
                                {"Lab_Role_Lv", &m_ui.pLabRoleLv, stroked(kLevelStroke)},
                                {"Lab_FC", &m_ui.pLabFC, stroked(kPowerStroke)},
                                {"Lab_HP", &m_ui.pLabHP, clearText},
                                {"Lab_Atk", &m_ui.pLabAtk, clearText},
                                {"Lab_PD", &m_ui.pLabPD, clearText},
                                {"Lab_MD", &m_ui.pLabMD, clearText},
                                {"Image_gongji2", &m_ui.pImgAtkType},
                                {"Pnl_Right", &m_ui.pPnlRight},
                            });
    initUIQH();
    initUIJJ();
    initUICL();
}

// Runs again whenever the layer comes back on stage, for example when a scene pushed over it is
// popped. The first time it only plays the opening; later times it refreshes the page and the
// selected icon, as the item may have changed meanwhile.
void LayerSmithy::onEnter() {
    ModalLayer::onEnter();
    if (m_bFirstEnter) {
        m_bFirstEnter = false;
        SoundUtils::playSoundEffect("quanping");
        playEnterAnimation();
        return;
    }
    // Looked up with find, so a page without an entry, such as none, does not get one by accident.
    auto shown = m_mapOpPanelWithId.find(m_eOpType);
    if (shown != m_mapOpPanelWithId.end()) {
        shown->second = -1;
        updateOpPanel(false);
    }
    updateSingleEquipmentInfo(m_nToolId);
}

void LayerSmithy::onExit() { ModalLayer::onExit(); }

// Each panel is first put off its place by the distance it then travels back, so it ends where the
// layout had it: 400 to the left and 400 back, 630 to the right and 630 back.
void LayerSmithy::playEnterAnimation() {
    if (m_ui.pPnlLeft != nullptr) {
        m_ui.pPnlLeft->setPosition(m_ui.pPnlLeft->getPosition() - engine::Vec2(400, 0));
        m_ui.pPnlLeft->runAction(engine::EaseSineOut::create(engine::MoveBy::create(0.4f, engine::Vec2(400, 0))));
    }
    if (m_ui.pPnlRight != nullptr) {
        m_ui.pPnlRight->setPosition(m_ui.pPnlRight->getPosition() + engine::Vec2(630, 0));
        // The guide starts as the last step of the right panel's sequence, once that panel has
        // arrived. The closing nullptr ends the argument list of Sequence::create and must stay.
        m_ui.pPnlRight->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveBy::create(0.4f, engine::Vec2(-630, 0))),
            engine::CallFunc::create([] { GuideManager::getInstance()->startGuide(kSmithyGuide); }), nullptr));
    }
}

// The order matters: updateRoleInfo creates the slot icons that selectEquipment marks, and the
// page is chosen for the item set just before. Page none is taken as QH.
void LayerSmithy::initSmithyData(int nHeroId, int nToolId, EQUIP_ITEM_TYPE equipType, SMITHY_OP_TYPE opType) {
    m_nHeroId = nHeroId;
    updateRoleInfo();
    selectEquipment(equipType, nToolId);
    selectPage(opType == SMITHY_OP_TYPE_NONE ? SMITHY_OP_TYPE_QH : opType);
}

void LayerSmithy::selectEquipment(EQUIP_ITEM_TYPE type, int nToolId) {
    // Selecting the item already shown changes nothing, not even the type or the marks on the
    // icons.
    if (nToolId == m_nToolId) return;
    m_eEquipType = type;
    m_nToolId = nToolId;
    for (auto& [slot, icon] : m_mapEquipment) {
        // The map can hold null entries, because updateEquipmentInfo creates the entry before the
        // icon is made.
        if (icon != nullptr) icon->setSelected(slot == type);
    }
    // A new item makes all pages stale, but updateOpPanel then fills just the one on view; the
    // others wait until they are chosen.
    waitRefresh();
    updateOpPanel(false);
}

void LayerSmithy::selectPage(SMITHY_OP_TYPE op) {
    // Puts both tabs back to the page really shown, as a tapped check box changes its own state.
    // Without this, a refused or repeated tap would leave the wrong tab lit.
    if (m_ui.pCheckBoxQH != nullptr) m_ui.pCheckBoxQH->setSelected(isQHPage(m_eOpType));
    if (m_ui.pCheckBoxCL != nullptr) m_ui.pCheckBoxCL->setSelected(m_eOpType == SMITHY_OP_TYPE_CL);
    // Asking for QH while JJ is on view gets past this test; updateOpPanel then settles which of
    // the two the item needs.
    if (op == m_eOpType) return;
    SoundUtils::playSoundEffect("dianji");
    GuideManager* guide = GuideManager::getInstance();
    // A closed function leaves the page as it was, which can still be none on the first call. JJ
    // is not gated here.
    if (op == SMITHY_OP_TYPE_QH && !guide->isFunctionOpen(FUNC_EQUIP_STRENGTHEN, true)) return;
    if (op == SMITHY_OP_TYPE_CL && !guide->isFunctionOpen(FUNC_EQUIP_REFINE, true)) return;
    m_eOpType = op;
    updateOpPanel(false);
}

void LayerSmithy::updateOpPanel(bool bForce) {
    // Page none (its function closed) shows no page and selects no tab.
    auto entry = m_mapOpPanelWithId.find(m_eOpType);
    if (bForce && entry != m_mapOpPanelWithId.end()) entry->second = -1;
    // The model decides from the item whether QH or JJ is due, so m_eOpType can change here and
    // the lines below must use the new value.
    if (isQHPage(m_eOpType)) m_eOpType = SmithyModel::getInstance()->checkOpType(m_nToolId);
    // Must come before updateReddot, since the place of a dot depends on whether its tab is
    // selected.
    showPage(m_eOpType);
    updateReddot();
    if (m_eOpType == SMITHY_OP_TYPE_QH) updateQHInfo();
    if (m_eOpType == SMITHY_OP_TYPE_JJ) updateJJInfo();
    if (m_eOpType == SMITHY_OP_TYPE_CL) updateCLInfo();
}

// Tabs and panels are derived from the same value, so they agree. For CL the QH tab goes off, the
// CL tab goes on and the CL panel alone is visible.
void LayerSmithy::showPage(SMITHY_OP_TYPE page) {
    if (m_ui.pCheckBoxQH != nullptr) m_ui.pCheckBoxQH->setSelected(isQHPage(page));
    if (m_ui.pCheckBoxCL != nullptr) m_ui.pCheckBoxCL->setSelected(page == SMITHY_OP_TYPE_CL);
    if (m_ui.qh.pPnlQH != nullptr) m_ui.qh.pPnlQH->setVisible(page == SMITHY_OP_TYPE_QH);
    if (m_ui.jj.pPnlJJ != nullptr) m_ui.jj.pPnlJJ->setVisible(page == SMITHY_OP_TYPE_JJ);
    if (m_ui.cl.pPnlCL != nullptr) m_ui.cl.pPnlCL->setVisible(page == SMITHY_OP_TYPE_CL);
}

// The three checks of the model answer 0 when a dot is to be shown. The QH tab asks the check for
// the operation that is due, QH or JJ; with neither due, its dot stays as it was.
void LayerSmithy::updateReddot() {
    SmithyModel* model = SmithyModel::getInstance();
    const SMITHY_OP_TYPE due = model->checkOpType(m_nToolId);
    if (due == SMITHY_OP_TYPE_QH) showPageReddot(m_ui.pCheckBoxQH, model->isEquQHValid(m_nToolId) == 0);
    if (due == SMITHY_OP_TYPE_JJ) showPageReddot(m_ui.pCheckBoxQH, model->isEquJJValid(m_nToolId) == 0);
    showPageReddot(m_ui.pCheckBoxCL, model->isEquCLValid(m_nToolId) == 0);
}

// Can be called repeatedly: a dot is made once, found again by its name and removed when not
// wanted. Its place is worked out on each call, because the selection may have changed.
void LayerSmithy::showPageReddot(engine::ui::CheckBox* box, bool bShow) {
    if (box == nullptr) return;
    engine::Node* dot = box->getChildByName(kRedDot);
    if (!bShow) {
        if (dot != nullptr) dot->removeFromParent();
        return;
    }
    if (dot == nullptr) {
        dot = engine::ui::ImageView::create("Image/Icon/global/img_dian.png");
        dot->setName(kRedDot);
        box->addChild(dot, 2);
    }
    const engine::Size outer = box->getContentSize();
    const engine::Size inner = dot->getContentSize();
    // On an unselected tab the dot sits 10 further left. With a box of 120 by 60 and a dot of 20
    // by 20, it stands at 110, 50 when selected and at 100, 50 when not.
    const float shift = box->isSelected() ? 0.0f : 10.0f;
    dot->setPosition(engine::Vec2(outer.width - inner.width / 2 - shift, outer.height - inner.height / 2));
}

// Adds a new head icon each time it runs; updateRoleFightInfo refreshes the figures without doing
// so.
void LayerSmithy::updateRoleInfo() {
    HeroParam* hero = HeroModel::getInstance()->searchHeroById(m_nHeroId);
    if (hero == nullptr) {
        engine::log("LayerSmithy: no hero %d", m_nHeroId);
        return;
    }
    if (m_ui.pPnlLeft != nullptr) {
        if (UIToolHeader* head = UIToolHeader::create(hero->templateId)) {
            head->setPosition(engine::Vec2(100, 540));
            m_ui.pPnlLeft->addChild(head, 2);
        }
    }
    if (m_ui.pLabRoleName != nullptr) m_ui.pLabRoleName->setString(hero->getName());
    setTextOutlined(m_ui.pLabRoleLv, "LV" + std::to_string(hero->level), kLevelStroke, 2);
    updateRoleFightInfo();
    updateEquipmentInfo();
}

void LayerSmithy::updateRoleFightInfo() {
    HeroParam* hero = HeroModel::getInstance()->searchHeroById(m_nHeroId);
    if (hero == nullptr) return;
    setTextOutlined(m_ui.pLabFC, std::to_string(hero->battlePower), kPowerStroke, 2);
    // Attack type 2 swaps the picture; for other types the one already there stays.
    if (hero->atkTyp == 2 && m_ui.pImgAtkType != nullptr) {
        m_ui.pImgAtkType->loadTexture("Image/Icon/global/img_fagong.png");
    }
    if (m_ui.pLabHP != nullptr) m_ui.pLabHP->setString(std::to_string(hero->hp));
    if (m_ui.pLabAtk != nullptr) m_ui.pLabAtk->setString(std::to_string(hero->atk));
    if (m_ui.pLabPD != nullptr) m_ui.pLabPD->setString(std::to_string(hero->pdd));
    if (m_ui.pLabMD != nullptr) m_ui.pLabMD->setString(std::to_string(hero->mdd));
}

// Maps each slot to the id of the item worn there. The map is ordered by slot, and
// updateEquipmentInfo relies on that order for the places. An unknown hero leaves it empty.
void LayerSmithy::getEquipIdList(std::map<int, int>& ids) const {
    ids.clear();
    const HeroParam* hero = HeroModel::getInstance()->searchHeroById(m_nHeroId);
    if (hero == nullptr) return;
    ids = {{EQUIP_ITEM_TYPE_HAT, hero->head},       {EQUIP_ITEM_TYPE_CLOTHES, hero->body},
           {EQUIP_ITEM_TYPE_WEAPON, hero->weapon},  {EQUIP_ITEM_TYPE_EARRINGS, hero->earring},
           {EQUIP_ITEM_TYPE_HORSE, hero->warhorse}, {EQUIP_ITEM_TYPE_BOOK, hero->warbook}};
}

// Needs the left panel, which the caller has tested. A missing refine row is logged and gives an
// empty path, but the icon is still made.
UIToolHeader* LayerSmithy::makeEquipmentIcon(int slot, const tagTOOL_INFO& item, const engine::Vec2& where) {
    const int refineRow = SmithyModel::getInstance()->calcCLId(item.id);
    const RowData* row = DataManager::getInstance()->searchEquipmentQuenchById(refineRow);
    if (row == nullptr) logMissingRow("LayerSmithy", DATA_QUENCH, refineRow);
    const std::string path = row != nullptr ? ResourceUtils::getSmallIconPath(row->getIntData("icon")) : "";
    UIToolHeader* icon = UIToolHeader::create(path, -1);
    if (icon == nullptr) return nullptr;
    icon->setToolId(item.templateId);
    icon->setScale(0.9f);
    icon->setPosition(where);
    icon->setTouchEnabled(true);
    m_ui.pPnlLeft->addChild(icon, 2);
    // Entered in the map before updateSingleEquipmentInfo is called below, because that method
    // finds the icon through the map.
    m_mapEquipment[slot] = icon;
    // The listener keeps a copy of the id; the item itself is a reference that may be gone when
    // the icon is tapped.
    const int id = item.id;
    const auto kind = static_cast<EQUIP_ITEM_TYPE>(slot);
    icon->addTouchEventListener([this, kind, id](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        onEquipmentClicked(type, kind, id);
    });
    updateSingleEquipmentInfo(id);
    return icon;
}

void LayerSmithy::updateEquipmentInfo() {
    if (m_ui.pPnlLeft == nullptr) return;
    std::map<int, int> ids;
    getEquipIdList(ids);
    int place = 0;
    for (const auto& [slot, id] : ids) {
        // Counted before the empty slots are skipped, so an empty slot leaves its place free and
        // the others do not move up. An id of -1 means nothing is worn.
        const int i = place++;
        if (id == -1) continue;
        const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(id);
        if (item == nullptr) {
            engine::log("LayerSmithy: worn item %d is not held", id);
            continue;
        }
        // A reference to the map entry, null for a new slot; makeEquipmentIcon writes to the same
        // entry.
        UIToolHeader*& icon = m_mapEquipment[slot];
        if (icon == nullptr) {
            // Three icons to a row, counted from 0: place 0 stands at 90, 208 and place 4, the
            // second of the second row, at 208, 85.
            const engine::Vec2 where(90.0f + 118.0f * static_cast<float>(i % 3),
                                     208.0f - 123.0f * static_cast<float>(i / 3));
            makeEquipmentIcon(slot, *item, where);
        } else if (icon->getToolId() != item->templateId) {
            // The position is saved before the old icon goes. The entry is then set to null, so
            // that it does not point at a removed icon if no new one can be made.
            const engine::Vec2 where = icon->getPosition();
            icon->removeFromParent();
            icon = nullptr;
            makeEquipmentIcon(slot, *item, where);
        } else {
            updateSingleEquipmentInfo(id);
        }
    }
}

// Brings one slot icon up to date with its item. The slot follows from the item's type, so the
// icon must already be in the map; if it or the item is missing, this is logged and nothing
// changes.
void LayerSmithy::updateSingleEquipmentInfo(int nToolId) {
    if (nToolId == -1) return;
    SmithyModel* model = SmithyModel::getInstance();
    const auto found = m_mapEquipment.find(model->getEquType(nToolId));
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfo(nToolId);
    if (found == m_mapEquipment.end() || found->second == nullptr || item == nullptr) {
        engine::log("LayerSmithy: no slot shows item %d", nToolId);
        return;
    }
    UIToolHeader* icon = found->second;
    const int slot = found->first;
    icon->setLvlWithoutBg(item->advLvl);
    icon->setIconQua(item->itemQua);
    icon->setAdvFlag(model->checkEquState(nToolId));
    const RowData* equipment = DataManager::getInstance()->searchEquipmentById(item->templateId);
    if (equipment == nullptr) logMissingRow("LayerSmithy", DATA_EQUIPMENT, item->templateId);
    icon->setJJLvl(item->itemQua, equipment != nullptr ? equipment->getIntData("stars") : 0);
    // m_CLParam is a member, so after this call it holds the values of the item handled last,
    // which need not be the selected one.
    m_CLParam.clear();
    model->getCLParam(nToolId, static_cast<EQUIP_ITEM_TYPE>(slot), m_CLParam);
    icon->setMainIcon("Image/Icon/Small/" + std::to_string(m_CLParam.nIcon) + ".png");
    // Needs both the flag and a level of at least 1.
    icon->showTianMingFlag(m_CLParam.bFate && m_CLParam.nCLLevel > 0);
    icon->setCLLevel(m_CLParam.nCLLevel);
    // Only the horse and book slots have an unlock level; the other icons are done at this point.
    if (slot != EQUIP_ITEM_TYPE_HORSE && slot != EQUIP_ITEM_TYPE_BOOK) return;
    const int unlockRow = slot == EQUIP_ITEM_TYPE_HORSE ? kHorseUnlockRow : kBookUnlockRow;
    const RowData* unlock = rowOrLog(DataManager::getInstance()->searchToolSystemById(unlockRow), "LayerSmithy",
                                     DATA_TOOL_SYSTEM, unlockRow);
    const int level = unlock != nullptr ? unlock->getIntData("value") : kDefaultUnlockLevel;
    // The main hero's level counts, not that of the hero on view. With the default of 80, level 79
    // is locked and level 80 is open.
    icon->lock(HeroModel::getInstance()->getMainHeroLevel() < level);
}

// Marks the pages as stale and draws nothing; an updateOpPanel call has to follow for the page on
// view to change.
void LayerSmithy::waitRefresh() {
    for (auto& entry : m_mapOpPanelWithId) entry.second = -1;
}

// Covers qualities 1 to 6. Other values are logged and get white, the same colour as quality 1.
engine::Color3B LayerSmithy::getEquipQuaColor(int quality) {
    switch (quality) {
        case 1: return engine::Color3B(255, 255, 255);
        case 2: return engine::Color3B(69, 225, 109);
        case 3: return engine::Color3B(54, 209, 242);
        case 4: return engine::Color3B(193, 105, 255);
        case 5: return engine::Color3B(255, 193, 59);
        case 6: return engine::Color3B(255, 40, 35);
        default: engine::log("LayerSmithy: quality %d out of range", quality); return engine::Color3B(255, 255, 255);
    }
}

// A COE type shares the picture of its plain type. The attack picture depends on the hero's attack
// type, and a missing hero counts as 0 and gives an empty path, as unknown attribute types do;
// callers must expect that.
std::string LayerSmithy::getAttrIcon(SMITHY_EQU_ATTR_TYPE type) const {
    switch (type) {
        case SMITHY_EQU_ATTR_TYPE_HP:
        case SMITHY_EQU_ATTR_TYPE_HP_COE: return "Image/Icon/global/img_xueliang.png";
        case SMITHY_EQU_ATTR_TYPE_ATK:
        case SMITHY_EQU_ATTR_TYPE_ATK_COE: {
            const HeroParam* hero = HeroModel::getInstance()->searchHeroById(m_nHeroId);
            const int attack = hero != nullptr ? hero->atkTyp : 0;
            if (attack == 1) return "Image/Icon/global/img_gongji.png";
            if (attack == 2) return "Image/Icon/global/img_fagong.png";
            return "";
        }
        case SMITHY_EQU_ATTR_TYPE_PDD:
        case SMITHY_EQU_ATTR_TYPE_PDD_COE: return "Image/Icon/global/img_wufang.png";
        case SMITHY_EQU_ATTR_TYPE_MDD:
        case SMITHY_EQU_ATTR_TYPE_MDD_COE: return "Image/Icon/global/img_mofang.png";
        case SMITHY_EQU_ATTR_TYPE_CRI_PRB: return "Image/Icon/global/img_shuxing_baoji.png";
        case SMITHY_EQU_ATTR_TYPE_CRI_RES: return "Image/Icon/global/img_shuxing_baokang.png";
        case SMITHY_EQU_ATTR_TYPE_HIT: return "Image/Icon/global/img_shuxing_mingzhong.png";
        case SMITHY_EQU_ATTR_TYPE_MISS: return "Image/Icon/global/img_shuxing_shanbi.png";
        default: return "";
    }
}
