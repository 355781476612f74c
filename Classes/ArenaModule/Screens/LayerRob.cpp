/*
 * Runs the plunder screen: a column of tools, the ring of pieces of the selected tool, and five
 * panels that are shown and hidden in place. Touches send requests through RobController or start
 * a fight; the results come back as notices to updateSelf, which redraws from the notice's data
 * and RobModel. mSelectedToolId and mSelectedChipId carry the choice between these steps,
 * mToolHeads maps tool ids to the icons now listed, and mRestActive, set by the countdown, decides
 * whether onRob must ask first. initUI must have bound the widgets before a notice can draw
 * anything.
 */
#include "ArenaModule/Screens/LayerRob.h"

#include <cmath>
#include <string>

#include "ArenaModule/Screens/RecordItem.h"
#include "ArenaModule/Screens/RobItem.h"
#include "ArenaModule/Screens/RobResultItem.h"
#include "FightModule/FightController.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "RobModule/RobController.h"
#include "RobModule/RobModel.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kPlunderHead = 9;
constexpr int kRobFightType = 5;
constexpr int kToolRow = 104;
constexpr int kEnemyRow = 140;
constexpr int kEnemyStep = 133;
constexpr int kResultRow = 230;
constexpr int kRecordRow = 160;
constexpr float kFade = 0.1f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kNameStroke(121, 3, 3);
const engine::Color3B kTipColour(249, 238, 130);
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
constexpr const char* kMaskIcon = "Image/Icon/global/btn_kuang_zhuangbei_zhezhao.png";

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(int textId) { CustomTips::showUtf8(text(textId), kTipBackground, 35, kTipColour); }

// A close or action button: the click when pressed, the action when released.
WidgetTouch pressThen(std::function<void()> action) {
    return WidgetTouch([action = std::move(action)](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED) action();
    });
}

void hide(engine::Node* node) {
    if (node != nullptr) node->setVisible(false);
}

// Sets the list's inner height to the rows' total (at least the view) and empties it.
float refill(engine::ui::ScrollView* list, float rowsHeight) {
    list->removeAllChildren();
    const engine::Size view = list->getContentSize();
    // Callers place rows downwards from the returned height, so few rows still start at the top:
    // three rows of 104 need 312, but in a view 400 high the result is 400.
    const float inner = std::max(view.height, rowsHeight);
    list->setInnerContainerSize(engine::Size(view.width, inner));
    return inner;
}

engine::ui::Text* strokedText(const std::string& content, int size, float width) {
    engine::ui::Text* label = engine::ui::Text::create(content, SystemUtils::getFontFileName(), size);
    setTextAddStroke(label, kNameStroke, width);
    return label;
}

}  // namespace

LayerRob* LayerRob::create(bool pushFlag) { return engine::createInitialised(new LayerRob(), pushFlag); }

LayerRob::LayerRob() : mController(RobController::getInstance()), mObservation(this) {}

LayerRob::~LayerRob() = default;

bool LayerRob::init(bool pushFlag) {
    if (!ModalLayer::init()) return false;
    mPushFlag = pushFlag;
    initUI();
    if (mUi.root == nullptr) return false;
    // Asked for last, because updateMainInfo writes the answer into widgets that initUI has just
    // bound. The tools and pieces are first drawn from there too.
    mController->handleRobMainInfo();
    return true;
}

void LayerRob::initUI() {
    mUi.root = ScreenFrame("LayerRob", kLayoutFile)
                   .background("Image/Bg/img_bg_quanping.jpg")
                   .unfitted()
                   .headBar(kPlunderHead, [this](engine::Ref* sender, TouchType type) { onBtnBack(sender, type); })
                   .headOnRoot()
                   .headOrder(2)
                   .addTo(this);
    if (mUi.root == nullptr) return;
    const auto bound = [this](int id) {
        // The id is stored in the listener, so the four main buttons can share onBtnClicked and be
        // told apart in its switch.
        return WidgetTouch([this, id](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, id); });
    };
    bindWidgets(mUi.root, {
                              {"ScrollView_List", &mUi.list},
                              {"Img_Chip_Bg", &mUi.chipBg},
                              {"Btn_Compose", &mUi.compose, nullptr, bound(BTN_COMPOSE)},
                              {"Btn_RapidCompose", &mUi.rapidCompose, nullptr, bound(BTN_RAPID_COMPOSE)},
                              {"Btn_Record", &mUi.record, nullptr, bound(BTN_RECORD)},
                              {"Btn_Rest", &mUi.rest, nullptr, bound(BTN_REST)},
                              {"Img_Time", &mUi.imgTime, [](engine::ui::ImageView* image) { image->setVisible(false); }},
                              {"Lab_Time", &mUi.labTime, [](engine::ui::Text* label) {
                                   useUiFont(label);
                                   label->setString("");
                               }},
                              {"Pnl_Rob", &mUi.rob.panel},
                              {"Pnl_Result", &mUi.result.panel},
                              {"Pnl_Detail", &mUi.detail.panel},
                              {"Pnl_Rest", &mUi.restPanel.panel},
                              {"Pnl_Record", &mUi.recordPanel.panel},
                          });
    if (mUi.rest != nullptr) {
        // Looked up under the button rather than the root, so without Btn_Rest there is no token
        // label either, and showTokens has to test for it.
        bindWidgets(mUi.rest, {{"Lab_Rest_Num", &mUi.restNum, [](engine::ui::Text* label) {
                                    useUiFont(label);
                                    label->setString("0");
                                }}});
    }
    // Closing hides a panel and keeps its rows. showRob builds on this: reopening the panel for
    // the same piece shows the earlier opponents without a new request.
    const auto closes = [](engine::ui::Layout* panel) { return pressThen([panel] { hide(panel); }); };
    // The five panels all have a child named "Img_Bg", so each is searched from its own panel; a
    // search from the root could not tell them apart.
    if (tagUI_Rob& rob = mUi.rob; rob.panel != nullptr) {
        bindWidgets(rob.panel, {
                                   {"Img_Bg", &rob.bg},
                                   {"Btn_Rob_Close", &rob.close, nullptr, closes(rob.panel)},
                                   {"Lab_Energy", &rob.energy, [](engine::ui::Text* label) {
                                        useUiFont(label);
                                        label->setString("");
                                    }},
                                   {"Label_tips", &rob.tips, useUiFont},
                                   {"ScrollView_OpList", &rob.list},
                                   {"Btn_Change", &rob.change, nullptr,
                                    pressThen([this] { mController->handleRefreshEnemy(mSelectedChipId); })},
                               });
    }
    if (tagUI_Rob_Result& result = mUi.result; result.panel != nullptr) {
        bindWidgets(result.panel, {
                                      {"Img_Bg", &result.bg},
                                      {"Btn_Result_Close", &result.close, nullptr, closes(result.panel)},
                                      {"Btn_Finish", &result.finish,
                                       [](engine::ui::Button* button) { button->setVisible(false); },
                                       closes(result.panel)},
                                      {"Btn_Continue", &result.again, nullptr, pressThen([this] { onRob(-1, 10); })},
                                      {"ScrollView_Result", &result.list},
                                  });
    }
    if (tagUI_Detail& detail = mUi.detail; detail.panel != nullptr) {
        bindWidgets(detail.panel, {
                                      {"Img_Bg", &detail.bg},
                                      {"Btn_Detail_Close", &detail.close, nullptr, closes(detail.panel)},
                                      {"Lab_Name", &detail.name, useUiFont},
                                      {"Lab_Amount", &detail.amount, useUiFont},
                                      {"Lab_Desc", &detail.desc, useUiFont},
                                  });
    }
    if (tagUI_Rest& rest = mUi.restPanel; rest.panel != nullptr) {
        bindWidgets(rest.panel, {
                                    {"Img_Bg", &rest.bg},
                                    {"Btn_Rest_Close", &rest.close, nullptr, closes(rest.panel)},
                                    {"Lab_Rest_Num2", &rest.num2, [](engine::ui::Text* label) {
                                         useUiFont(label);
                                         label->setString("");
                                     }},
                                    {"Image_Icon", &rest.icon},
                                    {"Label_word_1", &rest.word1, useUiFont},
                                    {"Label_word_2", &rest.word2, useUiFont},
                                    {"Label_tips", &rest.tips, useUiFont},
                                    {"Btn_OK", &rest.ok, nullptr, pressThen([this] {
                                         // The number of tokens is read when the button is
                                         // released, not when the panel was opened: with 3 tokens
                                         // left the request carries 1, with none it carries 2.
                                         // showRest chooses its icon and words by the same test,
                                         // so the two must change together.
                                         mController->handleRest(RobModel::getInstance()->getAvoidamount() > 0 ? 1 : 2);
                                         hide(mUi.restPanel.panel);
                                     })},
                                    {"Btn_Cancel", &rest.cancel, nullptr, closes(rest.panel)},
                                });
    }
    if (tagUI_Rob_Record& record = mUi.recordPanel; record.panel != nullptr) {
        bindWidgets(record.panel, {
                                      {"Img_Bg", &record.bg},
                                      {"Btn_Record_Close", &record.close, nullptr, closes(record.panel)},
                                      {"ScrollView_Record", &record.list},
                                  });
    }
}

void LayerRob::onEnter() {
    ModalLayer::onEnter();
    // The first entry has nothing to refresh, since init has already asked for the main info and
    // its notice draws the tools.
    if (mFirstEnter) {
        mFirstEnter = false;
        return;
    }
    // Back from a battle: the item store may have changed.
    initToolsAndChips();
    showEnergy(RobModel::getInstance()->getRobCostEnergy());
}

void LayerRob::onExit() {
    // Leaving must not create a loader just to release from it, hence existingInstance and the
    // null test. onExit also runs when a battle scene is pushed over this one, not just when the
    // screen closes.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIRob");
    ModalLayer::onExit();
}

void LayerRob::updateSelf(void* param) {
    const ObserverParam* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    // The notice's id alone tells what type its data has, and the casts below are unchecked, so a
    // sender must pair the two correctly. The four update methods that take a pointer test it for
    // null themselves; the countdown is dereferenced here and so tested here.
    switch (notice->id) {
        case ROB_MAIN_INFO: updateMainInfo(static_cast<tagRob_Main_Info*>(notice->data)); break;
        case ROB_ENEMY: updateEnemy(static_cast<std::vector<tagROB_PLAYER_INFO>*>(notice->data)); break;
        case ROB_RECORD: updateRobRecord(static_cast<std::vector<tagROB_RECORDS_INFO>*>(notice->data)); break;
        case ROB_COUNT_DOWN:
            if (notice->data != nullptr) onCountDown(*static_cast<int*>(notice->data));
            break;
        case ROB_COMPOSE:
            // The detail comes before the refresh, because initToolsAndChips may move the
            // selection to another tool when this one is no longer listed, and the panel must show
            // the tool just composed.
            showDetail(mSelectedToolId);
            initToolsAndChips();
            break;
        case ROB_TEN_RESULT: updateRobTenResult(static_cast<tagROB_TEN_RESULT*>(notice->data)); break;
        case ROB_TOOLS_CHIPS: initToolsAndChips(); break;
        default: break;
    }
}

void LayerRob::showTokens() {
    const std::string tokens = std::to_string(RobModel::getInstance()->getAvoidamount());
    if (mUi.restNum != nullptr) mUi.restNum->setString(tokens);
    if (mUi.restPanel.num2 != nullptr) mUi.restPanel.num2->setString(tokens);
}

void LayerRob::showEnergy(int cost) {
    if (mUi.rob.energy == nullptr) return;
    // Cost first, then the energy the player has: a cost of 2 with 50 left reads "2/50".
    mUi.rob.energy->setString(std::to_string(cost) + "/" +
                              std::to_string(MainModel::getInstance()->getMainParam()->energy));
}

void LayerRob::updateMainInfo(const tagRob_Main_Info* info) {
    if (info == nullptr) return;
    const std::string tokens = std::to_string(info->avoidamount);
    if (mUi.restNum != nullptr) mUi.restNum->setString(tokens);
    if (mUi.restPanel.num2 != nullptr) mUi.restPanel.num2->setString(tokens);
    // onCountDown calls showTokens, so the labels end up with the model's count. It also sets
    // mRestActive, which onRob needs before the first opponent is chosen.
    onCountDown(info->avoidtime);
    initToolsAndChips();
}

void LayerRob::onCountDown(int seconds) {
    showTokens();
    // One second is the least that counts as a running shield. At 0 or below the badge disappears
    // and mRestActive turns false, so onRob stops asking.
    if (mUi.imgTime != nullptr) mUi.imgTime->setVisible(seconds >= 1);
    if (mUi.labTime != nullptr) mUi.labTime->setString(formatTime(seconds, ':'));
    mRestActive = seconds >= 1;
}

void LayerRob::updateTools() {
    if (mUi.list == nullptr) return;
    // The map holds plain pointers to icons that refill is about to take out of the list, so it is
    // emptied first and filled again with the new ones.
    mToolHeads.clear();
    const auto& tools = RobModel::getInstance()->getTools();
    const float inner = refill(mUi.list, kToolRow * static_cast<float>(tools.size()));
    const float width = mUi.list->getContentSize().width;
    int i = 0;
    for (const auto& tool : tools) {
        const int toolId = tool.first;
        UIToolHeader* head = UIToolHeader::create(toolId);
        if (head == nullptr) {
            // A tool without an icon still uses up its row, which leaves a gap but keeps the
            // others where the height was reckoned for them.
            ++i;
            continue;
        }
        // Five tools need 520; if the view is no taller, the first icon is centred at 460 and the
        // second at 356.
        head->setPosition(engine::Vec2(width * 0.5f, inner - 60 - kToolRow * i));
        head->setScale(0.88f);
        head->setRedDot(RobModel::getInstance()->checkComposeValid(toolId));
        head->setTouchEnabled(true);
        head->addTouchEventListener([this, head](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) selectTool(head);
        });
        mUi.list->addChild(head);
        mToolHeads[toolId] = head;
        ++i;
    }
}

void LayerRob::initToolsAndChips() {
    updateTools();
    // updateTools has replaced the icons, so the selection is found again by id and marked on the
    // new icon. The pieces are redrawn without a fade, since the player did not choose another
    // tool.
    auto selected = mToolHeads.find(mSelectedToolId);
    if (selected != mToolHeads.end()) {
        selected->second->setSelected(true);
        updateChips(false);
    } else if (!mToolHeads.empty()) {
        // The tool selected before is gone or none was selected yet. With -1 no previous icon is
        // found, and selectTool marks the first one of the map and draws its pieces.
        mSelectedToolId = -1;
        selectTool(mToolHeads.begin()->second);
    } else {
        // With no tools at all, updateChips empties the ring and updateChipsAfterAnimation returns
        // at once because of the -1.
        mSelectedToolId = -1;
        updateChips(false);
    }
}

void LayerRob::selectTool(UIToolHeader* head) {
    if (head == nullptr) return;
    auto previous = mToolHeads.find(mSelectedToolId);
    // Touching the selected icon again ends here, so the ring does not fade out and in for
    // nothing.
    if (previous != mToolHeads.end() && previous->second == head) return;
    head->setSelected(true);
    if (previous != mToolHeads.end()) previous->second->setSelected(false);
    // Only the pointer is known here, so its id is searched for in the map. This must come before
    // updateChips, which draws the pieces of mSelectedToolId.
    for (const auto& [toolId, listed] : mToolHeads) {
        if (listed == head) mSelectedToolId = toolId;
    }
    updateChips(true);
}

void LayerRob::selectTool(int toolId) {
    // An id that is already selected or has no icon in the list leaves the selection and the ring
    // alone.
    if (toolId == mSelectedToolId) return;
    auto listed = mToolHeads.find(toolId);
    if (listed != mToolHeads.end()) selectTool(listed->second);
}

void LayerRob::updateChips(bool animated) {
    if (mUi.chipBg == nullptr) return;
    // This is a copy, because the children remove themselves from the node when their fades end,
    // while the loop needs a list whose size and order stay fixed.
    const auto children = mUi.chipBg->getChildren();
    // An empty ring has no last child whose callback could start the redraw, so it is drawn
    // directly, as it is when no fade is wanted.
    if (children.empty() || !animated) {
        mUi.chipBg->removeAllChildren();
        updateChipsAfterAnimation();
        return;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Node* child = children[i];
        // The fades all last 0.1 seconds, and just the last child's callback redraws, so the new
        // ring is built once and not once per child.
        const bool last = i + 1 == children.size();
        child->runAction(engine::Sequence::create(
            engine::EaseSineIn::create(engine::FadeOut::create(kFade)), engine::CallFunc::create([this, child, last] {
                child->removeFromParent();
                if (last) updateChipsAfterAnimation();
            })));
    }
}

void LayerRob::updateChipsAfterAnimation() {
    // The selection is read now, after any fade, and not when the change was asked for, so the
    // ring shows the tool selected at this moment.
    if (mUi.chipBg == nullptr || mSelectedToolId < 0) return;
    const engine::Size size = mUi.chipBg->getContentSize();
    const engine::Vec2 middle(size.width * 0.5f, size.height * 0.5f + 30);
    engine::ui::ImageView* base = engine::ui::ImageView::create("Image/UIRob/Pic/img_di6.png");
    base->setPosition(middle);
    base->setScale(0.85f);
    mUi.chipBg->addChild(base, 0);
    if (UIToolHeader* tool = UIToolHeader::create(mSelectedToolId)) {
        tool->setToolId(mSelectedToolId);
        tool->setPosition(middle);
        tool->setTouchEnabled(true);
        // The listener keeps the id of the tool drawn here, so the detail belongs to this icon
        // whatever mSelectedToolId becomes.
        const int toolId = mSelectedToolId;
        tool->addTouchEventListener([this, toolId](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) showDetail(toolId);
        });
        mUi.chipBg->addChild(tool, 1);
    }
    engine::ui::ImageView* plate = engine::ui::ImageView::create("Image/Icon/global/img_di4.png");
    plate->setScale9Enabled(true);
    plate->setContentSize(engine::Size(150, plate->getContentSize().height));
    // The plate lies 85 below the tool icon at order 0, and the name takes the same position at
    // order 1, which puts the text on top of it.
    plate->setPosition(middle + engine::Vec2(0, -85));
    mUi.chipBg->addChild(plate, 0);
    if (const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(mSelectedToolId), "LayerRob",
                                      DATA_TOOL, mSelectedToolId)) {
        engine::ui::Text* name = strokedText(row->getStringData("itemName"), 24, 2);
        name->setPosition(plate->getPosition());
        mUi.chipBg->addChild(name, 1);
    }
    const std::map<int, int>* chips = RobModel::getInstance()->getChips(mSelectedToolId);
    // The ring is drawn for three to six pieces. For a null map or another size the tool, its
    // plate and its name still appear, but no pieces do.
    if (chips != nullptr && chips->size() >= 3 && chips->size() <= 6) {
        std::vector<engine::Vec2> places;
        calcChipsPosition(static_cast<int>(chips->size()), places);
        size_t k = 0;
        for (const auto& [chipId, owned] : *chips) {
            UIToolHeader* chip = UIToolHeader::create(chipId);
            if (chip == nullptr) {
                // Skips the place as well, so the remaining pieces keep the angles worked out for
                // the full count.
                ++k;
                continue;
            }
            chip->setNumEx(owned, kWhite);
            // A piece the player lacks is darkened by the mask; those are the ones onChipTouched
            // opens the opponents for.
            if (owned <= 0) chip->setMaskIcon(kMaskIcon);
            chip->setToolId(chipId);
            chip->setPosition(places[k++]);
            chip->setTouchEnabled(true);
            const int id = chipId;
            // The count is fixed when the icon is made. After a change in the store,
            // initToolsAndChips has to rebuild the ring, or a touch would still act on the old
            // number.
            const int count = owned;
            chip->addTouchEventListener([this, id, count](engine::Ref*, TouchType type) {
                if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                if (type == TouchType::ENDED) onChipTouched(id, count);
            });
            mUi.chipBg->addChild(chip, 1);
        }
    }
    for (engine::Node* child : mUi.chipBg->getChildren()) {
        // Children start fully transparent and fade in together. This holds for redraws without a
        // fade-out too, since both ways through updateChips end here.
        child->setOpacity(0);
        child->runAction(engine::EaseSineOut::create(engine::FadeIn::create(kFade)));
    }
}

void LayerRob::calcChipsPosition(int count, std::vector<engine::Vec2>& out) const {
    out.clear();
    if (mUi.chipBg == nullptr || count < 1) return;
    const engine::Size size = mUi.chipBg->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    const float step = 360.0f / static_cast<float>(count);
    // An odd count starts straight above the centre, an even one half a step aside. Three pieces
    // stand at 0, 120 and 240 degrees, four at 45, 135, 225 and 315. The ring's centre is the
    // middle of the background, 30 below the tool icon.
    const float start = count % 2 == 1 ? 0.0f : step / 2;
    constexpr float kPi = 3.141592f;
    for (int i = 0; i < count; ++i) {
        const float angle = (start + step * static_cast<float>(i)) * kPi / 180.0f;
        // Sine gives x and cosine gives y, so angle 0 points up and the pieces follow one another
        // clockwise.
        out.push_back(centre + engine::Vec2(std::sin(angle) * kRingRadius, std::cos(angle) * kRingRadius));
    }
}

void LayerRob::onChipTouched(int chipId, int owned) {
    // Compared before the new id is stored. The id is stored even for a piece the player owns, so
    // going from there back to the earlier piece counts as a change and fetches opponents again.
    const bool changed = mSelectedChipId != chipId;
    mSelectedChipId = chipId;
    if (owned > 0) {
        tip(20205);
        return;
    }
    showRob(changed);
}

void LayerRob::openPanel(engine::ui::Layout* panel, engine::ui::ImageView* bg, const std::function<void()>& done) {
    if (panel == nullptr) return;
    panel->setVisible(true);
    // `done` is handed to the opening animation, so without a background it is not run. The record
    // panel sends its request from there, which makes its background a requirement.
    if (bg != nullptr) ActionCreator::runCommDlgAction(bg, done);
}

void LayerRob::showRob(bool refresh) {
    openPanel(mUi.rob.panel, mUi.rob.bg, nullptr);
    const bool empty = mUi.rob.list == nullptr || mUi.rob.list->getChildren().empty();
    // A new piece needs its own opponents. The same piece asks again just when the list has no
    // rows, for example because the earlier reply has not been drawn yet.
    if (refresh || empty) mController->handleRefreshEnemy(mSelectedChipId);
}

void LayerRob::updateEnemy(const std::vector<tagROB_PLAYER_INFO>* enemies) {
    if (enemies == nullptr || mUi.rob.list == nullptr) return;
    GuideManager::getInstance()->startGuide(10031);
    showEnergy(RobModel::getInstance()->getRobCostEnergy());
    const float inner = refill(mUi.rob.list, kEnemyRow * static_cast<float>(enemies->size()));
    for (size_t i = 0; i < enemies->size(); ++i) {
        RobItem* row = RobItem::create((*enemies)[i]);
        if (row == nullptr) continue;
        row->setLogicParent(this);
        // The height allows 140 a row, but rows stand 133 apart. Three opponents need 420, and in
        // a view no taller they sit at 280, 147 and 14.
        row->setPosition(engine::Vec2(0, inner - kEnemyRow - kEnemyStep * static_cast<float>(i)));
        mUi.rob.list->addChild(row);
    }
}

void LayerRob::startRobFight(int enemyId) {
    // The loading screen is pushed, so this one stays below it, and onEnter brings the tools and
    // the energy up to date on return.
    routes::fightLoading.push(kRobFightType, RobModel::getInstance()->getRobFightId());
    FightController::getInstance()->sendRobFightMsg(enemyId);
}

void LayerRob::onRob(int enemyId, int times) {
    // Ten attempts name no opponent, so enemyId is ignored and the continue button passes -1. This
    // branch stands before the shield test and therefore never asks the question below.
    if (times == 10) {
        mController->handleRobTen();
        hide(mUi.rob.panel);
        return;
    }
    // Without a running shield there is nothing to lose, so the opponent's kind does not matter.
    if (!mRestActive) {
        hide(mUi.rob.panel);
        startRobFight(enemyId);
        return;
    }
    // A rob under the shield ends it; a robot does not count.
    for (const tagROB_PLAYER_INFO& enemy : RobModel::getInstance()->getRobEnemyInfo()) {
        // The entry is compared with the id itself. An opponent whose enemyKind is 1 or more, or
        // an id no longer in the model's list, falls through to the question.
        if (enemy == enemyId && enemy.enemyKind < 1) {
            hide(mUi.rob.panel);
            startRobFight(enemyId);
            return;
        }
    }
    // The opponents' panel is not hidden on this path, so refusing leads straight back to it.
    CustomPop::showUtf8(
        text(20210),
        [this, enemyId](engine::Ref*, CustomRetType answer) {
            if (answer == CustomRetType::Ok) startRobFight(enemyId);
        },
        CustomPopType::OkCancel);
}

void LayerRob::showRobResult() {
    openPanel(mUi.result.panel, mUi.result.bg, [] { GuideManager::getInstance()->startGuide(10032); });
}

void LayerRob::updateRobTenResult(const tagROB_TEN_RESULT* result) {
    if (result == nullptr || mUi.result.list == nullptr) return;
    showRobResult();
    engine::ui::ScrollView* list = mUi.result.list;
    // One row more than there are attempts leaves room for the closing picture. Three attempts
    // need 920; in a view no taller, the rows sit at 690, 460 and 230, and the lowest 230 stay
    // free.
    const float inner = refill(list, kResultRow * static_cast<float>(result->results.size() + 1));
    const float width = list->getContentSize().width;
    size_t i = 0;
    for (const auto& attempt : result->results) {
        RobResultItem* row = RobResultItem::create(attempt.second);
        // Counted before the null test and before the position: the first row uses 1, since a row
        // is placed by its lower edge, and a row that fails leaves its gap.
        ++i;
        if (row == nullptr) continue;
        row->setPosition(engine::Vec2(0, inner - kResultRow * static_cast<float>(i)));
        list->addChild(row);
    }
    // Both the flag and a piece id are needed. This one value chooses the closing picture,
    // refreshes the ring for the new piece, and decides which of the two buttons is shown: finish
    // after a win, continue otherwise.
    const bool won = result->robflag > 0 && result->fragId > 0;
    if (won) {
        engine::ui::ImageView* picture = engine::ui::ImageView::create("Image/UIRob/Pic/img_huodesuipian.png");
        picture->setPosition(engine::Vec2(width * 0.5f, 190));
        list->addChild(picture);
        engine::ui::Text* name = strokedText(result->fragName, 45, 3);
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The label is anchored at its left edge, so half its width is taken off to centre it
        // under the picture.
        name->setPosition(engine::Vec2(width * 0.5f - name->getContentSize().width / 2, 190 - 65));
        list->addChild(name);
        initToolsAndChips();
    } else {
        engine::ui::ImageView* picture = engine::ui::ImageView::create("Image/UIRob/Pic/img_saodangwancheng.png");
        picture->setPosition(engine::Vec2(width * 0.5f, 115));
        list->addChild(picture);
    }
    if (mUi.result.again != nullptr) mUi.result.again->setVisible(!won);
    if (mUi.result.finish != nullptr) mUi.result.finish->setVisible(won);
    // Comes after the last child has been added, so that the scroll ends at the closing picture.
    list->scrollToBottom(0.2f, true);
    // The cost comes from this result, while the energy beside it is the main model's current
    // value.
    showEnergy(result->costEnergy);
    showTokens();
}

void LayerRob::showDetail(int toolId) {
    tagUI_Detail& detail = mUi.detail;
    openPanel(detail.panel, detail.bg, [] { GuideManager::getInstance()->startGuide(10053); });
    tagRob_Tool_Detail_Info info;
    RobModel::getInstance()->getToolInfo(toolId, info);
    if (detail.name != nullptr) detail.name->setString(info.itemName);
    if (detail.desc != nullptr) detail.desc->setString(info.itemInfo);
    if (detail.amount != nullptr) detail.amount->setString(text(20099) + std::to_string(info.count) + text(10220));
    // The icon is made anew for each tool shown, so the one from the last opening has to go first,
    // or the icons would pile up on the background.
    if (detail.head != nullptr) detail.head->removeFromParent();
    detail.head = UIToolHeader::create(toolId);
    if (detail.head != nullptr && detail.bg != nullptr) {
        detail.head->setPosition(engine::Vec2(120, 290));
        detail.bg->addChild(detail.head);
    }
}

void LayerRob::showRest() {
    tagUI_Rest& rest = mUi.restPanel;
    // With a token in hand the panel shows the token picture and fixed words; with none it shows
    // the other picture and puts getRestCost between two texts.
    const bool token = RobModel::getInstance()->getAvoidamount() >= 1;
    if (rest.icon != nullptr) {
        rest.icon->loadTexture(token ? "Image/Icon/global/img_mianzhanpai.png" : "Image/Icon/global/img_yuanbao.png");
    }
    if (rest.word1 != nullptr) {
        rest.word1->setString(token ? text(20208)
                                    : text(20207) + std::to_string(RobModel::getInstance()->getRestCost()) + text(20077));
    }
    openPanel(rest.panel, rest.bg, nullptr);
}

void LayerRob::showRobRecord() {
    // The records are asked for when the panel has finished opening. Rows from an earlier visit
    // stay visible until updateRobRecord replaces them.
    openPanel(mUi.recordPanel.panel, mUi.recordPanel.bg, [this] { mController->handleRobRecord(); });
}

void LayerRob::updateRobRecord(const std::vector<tagROB_RECORDS_INFO>* records) {
    if (records == nullptr || mUi.recordPanel.list == nullptr) return;
    const float inner = refill(mUi.recordPanel.list, kRecordRow * static_cast<float>(records->size()));
    for (size_t i = 0; i < records->size(); ++i) {
        // An entry without an item is not drawn but keeps its place: of three records in a list
        // 480 high the rows sit at 320, 160 and 0, and skipping the second leaves 160 empty.
        if ((*records)[i].itemId == 0) continue;
        RecordItem* row = RecordItem::create((*records)[i]);
        if (row == nullptr) continue;
        row->setLogicParent(this);
        row->setPosition(engine::Vec2(0, inner - kRecordRow * static_cast<float>(i + 1)));
        mUi.recordPanel.list->addChild(row);
    }
}

void LayerRob::onBtnClicked(engine::Ref*, TouchType type, int widgetId) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    switch (widgetId) {
        case BTN_COMPOSE:
        case BTN_RAPID_COMPOSE:
            // Both compose buttons need the same check and differ just in the last argument, 0 for
            // Btn_Compose and 1 for Btn_RapidCompose. The ROB_COMPOSE notice then shows the tool's
            // detail.
            if (RobModel::getInstance()->checkComposeValid(mSelectedToolId)) {
                mController->handleCompose(mSelectedToolId, widgetId == BTN_COMPOSE ? 0 : 1);
            } else {
                tip(20209);
            }
            break;
        case BTN_RECORD: showRobRecord(); break;
        case BTN_REST: showRest(); break;
        default: break;
    }
}

void LayerRob::onBtnBack(engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    // The flag from create tells how the screen was opened: pushed, it uncovers the scene below;
    // otherwise it goes to the main city in its own place.
    if (mPushFlag) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}
