/*
 * Builds the bar from its layout file and keeps its texts in step with the player's record. create
 * runs initUi, which finds the widgets and ends in setInfo; that copies the current values into
 * the members and dresses the three slots from the row of kTypes chosen by mType. Later a model's
 * notification reaches updateSelf, then updateInfo and refreshSlot, where a setter compares the
 * live value with its member and pulses the label if they differ. mContents links the two halves:
 * dressSlot records what a slot shows, and refreshSlot acts on that record.
 */
#include "Widget/HeadInfo/LayerCommHeadInfo.h"

#include "Artifact/ArtifactModel.h"
#include "CommonBuy/CommonBuyTypes.h"
#include "HeroFate/FateModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipTypes.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using Content = LayerCommHeadInfo::Content;

// These indices address mSlots, mContents, the two arrays of a HeadType and the name rows in
// initUi, so all of them must keep the same order. They name a place in the layout, not the
// resource shown there.
constexpr int kEnergySlot = 0;
constexpr int kGoldSlot = 1;
constexpr int kSilverSlot = 2;

// One bar type: its title and, for the energy, gold and silver slots, what they show and
// whether the add button works.
struct HeadType {
    const char* title;
    // Both arrays are read by slot index: energy, gold, silver.
    Content slots[3];
    // A true here is not enough for a working button: dressSlot also asks hasAddAction.
    bool add[3];
};

// Short names for the commonest contents, so that a table row stays on one line.
constexpr Content N = Content::NONE;
constexpr Content G = Content::GOLD;
constexpr Content C = Content::COIN;
constexpr Content P = Content::POWER;
constexpr Content E = Content::ENERGY;

// The row number is the HEAD_INFO_TYPE value, so rows can't be reordered, and a new one needs
// HEAD_INFO_TYPE_COUNT raised with it. For example type 14 picks "img_beibao" with {P, E, C}:
// power stands in the energy slot, energy in the gold slot and coins in the silver slot. A row
// left out at the end would have a null title, which titlePath can't take.
const HeadType kTypes[HEAD_INFO_TYPE_COUNT] = {
    {"img_jingjichang", {N, Content::HONOR, G}, {true, true, true}},
    {"img_jingji", {P, G, C}, {true, true, true}},
    {"img_qingyuan", {N, N, N}, {true, true, true}},
    {"img_shangcheng", {P, G, C}, {true, true, true}},
    {"img_zhuangbei", {P, G, C}, {true, true, true}},
    {"img_xingpan", {N, G, C}, {true, true, true}},
    {"img_xingxiu", {Content::STAR, G, C}, {true, true, true}},
    {"img_yuanfen", {Content::KECHIEN_DAN, G, C}, {true, true, true}},
    {"img_yuanfen", {N, N, N}, {true, true, true}},
    {"img_lveduo", {E, G, C}, {true, true, true}},
    {"img_huodongguanqia", {P, G, C}, {true, true, true}},
    {"img_shilianta", {N, N, N}, {true, true, true}},
    {"img_qiancengta", {N, N, N}, {true, true, true}},
    {"img_didishilian", {N, N, N}, {true, true, true}},
    {"img_beibao", {P, E, C}, {true, true, true}},
    {"img_zhenfa", {E, G, C}, {true, true, true}},
    {"img_zhenxing", {N, N, N}, {true, true, true}},
    {"img_huanjing", {Content::MAZE_POWER, G, C}, {true, true, true}},
    {"img_lianhualu", {Content::HUN_TIANDAN, Content::JIU_ZHUANDAN, G}, {true, true, true}},
    {"img_bangpai", {Content::GROUP_MONEY, G, C}, {true, true, true}},
    {"img_maoxian", {N, N, N}, {true, true, true}},
    {"img_vip", {P, G, C}, {true, false, true}},
    {"img_jingcaihuodong", {N, N, N}, {true, true, true}},
    {"img_juedifanji", {E, G, C}, {true, true, true}},
    {"img_kaifukuanghuan", {E, G, C}, {true, true, true}},
    {"img_paihangbang", {N, N, N}, {true, true, true}},
    {"img_fulidating", {N, G, C}, {true, true, true}},
    {"img_tianfu", {N, N, N}, {true, true, true}},
    {"img_shanggushenqi", {Content::XILIAN_SHI, G, C}, {true, true, true}},
    {"img_xingshi", {N, G, C}, {true, true, true}},
    {"img_xingshijiachi", {N, G, C}, {true, true, true}},
    {"img_jishi", {N, G, C}, {true, true, true}},
    {"img_xianshishenjiang", {N, G, C}, {true, true, true}},
    {"img_yunhaixunlong", {Content::GROUP_MONEY, G, C}, {true, true, true}},
    {"img_tianjiangjinbi", {N, N, N}, {true, true, true}},
    {"img_tiaozhanpaihang", {N, N, N}, {true, true, true}},
    {"img_jiangliduihuan", {N, N, Content::JIN_NANG}, {true, true, true}},
    {"img_shengmishangdian", {N, G, C}, {true, true, true}},
    {"img_bangpaitiaozhan", {P, G, C}, {true, false, true}},
    {"img_xunlian", {Content::UNTOUCHED, G, C}, {true, false, true}},
    {"img_libaoshangcheng", {N, G, C}, {true, true, true}},
    {"img_cuilian", {N, G, C}, {true, true, true}},
};

std::string titlePath(const char* name) { return std::string("Image/Icon/title/") + name + ".png"; }

// Covers each content that dressSlot can pass on. NONE and UNTOUCHED have returned there before
// the icon is loaded, so the empty path is only the switch's fallback.
const char* iconOf(Content content) {
    switch (content) {
        case Content::GOLD: return "Image/Icon/global/img_yuanbao.png";
        case Content::COIN: return "Image/Icon/global/img_yinbi.png";
        case Content::POWER: return "Image/Icon/global/img_tili.png";
        case Content::ENERGY: return "Image/Icon/global/img_jingli.png";
        case Content::MAZE_POWER: return "Image/Icon/global/img_xingdongli.png";
        case Content::HONOR: return "Image/Icon/global/img_icon_rongyu.png";
        case Content::STAR: return "Image/Icon/global/img_star_1.png";
        case Content::KECHIEN_DAN: return "Image/Icon/global/img_jieyuandan.png";
        case Content::XILIAN_SHI: return "Image/Icon/global/img_xilianshi.png";
        case Content::JIN_NANG: return "Image/Icon/global/img_icon_jinlang.png";
        case Content::HUN_TIANDAN: return "Image/Icon/global/img_huntiandan1.png";
        case Content::JIU_ZHUANDAN: return "Image/Icon/global/img_jiuzhuandan1.png";
        case Content::GROUP_MONEY: return "Image/Icon/global/img_shengwaihuobi.png";
        default: return "";
    }
}

// The resources with a purchase or a place to get them; the others hide their button.
bool hasAddAction(Content content) {
    // Keep these cases equal to those of the switch in onAdd: a content listed only here would
    // show a button that clicks and opens nothing, and one listed only there would have its button
    // hidden.
    switch (content) {
        case Content::GOLD:
        case Content::COIN:
        case Content::POWER:
        case Content::ENERGY:
        case Content::MAZE_POWER:
        case Content::KECHIEN_DAN: return true;
        default: return false;
    }
}

MainParam* player() { return MainModel::getInstance()->getMainParam(); }

std::string large(int value) { return StringFormat::formatNumber(value, true); }
std::string decimal(int value) { return StringFormat::intToStr(value); }
// ofMax(30, 120) gives "30/120"; a value above its maximum is written as it is, such as "130/120".
std::string ofMax(int value, int max) { return decimal(value) + "/" + decimal(max); }

int itemCount(int templateId) {
    const tagTOOL_INFO* item = ToolModel::getInstance()->GetToolInfoBytemplateId(templateId);
    // An item the player has no record of counts as zero.
    return item ? item->stack : 0;
}

// A label the layout doesn't have is passed over, so callers needn't check.
void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

// "move" of the current maze's base row; -1 when there is none.
int mazeMove(bool fallback) {
    DataManager* tables = DataManager::getInstance();
    RowData* row =
        rowOrLog(tables->searchMazeBaseById(player()->mazeId), "LayerCommHeadInfo", DATA_MAZE_MAZE, player()->mazeId);
    // With `fallback` set, a maze without a row borrows the figure of row 10001. dressSlot asks
    // for that because it must write a first text; setMazePower doesn't.
    if (row == nullptr && fallback) row = tables->searchMazeBaseById(10001);
    // Callers test for a negative result before they write the "/maximum" part.
    return row ? row->getIntData("move") : -1;
}

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

// mObservation is the last member declared, so it is built after the widget pointers and shown
// values that updateSelf reaches, and destroyed before them. Keep it last.
LayerCommHeadInfo::LayerCommHeadInfo() : mObservation(this) {}

LayerCommHeadInfo::~LayerCommHeadInfo() = default;

LayerCommHeadInfo* LayerCommHeadInfo::create(BackCallback back, HEAD_INFO_TYPE type) {
    return engine::createInitialisedWith(new LayerCommHeadInfo(), [&](LayerCommHeadInfo& bar) {
        if (!bar.init()) return false;
        // The result of initUi isn't checked: a bar whose layout can't be read is still returned,
        // only without widgets.
        bar.initUi(back, type);
        return true;
    });
}

// Runs once, from create, after init. The order matters: the root first, then the widgets found in
// it, and setInfo last, because it writes through the slot pointers.
void LayerCommHeadInfo::initUi(BackCallback back, HEAD_INFO_TYPE type) {
    mType = type;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    mRoot = dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile));
    // From here on the slots stay null and mContents stays NONE, so later notifications find
    // nothing to refresh.
    if (mRoot == nullptr) return;
    addChild(mRoot);
    const float height = mRoot->getContentSize().height;
    // The bar takes the full visible width but keeps the layout's height.
    mRoot->setContentSize(engine::Size(visible.width, height));
    // The bar slides in from the top edge: with a visible height of 960 and a bar height of 80, y
    // runs from 960 to 880 in 0.3 seconds, slowing towards the end.
    mRoot->setPosition(engine::Vec2(origin.x, visible.height));
    mRoot->runAction(
        engine::EaseSineOut::create(engine::MoveTo::create(0.3f, engine::Vec2(origin.x, visible.height - height))));

    bindWidgets(mRoot, {
                           {"back", &mBack,
                            [&back](engine::ui::Button* button) {
                                if (back) {
                                    button->addTouchEventListener(back);
                                } else {
                                    // Without a handler there is nothing for the button to do, so
                                    // it is hidden instead of left dead.
                                    button->setVisible(false);
                                }
                            }},
                           {"title", &mTitle},
                       });
    const char* names[3][4] = {
        {"Image_energy", "Image_energy_1", "Label_energy_2", "Button_add_energy"},
        {"Image_gold", "Image_gold_1", "Label_gold_2", "Button_add_gold"},
        {"Image_silver", "Image_silver_1", "Label_silver_2", "Button_add_coin"},
    };
    // Looked up in the order silver, gold, energy.
    for (int index : {kSilverSlot, kGoldSlot, kEnergySlot}) {
        HeadInfoSlot& slot = mSlots[index];
        bindWidgets(mRoot, {{names[index][0], &slot.group}});
        // The slot's other pointers stay null too, and dressSlot returns early for a slot without
        // its group.
        if (slot.group == nullptr) continue;
        // The parts are searched for inside their own group, not in the whole bar.
        bindWidgets(slot.group, {
                                    {names[index][1], &slot.icon},
                                    {names[index][2], &slot.label, useUiFont},
                                    {names[index][3], &slot.add},
                                });
    }
    setInfo();
}

// Copies the player's values first and dresses the slots afterwards. The copies are the baseline
// for updateInfo: without them the first notification would pulse a label whose value hadn't
// changed. Item counts must be read before dressing, as dressSlot writes them from the members.
void LayerCommHeadInfo::setInfo() {
    const MainParam* record = player();
    mHonor = record->score;
    mEnergy = record->energy;
    mGold = record->gold;
    mPower = record->power;
    mCoin = record->coin;
    mStarNum = record->starNum;
    mMazePower = record->movePower;
    mHunTiandan = record->hunTiandan;
    mJiuZhuandan = record->jiuZhuandan;
    mKechienDan = itemCount(kKechienDanId);
    mGroupMoney = record->credit;
    mXiLianShi = itemCount(kXiLianShiId);
    mJinNang = itemCount(kJinNangId);
    // kTypes has exactly HEAD_INFO_TYPE_COUNT rows and the type may come from a plain int cast by
    // the caller, so it is checked before it is used as an index.
    if (mType < 0 || mType >= HEAD_INFO_TYPE_COUNT) return;

    const HeadType& config = kTypes[mType];
    if (mTitle) {
        if (mType == 41) mTitle->loadTexture(titlePath(kTypes[31].title));
        mTitle->loadTexture(titlePath(config.title));
    }
    for (int index : {kEnergySlot, kGoldSlot, kSilverSlot}) dressSlot(index, config.slots[index], config.add[index]);
}

// Gives a slot its icon, scale, first text and add button. It writes the text at once; the pulse
// belongs to later changes, through refreshSlot.
void LayerCommHeadInfo::dressSlot(int index, Content content, bool add) {
    HeadInfoSlot& slot = mSlots[index];
    // Recorded before the early returns, so that refreshSlot also knows which slots to leave
    // alone. Both NONE and UNTOUCHED fall to its default case.
    mContents[index] = content;
    if (content == Content::UNTOUCHED || slot.group == nullptr) return;
    if (content == Content::NONE) {
        slot.group->setVisible(false);
        return;
    }
    if (slot.icon) slot.icon->loadTexture(iconOf(content));
    // Three bars scale the energy label, not its icon.
    const bool labelScaled = index == kEnergySlot && (mType == 15 || mType == 23 || mType == 24);
    // Exactly one of the two is set to scale 1: the label in the energy slot of types 15, 23 and
    // 24, the icon in the other cases. The one not chosen keeps the scale the layout gave it.
    engine::Node* scaled = labelScaled ? static_cast<engine::Node*>(slot.label) : slot.icon;
    if (scaled) scaled->setScale(1.0f);

    const MainParam* record = player();
    std::string text;
    switch (content) {
        case Content::GOLD: text = large(record->gold); break;
        case Content::COIN: text = large(record->coin); break;
        case Content::POWER: text = ofMax(record->power, record->maxPower); break;
        case Content::ENERGY: text = ofMax(record->energy, record->maxEnergy); break;
        case Content::MAZE_POWER: {
            const int move = mazeMove(true);
            // With movePower 7 and a row whose "move" is 20 the text is "7/20"; if even the
            // fallback row is missing it is just "7".
            text = decimal(record->movePower) + (move >= 0 ? "/" + decimal(move) : "");
            break;
        }
        case Content::HONOR: text = large(record->score); break;
        case Content::STAR: text = large(record->starNum); break;
        // This and the next two items use the counts setInfo has just taken, which saves a second
        // search of the tool model.
        case Content::KECHIEN_DAN: text = large(mKechienDan); break;
        case Content::XILIAN_SHI: text = large(mXiLianShi); break;
        case Content::JIN_NANG: text = large(mJinNang); break;
        case Content::HUN_TIANDAN: text = large(record->hunTiandan); break;
        case Content::JIU_ZHUANDAN: text = large(record->jiuZhuandan); break;
        case Content::GROUP_MONEY: text = large(record->credit); break;
        default: break;
    }
    setText(slot.label, text);
    if (slot.add == nullptr) return;
    // Both conditions are needed. Type 21 shows gold, which can be bought, but its row says false
    // for the gold slot, so the button is hidden; type 0 says true for honor, which has no action,
    // so that button is hidden as well.
    if (add && hasAddAction(content)) {
        // The content is captured by value, so the button acts for what the slot showed when it
        // was dressed.
        slot.add->addTouchEventListener(
            [this, content](engine::Ref*, engine::ui::Widget::TouchEventType type) { onAdd(content, type); });
    } else {
        slot.add->setVisible(false);
    }
}

void LayerCommHeadInfo::updateInfo() {
    // The same range as in setInfo: a type outside it never had its slots dressed.
    if (mType < 0 || mType >= HEAD_INFO_TYPE_COUNT) return;
    for (int index : {kEnergySlot, kGoldSlot, kSilverSlot}) refreshSlot(index);
}

// Picks the setter by the content recorded for the slot, not by the slot's position. The label may
// be null here; the setters cope with that.
void LayerCommHeadInfo::refreshSlot(int index) {
    engine::ui::Text* label = mSlots[index].label;
    switch (mContents[index]) {
        case Content::GOLD: setGold(label); break;
        case Content::COIN: setCoin(label); break;
        case Content::POWER: setPower(label); break;
        case Content::ENERGY: setEnergy(label); break;
        case Content::MAZE_POWER: setMazePower(label); break;
        case Content::HONOR: setHonor(label); break;
        case Content::STAR: setStarNum(label); break;
        case Content::KECHIEN_DAN: setKechienDan(label); break;
        case Content::XILIAN_SHI: setXiLianShi(label); break;
        case Content::JIN_NANG: setJinNang(label); break;
        case Content::HUN_TIANDAN: setHunTiandan(label); break;
        case Content::JIU_ZHUANDAN: setJiuZhuandan(label); break;
        case Content::GROUP_MONEY: setGroupMoney(label); break;
        default: break;
    }
}

// The notification carries an ObserverParam behind the void pointer, and its source is matched by
// address against the three observed models. Nothing else in it is read: whatever changed, all
// slots are compared again, and unchanged player values cost only that comparison.
void LayerCommHeadInfo::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    const Observable* source = change->source;
    if (source == MainModel::getInstance() || source == FateModel::getInstance() ||
        source == ArtifactModel::getInstance()) {
        updateInfo();
    }
}

void LayerCommHeadInfo::onExit() {
    Layer::onExit();
    engine::ui::LayoutReader::destroyInstance();
    // The loader may not exist at this point, so its pointer is tested before the layout's
    // resources are given back.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UICommHeadInfo");
}

engine::ActionInterval* LayerCommHeadInfo::creatScaleBig() {
    return engine::EaseSineOut::create(engine::ScaleTo::create(0.15f, 1.6f));
}

engine::ActionInterval* LayerCommHeadInfo::creatScaleSmall() {
    // The target is an absolute 1.0, not the scale the label had before, so a label ends its pulse
    // at full size whatever the layout or an earlier pulse left.
    return engine::EaseSineIn::create(engine::ScaleTo::create(0.1f, 1.0f));
}

void LayerCommHeadInfo::pulse(engine::ui::Text* label, const std::function<void()>& write) {
    if (label == nullptr) return;
    // The text changes at the peak, 0.15 seconds in, and the label is back at normal size after
    // 0.25 seconds. `write` therefore runs after this method has returned and must own what it
    // uses.
    label->runAction(engine::Sequence::create({creatScaleBig(), engine::CallFunc::create(write), creatScaleSmall()}));
}

// The shared path of the player's values. `shown` is captured by reference and written later, so
// it must be a member of the bar, never a local variable; `read` and `format` are copied because
// the caller's temporaries are gone by then.
void LayerCommHeadInfo::setValue(engine::ui::Text* label, int& shown, const std::function<int()>& read,
                                 const std::function<std::string(int)>& format) {
    if (read() == shown) return;
    pulse(label, [label, &shown, read, format] {
        // Read again at the peak, so a value that moved on during the rise is shown as it is now.
        // If 100 was shown and 150 started the pulse, but 160 is there at the peak, 160 is written
        // and remembered.
        shown = read();
        label->setString(format(shown));
    });
}

void LayerCommHeadInfo::setHonor(engine::ui::Text* label) {
    setValue(
        label, mHonor, [] { return player()->score; }, decimal);
}

void LayerCommHeadInfo::setEnergy(engine::ui::Text* label) {
    // Only the current energy decides whether to pulse; the maximum is fetched when the text is
    // built. setPower works the same way.
    setValue(
        label, mEnergy, [] { return player()->energy; }, [](int energy) { return ofMax(energy, player()->maxEnergy); });
}

void LayerCommHeadInfo::setGold(engine::ui::Text* label) {
    setValue(
        label, mGold, [] { return player()->gold; }, large);
}

void LayerCommHeadInfo::setPower(engine::ui::Text* label) {
    setValue(
        label, mPower, [] { return player()->power; }, [](int power) { return ofMax(power, player()->maxPower); });
}

void LayerCommHeadInfo::setCoin(engine::ui::Text* label) {
    setValue(
        label, mCoin, [] { return player()->coin; }, large);
}

void LayerCommHeadInfo::setStarNum(engine::ui::Text* label) {
    setValue(
        label, mStarNum, [] { return player()->starNum; }, decimal);
}

void LayerCommHeadInfo::setMazePower(engine::ui::Text* label) {
    // Written out instead of using setValue, because the text needs a second figure that may be
    // missing. The null check keeps a bar without this label from starting a pulse.
    if (player()->movePower == mMazePower || label == nullptr) return;
    pulse(label, [this, label] {
        mMazePower = player()->movePower;
        const int move = mazeMove(false);
        // Without a row for the current maze the label keeps its text, while mMazePower has
        // already taken the new value.
        if (move >= 0) label->setString(decimal(mMazePower) + "/" + decimal(move));
    });
}

void LayerCommHeadInfo::setHunTiandan(engine::ui::Text* label) {
    setValue(
        label, mHunTiandan, [] { return player()->hunTiandan; }, decimal);
}

void LayerCommHeadInfo::setJiuZhuandan(engine::ui::Text* label) {
    setValue(
        label, mJiuZhuandan, [] { return player()->jiuZhuandan; }, decimal);
}

void LayerCommHeadInfo::setGroupMoney(engine::ui::Text* label) {
    setValue(
        label, mGroupMoney, [] { return player()->credit; }, decimal);
}

// This and the next two show items from the bag, not fields of the player's record, so their
// values come from itemCount by template id.
void LayerCommHeadInfo::setKechienDan(engine::ui::Text* label) { setItemCount(label, kKechienDanId, mKechienDan); }

void LayerCommHeadInfo::setXiLianShi(engine::ui::Text* label) { setItemCount(label, kXiLianShiId, mXiLianShi); }

void LayerCommHeadInfo::setJinNang(engine::ui::Text* label) { setItemCount(label, kJinNangId, mJinNang); }

void LayerCommHeadInfo::setItemCount(engine::ui::Text* label, int templateId, int& shown) {
    // An unchanged count is written at once, without the pulse.
    if (itemCount(templateId) == shown) {
        setText(label, decimal(shown));
        return;
    }
    // setValue makes the comparison again, now known to differ, and takes the count afresh at the
    // peak. The id is captured by value because that read comes later.
    setValue(
        label, shown, [templateId] { return itemCount(templateId); }, decimal);
}

void LayerCommHeadInfo::onAdd(Content content, engine::ui::Widget::TouchEventType type) {
    // The click sounds on the press and the page opens on the release over the button, so a touch
    // that is dragged off and cancelled sounds but opens nothing.
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    switch (content) {
        // Pushed, so that closing the recharge page comes back here.
        case Content::GOLD: routes::vipScene.push(Panel_Type_Recharge, -1); break;
        case Content::COIN: routes::commonBuy.open(0, COMMON_BUY_COIN); break;
        case Content::POWER: routes::commonBuy.open(0, COMMON_BUY_POWER); break;
        case Content::ENERGY: routes::commonBuy.open(0, COMMON_BUY_ENERGY); break;
        case Content::MAZE_POWER: routes::commonBuy.open(0, COMMON_BUY_MOVE_POWER); break;
        // This page is handed the running scene, looked up at the moment of the touch.
        case Content::KECHIEN_DAN: routes::equipSource.make(runningScene(), 0, kKechienDanId); break;
        default: break;
    }
}
