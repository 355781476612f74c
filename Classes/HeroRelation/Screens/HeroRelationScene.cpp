/*
 * Shows one hero's relations as a card picture, up to six relation slots and a summary of what
 * each relation grants. Widgets are bound once, when the layer is created, while the data is
 * fetched on every entry: onEnter has the shared model rebuild its lists, copies them into the
 * layer and redraws from the copies. Slot buttons lead to a partner or to the workshop for a worn
 * piece. Scene switches wait for a scheduled callback instead of running inside the touch handler.
 * m_isPush decides whether leaving pops back to the scene beneath or replaces this one with the
 * hero screen.
 */
#include "HeroRelation/Screens/HeroRelationScene.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroRelation/HeroRelationModel.h"
#include "Navigation/Routes.h"
#include "SmithyModule/SmithyTypes.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr const char* kCardFolder = "Image/Icon/integrityCard/";
constexpr const char* kMask = "Image/Icon/global/btn_kuang_zhuangbei_zhezhao.png";
constexpr int kMaxLevelText = 10243;
// Both the row count of the smaller summary and the exact number of relation ids that selects it.
constexpr int kFiveRows = 5;

constexpr engine::Color3B kActiveName(255, 249, 89);
constexpr engine::Color3B kActiveStroke(186, 11, 11);
constexpr engine::Color3B kInactiveName(118, 187, 195);
constexpr engine::Color3B kInactiveStroke(28, 73, 141);
constexpr engine::Color3B kInactiveText(140, 140, 140);
constexpr engine::Color3B kInactiveDescription(175, 143, 125);

// Widget pointers start out null and stay so when nothing binds them, so the three helpers here
// skip null instead of making callers check.
void setText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) text->setString(value);
}

void setColour(engine::ui::Text* text, const engine::Color3B& colour) {
    if (text != nullptr) text->setColor(colour);
}

void show(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

// Maps a record's type to a button flag; any type other than 4, 5 or 6 counts as a partner. The
// two number ranges overlap and must not be mixed: type 4 gives RELATION_BTN_HORSE, which is 1,
// while 4 as a flag means a hero.
int flagOf(int type) {
    switch (type) {
        case 4: return RELATION_BTN_HORSE;
        case 5: return RELATION_BTN_BOOK;
        case 6: return RELATION_BTN_WEAPON;
        default: return RELATION_BTN_HERO;
    }
}

// The static captions of a summary panel: every row has one, the first three a second.
void dressCaptions(engine::Node* panel, int rows) {
    for (int n = 1; n <= rows; ++n) {
        const std::string tips = "Lab_tips" + std::to_string(n);
        const std::string second = tips + "_1";
        engine::ui::Text* caption = nullptr;
        bindWidgets(panel, {{tips.c_str(), &caption, useUiFont}});
        if (n <= 3) bindWidgets(panel, {{second.c_str(), &caption, useUiFont}});
    }
}

// Returns exactly the requested number of entries whether or not the panel is found; without it
// their labels stay null and drawing skips them.
std::vector<uiAttri> bindRows(engine::Node* summary, int rows) {
    std::vector<uiAttri> list;
    engine::ui::Layout* panel = nullptr;
    if (summary != nullptr) bindWidgets(summary, {{"Pnl_property", &panel}});
    for (int n = 1; n <= rows; ++n) {
        uiAttri row;
        if (panel != nullptr) {
            const std::string name = "Lab_FateName_" + std::to_string(n);
            const std::string target = "Lab_fateDst" + std::to_string(n);
            const std::string attribute = "Lab_AttriName_" + std::to_string(n);
            bindWidgets(panel, {{name.c_str(), &row.pLabFateName, useUiFont},
                                {target.c_str(), &row.pLabFateDst, useUiFont},
                                {attribute.c_str(), &row.pLabAttriName, useUiFont}});
        }
        // The binder writes through the addresses of this local's fields, so the copy into the
        // list has to come after binding; an earlier copy would keep null labels.
        list.push_back(row);
    }
    if (panel != nullptr) dressCaptions(panel, rows);
    return list;
}

}  // namespace

HeroRelationScene* HeroRelationScene::create(int heroTemplateId, bool isPush, ShowPartner showPartner) {
    return engine::createInitialised(new HeroRelationScene(), heroTemplateId, isPush, std::move(showPartner));
}

bool HeroRelationScene::init(int heroTemplateId, bool isPush, ShowPartner showPartner) {
    if (!engine::Scene::init()) return false;
    mLayer = HeroRelationLayer::create(heroTemplateId, isPush, std::move(showPartner));
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void HeroRelationScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}

void HeroRelationScene::onExit() { engine::Scene::onExit(); }

HeroRelationLayer* HeroRelationLayer::create(int heroTemplateId, bool isPush, ShowPartner showPartner) {
    return engine::createInitialised(new HeroRelationLayer(), heroTemplateId, isPush, std::move(showPartner));
}

bool HeroRelationLayer::init(int heroTemplateId, bool isPush, ShowPartner showPartner) {
    if (!engine::Layer::init()) return false;
    m_isPush = isPush;
    m_heroTemplateId = heroTemplateId;
    m_showPartner = std::move(showPartner);
    initUI();
    return true;
}

void HeroRelationLayer::initUI() {
    m_ui.fateInfos.assign(kSlots, fateInfo());
    // Releasing the head bar's button only schedules update, which then leaves the screen.
    m_ui.pRoot = ScreenFrame("HeroRelationLayer", kLayoutFile)
                     .background(kBackground)
                     .unfitted()
                     .headBar(
                         8, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                     .headOrder(1)
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;
    engine::ui::Layout* base = nullptr;
    bindWidgets(m_ui.pRoot, {{"Img_Attri_fiveFate", &m_ui.pImgFiveFate},
                             {"Img_Attri_sixFate", &m_ui.pImgSixFate},
                             {"Pnl_heroBg", &m_ui.pPnlHeroBg},
                             {"Pnl_fateBase", &base}});
    m_ui.fiveAttri = bindRows(m_ui.pImgFiveFate, kFiveRows);
    m_ui.sixAttri = bindRows(m_ui.pImgSixFate, kSlots);
    if (base == nullptr) return;
    for (int n = 1; n <= kSlots; ++n) {
        fateInfo& slot = m_ui.fateInfos[static_cast<size_t>(n - 1)];
        const std::string name = "IMG_FateObject0" + std::to_string(n);
        bindWidgets(base, {{name.c_str(), &slot.pImgFateObject}});
        if (slot.pImgFateObject == nullptr) continue;
        bindWidgets(slot.pImgFateObject, {{"Panel_FateObject", &slot.pPnlFateObject},
                                          {"BTN_FateLevelUp", &slot.pBtnLevelUp},
                                          {"IMG_FateLevelMax", &slot.pImgLevelMax},
                                          {"Lab_fateName", &slot.pLabFateName, useUiFont},
                                          {"Lab_level", &slot.pLabLevel, useUiFont},
                                          {"Lab_maxLv", &slot.pLabMaxLv, useUiFont},
                                          {"Lab_nextAttri", &slot.pLabNextAttri, useUiFont}});
    }
}

// The order matters. The model is shared and holds the lists of one hero at a time, so they are
// rebuilt for this hero before being copied, and drawing reads only the copies. Running on each
// entry also picks up changes made while another scene was on top.
void HeroRelationLayer::onEnter() {
    engine::Layer::onEnter();
    HeroRelationModel::getInstance()->initFatedData(m_heroTemplateId);
    getRelationData();
    updateUI();
}

void HeroRelationLayer::onExit() { engine::Layer::onExit(); }

// The getters assign whole vectors, so earlier copies are replaced, and a later rebuild of the
// model for another hero leaves this layer's data untouched.
void HeroRelationLayer::getRelationData() {
    const HeroRelationModel* model = HeroRelationModel::getInstance();
    model->getRelationHeroId(m_relationHeroes);
    model->getRelationIDList(m_relationIds);
    model->getRelationAttriList(m_relationAttri);
}

void HeroRelationLayer::updateUI() {
    if (m_ui.pPnlHeroBg != nullptr) {
        // Each entry draws the card again: the previous one goes first.
        while (engine::Node* old = m_ui.pPnlHeroBg->getChildByName(kCardArtName)) old->removeFromParent();
        engine::ui::ImageView* card =
            engine::ui::ImageView::create(kCardFolder + std::to_string(m_heroTemplateId) + ".png");
        const engine::Size size = m_ui.pPnlHeroBg->getContentSize();
        card->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        // The row moves the anchor so that a chosen point of the picture lands on the panel's
        // centre: values 0.5 and 0.4 pick the point halfway across and 40% up. Without a row, or
        // with fewer than two values, the default anchor stays.
        if (const RowData* point = DataManager::getInstance()->searchCardAcPointById(m_heroTemplateId)) {
            std::vector<float> values;
            StringFormat::parseCsvFloatVec(point->getStringData("point"), values);
            if (values.size() >= 2) card->setAnchorPoint(engine::Vec2(values[0], values[1]));
        }
        // The removal loop above finds the card by this name on the next entry; without it old
        // cards would pile up.
        card->setName(kCardArtName);
        m_ui.pPnlHeroBg->addChild(card);
    }
    // The number of relation ids, not of records, picks the panel. Every count other than five,
    // even zero, gives the six-row summary.
    const bool five = m_relationIds.size() == static_cast<size_t>(kFiveRows);
    show(m_ui.pImgFiveFate, five);
    show(m_ui.pImgSixFate, !five);
    if (five) {
        showFiveFatePnl();
    } else {
        showSixFataPnl();
    }
    // For a hero the player does not own, drawSlot is skipped: the slots are visible but get no
    // texts, icon or button listener from here.
    const bool owned = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId) != nullptr;
    for (size_t i = 0; i < m_ui.fateInfos.size(); ++i) {
        fateInfo& slot = m_ui.fateInfos[i];
        // Hidden first, so slots past the last record disappear: with four records, indexes 4 and
        // 5 stay hidden.
        show(slot.pImgFateObject, false);
        if (i >= m_relationAttri.size()) continue;
        show(slot.pImgFateObject, true);
        if (owned) drawSlot(slot, m_relationAttri[i]);
    }
}

// Fills one slot from its record: button, icon, then labels. An active relation shows its level
// and next step, an inactive one its description and level 0. Each widget is tested separately, so
// one missing from the layout costs only its own part.
void HeroRelationLayer::drawSlot(fateInfo& slot, const fateAttri& attri) {
    const bool active = attri.isActive;
    if (slot.pBtnLevelUp != nullptr) {
        slot.pBtnLevelUp->setVisible(!attri.isMaxLevel);
        slot.pBtnLevelUp->loadTextures(
            active ? "Image/Ui_Fate/Image/btn_shengji_1.png" : "Image/Ui_Fate/Image/btn_jihuo_1.png",
            active ? "Image/Ui_Fate/Image/btn_shengji_2.png" : "Image/Ui_Fate/Image/btn_jihuo_2.png", "");
        const int flag = flagOf(attri.type);
        const int value = flag == RELATION_BTN_HERO ? attri.fateHero : 0;
        // The flag and value are captured by copy because attri refers to an element of
        // m_relationAttri, which the next entry overwrites.
        slot.pBtnLevelUp->addTouchEventListener(
            [this, flag, value](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onBtnClick(sender, type, flag, value);
            });
    }
    if (slot.pPnlFateObject != nullptr) {
        slot.pPnlFateObject->removeAllChildren();
        UIToolHeader* icon = nullptr;
        tagCL_Param preview;
        if (flagOf(attri.type) == RELATION_BTN_HERO) {
            icon = UIToolHeader::create(attri.fateHero);
        } else if (HeroRelationModel::refinePreview(m_heroTemplateId, attri.type, preview)) {
            // The next refine stage; the current one when refining is complete.
            icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(preview.nDstIcon), -1);
        }
        if (icon != nullptr) {
            icon->setTipsEnabled(false);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            if (!active) icon->setMaskIcon(kMask);
            slot.pPnlFateObject->addChild(icon);
        }
    }
    show(slot.pImgLevelMax, attri.isMaxLevel);
    setText(slot.pLabFateName, attri.name);
    if (active) {
        setText(slot.pLabLevel, "lv" + std::to_string(attri.level));
        const bool max = attri.isMaxLevel;
        setText(slot.pLabMaxLv, max ? DataManager::getInstance()->searchCommonTexdtById(kMaxLevelText) : "");
        setText(slot.pLabNextAttri, max ? "" : attri.nextDec);
    } else {
        setText(slot.pLabMaxLv, "");
        setText(slot.pLabNextAttri, attri.dec);
        setColour(slot.pLabNextAttri, kInactiveDescription);
        setText(slot.pLabLevel, "lv0");
    }
}

// Stops at the shorter of the two lists; rows past the last record are left as they are.
void HeroRelationLayer::showAttriRows(std::vector<uiAttri>& rows) {
    for (size_t i = 0; i < rows.size() && i < m_relationAttri.size(); ++i) {
        const fateAttri& attri = m_relationAttri[i];
        uiAttri& row = rows[i];
        setText(row.pLabFateName, attri.name + ":");
        setText(row.pLabFateDst, attri.targetName);
        // The fraction of the percentage is cut, not rounded.
        const int percent = static_cast<int>(static_cast<double>(attri.value) * 100.0);
        // With a value of 0.125 the product is 12.5, the cast gives 12 and the text ends in +12%.
        setText(row.pLabAttriName, attri.attriName + " +" + std::to_string(percent) + "%");
        const engine::Color3B& text = attri.isActive ? kActiveName : kInactiveText;
        setColour(row.pLabFateName, attri.isActive ? kActiveName : kInactiveName);
        if (row.pLabFateName != nullptr) {
            row.pLabFateName->enableOutline(engine::Color4B(attri.isActive ? kActiveStroke : kInactiveStroke, 255), 2);
        }
        setColour(row.pLabFateDst, text);
        setColour(row.pLabAttriName, text);
    }
}

void HeroRelationLayer::showFiveFatePnl() { showAttriRows(m_ui.fiveAttri); }

void HeroRelationLayer::showSixFataPnl() {
    // The common drawing goes first because the last row is then partly overwritten: with six
    // records present, its attribute label shows the sixth record's skillLast text instead of a
    // percentage.
    showAttriRows(m_ui.sixAttri);
    if (m_relationAttri.size() >= static_cast<size_t>(kSlots)) {
        setText(m_ui.sixAttri.back().pLabAttriName, m_relationAttri[kSlots - 1].skillLast);
    }
}

void HeroRelationLayer::showHeroScreen(int heroServerId) { routes::heroScene.replace(heroServerId); }

void HeroRelationLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, int flag, int value) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    const HeroModel* heroes = HeroModel::getInstance();
    switch (flag) {
        case RELATION_BTN_HORSE:
        case RELATION_BTN_BOOK:
        case RELATION_BTN_WEAPON:
            if (heroes->searchHeroByTemplateId(m_heroTemplateId) != nullptr &&
                GuideManager::getInstance()->isFunctionOpen(static_cast<FUNCTION_TYPE>(kWorkshopFunction), true)) {
                switchToWorkshop(flag);
            }
            break;
        case RELATION_BTN_HERO: {
            // 0 is what drawSlot passes for buttons that have no partner, so there is no hero to
            // look up.
            if (value == 0) break;
            const HeroParam* partner = heroes->searchHeroByTemplateId(value);
            if (partner == nullptr) {
                if (engine::Node* info = routes::heroInfo.make(value)) addChild(info, 0);
                break;
            }
            // The id is copied out so that the delayed callback does not depend on the hero record
            // still being there.
            const int serverId = partner->id;
            // Zero interval, repeats and delay make this a single call from the scheduler, after
            // the touch handler has returned.
            schedule(
                [this, serverId](float) {
                    unschedule("HeroRelationLayer::switchScene");
                    if (m_isPush) {
                        // Called before the pop, so the screen beneath has already been told which
                        // partner to show when it comes back.
                        if (m_showPartner) m_showPartner(serverId);
                        engine::Director::getInstance()->popScene();
                    } else {
                        showHeroScreen(serverId);
                    }
                },
                0.0f, 0, 0.0f, "HeroRelationLayer::switchScene");
            break;
        }
        default: break;
    }
}

void HeroRelationLayer::switchToWorkshop(int flag) {
    const char* key = flag == RELATION_BTN_HORSE  ? "HeroRelationLayer::switchHorse"
                      : flag == RELATION_BTN_BOOK ? "HeroRelationLayer::switchBook"
                                                  : "HeroRelationLayer::switchWeapon";
    const std::string name = key;
    schedule(
        [this, flag, name](float) {
            unschedule(name);
            // The hero is looked up again because this runs later than the press; if it is gone by
            // then, nothing opens.
            const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
            if (hero == nullptr) return;
            // The weapon is the starting choice; the mount and book flags replace the worn piece
            // and the slot together, so the two stay matched.
            int worn = hero->weapon;
            EQUIP_ITEM_TYPE slot = EQUIP_ITEM_TYPE_WEAPON;
            if (flag == RELATION_BTN_HORSE) {
                worn = hero->warhorse;
                slot = EQUIP_ITEM_TYPE_HORSE;
            } else if (flag == RELATION_BTN_BOOK) {
                worn = hero->warbook;
                slot = EQUIP_ITEM_TYPE_BOOK;
            }
            // Pushed, so this scene stays below and its onEnter reads the relations again when the
            // workshop closes.
            routes::smithyScene.push(hero->id, worn, slot, SMITHY_OP_TYPE_CL);
        },
        0.0f, 0, 0.0f, name);
}

// Works as a one-shot, not a frame loop: the head bar schedules it, and it unschedules itself
// first so that the screen is left only once.
void HeroRelationLayer::update(float) {
    unscheduleUpdate();
    if (m_isPush) {
        engine::Director::getInstance()->popScene();
        return;
    }
    // A hero not owned has no server id to return to: the bare hero list.
    const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
    showHeroScreen(hero != nullptr ? hero->id : 0);
}

// Maps a coefficient name to its icon by exact match; any other key gives an empty path, which the
// caller has to handle.
std::string HeroRelationLayer::getAttriIconPath(const std::string& key) {
    if (key == "hpCoe") return "Image/Icon/global/img_xueliang.png";
    if (key == "atkCoe") return "Image/Icon/global/img_gongji.png";
    if (key == "pddCoe") return "Image/Icon/global/img_wufang.png";
    if (key == "mddCoe") return "Image/Icon/global/img_mofang.png";
    return "";
}
