/*
 * Runs the player information window, whose three views share one layout: the player's details,
 * the rename dialog and the settings. Setup binds the widgets of each view and routes every button
 * through onBtnClick by a numeric id. Requests go out through PlayerInfoController, and replies
 * and countdown ticks come back to updateSelf as ids told by PlayerInfoModel, which the layer
 * observes only between onEnter and onExit. Player data is read from the shared record behind
 * mMainParam. Widgets missing from the layout stay null, so the code tests them before use.
 */
#include "PlayerInfo/Screens/PlayerInfoLayer.h"

#include "HeroModule/HeroModel.h"
#include "LoginModule/LoginController.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
#include "Widget/ButtonSwitch.h"
#include "Widget/EditBoxEx.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

#include <cstdio>

namespace {

using engine::Color3B;
using engine::ui::Text;

constexpr const char* kClick = "dianji";
constexpr int kTipFontSize = 35;
constexpr Color3B kTipColour(249, 238, 130);
constexpr Color3B kBlack(0, 0, 0);
constexpr Color3B kTimeOutline(24, 74, 11);
// Out of 255, so the player view is only slightly darkened behind the rename dialog.
constexpr uint8_t kDimmed = 220;

// Ties a switch's tag, by which valueChanged recognises it, to the layout panel that holds it.
struct SwitchPlace {
    int tag;
    const char* panel;
};
constexpr SwitchPlace kSwitches[] = {
    {PlayerInfoLayer::kSwitchMusic, "Pnl_switchMusic"},
    {PlayerInfoLayer::kSwitchSound, "Pnl_switchSound"},
    {1003, "Pnl_switchPowerTips"},
    {1004, "Pnl_switchEnergyTips"},
    {1005, "Pnl_switchFreePowerTips"},
    {1006, "Pnl_switchBossTips"},
};

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(int textId) { CustomTips::showUtf8(text(textId), PlayerInfoLayer::kTipBackground, kTipFontSize, kTipColour); }

// Column "value" of a tool-system row; `absent` without the row.
int toolSystemValue(int row, int absent) {
    const RowData* data =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "PlayerInfoLayer", DATA_TOOL_SYSTEM, row);
    return data != nullptr ? data->getIntData("value") : absent;
}

// Accepts null, so callers can pass bound widgets without testing each one.
void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// A null outline asks for plain text, while a missing label is skipped.
void setLabel(Text* label, const std::string& value, const Color3B* outline) {
    if (label == nullptr) return;
    if (outline != nullptr) {
        setTextOutlined(label, value, *outline, 2.0f);
    } else {
        setTextWithoutOutline(label, value);
    }
}

// Adds to the scene and not to this layer, so the popup does not depend on this window staying
// open.
void addToRunningScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene != nullptr && node != nullptr) scene->addChild(node);
}

// 7 becomes "07" and 12 stays "12"; a number of three digits is not cut.
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Builds an edit box over a layout's text field, beside it; null without the field. The
// name lets the host's scripts type into it.
EditBoxEx* editBoxOver(engine::ui::TextField* field, const char* name) {
    // The parent is needed as well, because the box is added as a sibling of the field.
    if (field == nullptr || field->getParent() == nullptr) return nullptr;
    EditBoxEx* box = EditBoxEx::create(field);
    if (box == nullptr) return nullptr;
    box->setName(name);
    box->setFontName(SystemUtils::getFontFileName());
    field->getParent()->addChild(box);
    return box;
}

}  // namespace

// Keeps a pointer to the shared record, not a copy, so later changes to gold, stamina or name are
// seen here without reloading.
PlayerInfoLayer::PlayerInfoLayer() : mMainParam(MainModel::getInstance()->getMainParam()) {}

PlayerInfoLayer* PlayerInfoLayer::create() { return engine::createInitialised(new PlayerInfoLayer()); }

PlayerInfoLayer* PlayerInfoLayer::createSysSetLayer() {
    return engine::createInitialisedWith(new PlayerInfoLayer(), [](PlayerInfoLayer& layer) {
        // Set before init(), because initUI reads the flag to decide which view to open.
        layer.mOpenOnSettings = true;
        return layer.init();
    });
}

bool PlayerInfoLayer::init() {
    if (!ModalLayer::init()) return false;
    initUI();
    // A window without its layout counts as failed, and methods that run later may rely on
    // mUi.root.
    return mUi.root != nullptr;
}

void PlayerInfoLayer::initUI() {
    mUi.root = ScreenFrame("PlayerInfoLayer", kLayoutFile).unfitted().addTo(this);
    if (mUi.root == nullptr) return;
    // The view containers are bound before the three init methods, and pnlHead is already used by
    // the first of them.
    bindWidgets(mUi.root, {
                              {"Pnl_Head", &mUi.pnlHead},
                              {"Img_Player", &mUi.imgPlayer},
                              {"Img_Change", &mUi.imgChange},
                              {"Img_Set", &mUi.imgSet},
                          });
    initPlayerInfoView();
    initModifyNameView();
    initSystemSetView();
    // Has to follow initSystemSetView, which creates the switches and hides them.
    if (mOpenOnSettings) {
        setShown(mUi.imgSet, true);
        setShown(mUi.imgPlayer, false);
        showSwitches(true);
    }
}

void PlayerInfoLayer::onEnter() {
    ModalLayer::onEnter();
    // The opening animation runs on whichever view is visible. The cast gives both branches of the
    // conditional a common type.
    engine::Node* view = mOpenOnSettings ? static_cast<engine::Node*>(mUi.imgSet) : mUi.imgPlayer;
    if (view != nullptr) ActionCreator::runCommDlgAction(view, nullptr);
    // Observing starts only now, when the widgets that updateSelf writes to have been bound.
    mObservation.emplace(this);
}

void PlayerInfoLayer::onExit() {
    // Stops observing before the base class leaves, so no notice reaches a layer that is off the
    // stage.
    mObservation.reset();
    ModalLayer::onExit();
}

// The id is captured by value, so each button keeps its own number and onBtnClick needs no look at
// the sender.
WidgetTouch PlayerInfoLayer::buttonTouch(int id) {
    return [this, id](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClick(sender, type, id); };
}

void PlayerInfoLayer::initPlayerInfoView() {
    engine::ui::Button* card = nullptr;
    // Takes the pointers of buttons that need a touch handler but are not used again; each binding
    // overwrites the last.
    engine::ui::Button* unused = nullptr;
    bindWidgets(mUi.root, {
                              {"Btn_infoClose", &unused, nullptr, buttonTouch(Btn_infoClose)},
                              {"Btn_Change", &unused, nullptr, buttonTouch(Btn_Change)},
                              {"Btn_BackLogin", &unused, nullptr, buttonTouch(Btn_BackLogin)},
                              {"Btn_Set", &unused, nullptr, buttonTouch(Btn_Set)},
                              {"Btn_GM", &unused, nullptr, buttonTouch(Btn_GM)},
                              {"Btn_Card", &card, nullptr, buttonTouch(Btn_Card)},
                              {"Lab_Name", &mUi.labName, useUiFont},
                              {"Btn_vipLv", &mUi.btnVipLv, nullptr, buttonTouch(Btn_vipLv)},
                              {"Lab_Gang", &mUi.labGang, useUiFont},
                              {"Lab_UID", &mUi.labUid, useUiFont},
                              {"Lab_EXP", &mUi.labExp, useUiFont},
                              {"Bar_EXP", &mUi.barExp},
                              {"Lab_PowerCount", &mUi.labPowerCount, useUiFont},
                              {"Lab_PowerFull", &mUi.labPowerFull, useUiFont},
                              {"Lab_PowerTime", &mUi.labPowerTime, useUiFont},
                              {"Lab_PowerTips", &mUi.labPowerTips, useUiFont},
                              {"Lab_EnergyCount", &mUi.labEnergyCount, useUiFont},
                              {"Lab_EnergyFull", &mUi.labEnergyFull, useUiFont},
                              {"Lab_EnergyTime", &mUi.labEnergyTime, useUiFont},
                              {"Lab_EnergyTips", &mUi.labEnergyTips, useUiFont},
                          });
    setShown(card, false);

    const HeroParam* hero = HeroModel::getInstance()->getMainHero();
    // The main hero can be missing, in which case the portrait is left out and the experience
    // below shows as 0/0.
    if (hero != nullptr && mUi.pnlHead != nullptr) {
        if (UIToolHeader* icon = UIToolHeader::create(ResourceUtils::getSmallIconPath(hero->resId), -1)) {
            icon->setLvl(hero->level);
            icon->setAnchorPoint(engine::Vec2(0, 0));
            mUi.pnlHead->addChild(icon);
        }
    }
    setLabel(mUi.labName, mMainParam->name, &kBlack);
    if (mUi.btnVipLv != nullptr) {
        // The picture is chosen by level: VIP 3 loads btn_VIP3.png.
        mUi.btnVipLv->loadTextureNormal("Image/UIVip/VipLv/btn_VIP" + std::to_string(mMainParam->vipLevel) + ".png");
    }
    // Must come after the name is set, since the badge is placed by the length of that text.
    placeVipBadge();
    if (mUi.labGang != nullptr) {
        mUi.labGang->setString(mMainParam->bangpaiName);
        // An id above 0 means the player belongs to one, shown in yellow; otherwise the text is
        // grey.
        mUi.labGang->setColor(mMainParam->bangpaiId > 0 ? Color3B(255, 233, 52) : Color3B(143, 139, 141));
    }
    const Color3B uidOutline(125, 63, 28);
    setLabel(mUi.labUid, std::to_string(mMainParam->id), &uidOutline);
    const int exp = hero != nullptr ? hero->exp : 0;
    const int maxExp = hero != nullptr ? hero->maxExp : 0;
    const Color3B expOutline(115, 27, 7);
    setLabel(mUi.labExp, std::to_string(exp) + "/" + std::to_string(maxExp), &expOutline);
    if (mUi.barExp != nullptr) {
        // A maximum of 0 shows a full bar and avoids dividing by zero. 50 of 200 gives 25 percent.
        mUi.barExp->setPercent(maxExp == 0 ? 100.0f : static_cast<float>(static_cast<double>(exp) / maxExp * 100.0));
    }
    showStaminaRow(mMainParam->power, mMainParam->maxPower, MainModel::getInstance()->getPowerLeftTime(), true);
    showStaminaRow(mMainParam->energy, mMainParam->maxEnergy, MainModel::getInstance()->getEnergyLeftTime(), false);
}

// Fills one of two matching rows, stamina or energy, chosen by the flag. Below the cap,
// updateResTime decides between countdown and "full" label; at the cap or over it the countdown is
// hidden whatever time is left.
void PlayerInfoLayer::showStaminaRow(int value, int cap, int leftTime, bool isStamina) {
    Text* count = isStamina ? mUi.labPowerCount : mUi.labEnergyCount;
    Text* full = isStamina ? mUi.labPowerFull : mUi.labEnergyFull;
    setLabel(count, std::to_string(value) + "/" + std::to_string(cap), &kBlack);
    const Color3B fullOutline(120, 8, 0);
    // The stroke is added even while the label is hidden, because updateResTime later only
    // switches its visibility.
    if (full != nullptr) setTextAddStroke(full, fullOutline, 2.0f);
    if (value < cap) {
        updateResTime(leftTime, isStamina);
    } else {
        setShown(full, true);
        setShown(isStamina ? mUi.labPowerTime : mUi.labEnergyTime, false);
        setShown(isStamina ? mUi.labPowerTips : mUi.labEnergyTips, false);
    }
}

void PlayerInfoLayer::placeVipBadge() {
    if (mUi.btnVipLv == nullptr || mUi.labName == nullptr) return;
    // Estimates the width of the name as half the font size per character, plus a gap of 10. Six
    // characters at size 24 put the badge 6 * 24 * 0.5 + 10 = 82 to the right of the label's
    // position.
    const float x = mUi.labName->getPositionX() +
                    static_cast<float>(mUi.labName->getStringLength()) * mUi.labName->getFontSize() * 0.5f + 10.0f;
    mUi.btnVipLv->setPositionX(x);
}

// Called for the first display and again on every countdown notice, so it sets all three labels
// each time and can go from counting to full and back.
void PlayerInfoLayer::updateResTime(int seconds, bool isStamina) {
    Text* full = isStamina ? mUi.labPowerFull : mUi.labEnergyFull;
    Text* time = isStamina ? mUi.labPowerTime : mUi.labEnergyTime;
    Text* caption = isStamina ? mUi.labPowerTips : mUi.labEnergyTips;
    // 0 or a negative time counts as finished: the "full" label replaces the clock and its
    // caption.
    const bool counting = seconds >= 1;
    setShown(full, !counting);
    setShown(time, counting);
    setShown(caption, counting);
    if (!counting) return;
    // 3725 seconds read as 01:02:05. Hours are not wrapped at 24.
    setLabel(time, twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60),
             &kTimeOutline);
}

void PlayerInfoLayer::initModifyNameView() {
    engine::ui::Button* unused = nullptr;
    // Bound only so that useUiFont is applied to it.
    Text* tips = nullptr;
    bindWidgets(mUi.root, {
                              {"Btn_modifyClose", &unused, nullptr, buttonTouch(Btn_modifyClose)},
                              {"Btn_Dice", &unused, nullptr, buttonTouch(Btn_Dice)},
                              {"Btn_Cancel", &unused, nullptr, buttonTouch(Btn_Cancel)},
                              {"Btn_Sure", &unused, nullptr, buttonTouch(Btn_Sure)},
                              {"TF_Name", &mUi.tfName},
                              {"Lab_Tips", &tips, useUiFont},
                              {"Lab_Price", &mUi.labPrice, useUiFont},
                          });
    mUi.nameBox = editBoxOver(mUi.tfName, kNameBox);
    // Starts from the current name, which confirmName refuses until it has been changed.
    if (mUi.nameBox != nullptr) mUi.nameBox->setText(mMainParam->name);
    // Shows 0 when the price row is missing, although confirmName then refuses to rename.
    if (mUi.labPrice != nullptr) mUi.labPrice->setString(std::to_string(toolSystemValue(kRenamePriceRow, 0)));
}

void PlayerInfoLayer::initSystemSetView() {
    engine::ui::Button* unused = nullptr;
    engine::ui::Button* exchange = nullptr;
    engine::ui::ImageView* codeBackground = nullptr;
    Text* caption = nullptr;
    bindWidgets(mUi.root, {
                              {"Btn_settingClose", &unused, nullptr, buttonTouch(Btn_settingClose)},
                              {"Btn_Exchange", &exchange, nullptr, buttonTouch(Btn_Exchange)},
                              {"TF_Input", &mUi.tfInput},
                              {"Img_Exchangedi", &codeBackground},
                              {"Lab_Ver", &caption, useUiFont},
                              {"Lab_Ver1", &mUi.labVer1, useUiFont},
                          });
    // The server-side switch for exchange codes governs both the button and the container of the
    // code box.
    const bool codesOpen = MainModel::getInstance()->getActCodeIsOpen();
    setShown(exchange, codesOpen);
    mUi.codeBox = editBoxOver(mUi.tfInput, kCodeBox);
    if (mUi.codeBox != nullptr) {
        mUi.codeBox->setPlaceHolder(text(20224));
        mUi.codeBox->setInputMode(engine::ext::EditBox::InputMode::SINGLE_LINE);
        // Hides the parent, so everything that shares the container with the input goes with it.
        setShown(mUi.codeBox->getParent(), codesOpen);
    }
    // A submission build hides the code input and its background even when codes are open. Running
    // after the block above, it has the last word on these widgets.
    if (SoundUtils::getInstance()->isSubmissionBuild()) {
        setShown(mUi.codeBox, false);
        setShown(mUi.tfInput, false);
        setShown(codeBackground, false);
    }
    if (mUi.labVer1 != nullptr) mUi.labVer1->setString(CLocalData::getInstance()->getStringForKeyValue(3, ""));

    SoundUtils* sound = SoundUtils::getInstance();
    for (const SwitchPlace& place : kSwitches) {
        ButtonSwitch* toggle =
            ButtonSwitch::create("Image/Icon/global/img_duihuan_6.png", "Image/Icon/global/img_duihuan_3.png",
                                 "Image/Icon/global/img_duihuan_5.png", "Image/Icon/global/btn_kaiguan_2.png");
        // Music and sound start from the saved setting; the other switches keep the state they are
        // created with.
        if (place.tag == kSwitchMusic) toggle->setOn(sound->getSoundMusicOn());
        if (place.tag == kSwitchSound) toggle->setOn(sound->getSoundEffectOn());
        toggle->setTag(place.tag);
        toggle->setAnchorPoint(engine::Vec2(0, 0));
        // After setOn, which reports a change of its own.
        toggle->addTargetWithActionForControlEvents(
            this, [this](engine::Ref* sender, engine::ext::Control::EventType event) { valueChanged(sender, event); },
            engine::ext::Control::EventType::VALUE_CHANGED);
        if (engine::Node* holder = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mUi.root, place.panel)) {
            // Goes into its named panel, or straight onto the root when the layout has no such
            // panel.
            holder->addChild(toggle);
        } else {
            mUi.root->addChild(toggle);
        }
        mSettingSwitches.push_back(toggle);
    }
    // The window normally opens on the player view, so the switches start hidden.
    showSwitches(false);
}

// The switches are shown and hidden on their own because one placed on the root would not follow
// the settings view.
void PlayerInfoLayer::showSwitches(bool shown) {
    for (ButtonSwitch* toggle : mSettingSwitches) toggle->setVisible(shown);
}

void PlayerInfoLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, int id) {
    // Acts on release only; a press, a move or a cancelled touch does nothing and makes no sound.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect(kClick);
    switch (id) {
        case Btn_infoClose: dispose(); break;
        case Btn_modifyClose:
        // The close and cancel buttons both leave the rename dialog without sending anything.
        case Btn_Cancel: closeModifyName(); break;
        case Btn_settingClose: closeSettings(); break;
        case Btn_vipLv: routes::vipScene.push(Panel_Type_Vip, -1); break;
        case Btn_Change: openModifyName(); break;
        case Btn_BackLogin: askLogout(); break;
        case Btn_Set: openSettings(); break;
        case Btn_GM: addToRunningScene(routes::servicePage.make("")); break;
        case Btn_Dice: setRoleName(); break;
        case Btn_Sure: confirmName(); break;
        case Btn_Exchange: exchange(); break;
        default: break;
    }
}

void PlayerInfoLayer::openModifyName() {
    if (mUi.imgPlayer != nullptr) {
        // The player view stays visible behind the dialog, so it is disabled as well as dimmed;
        // closeModifyName has to undo both.
        mUi.imgPlayer->setEnabled(false);
        mUi.imgPlayer->setOpacity(kDimmed);
    }
    if (mUi.imgChange != nullptr) {
        mUi.imgChange->setVisible(true);
        ActionCreator::runCommDlgAction(mUi.imgChange, nullptr);
    }
}

// Serves the cancel buttons and a finished rename alike, bringing the player view back to full
// opacity and use.
void PlayerInfoLayer::closeModifyName() {
    setShown(mUi.imgChange, false);
    if (mUi.imgPlayer != nullptr) {
        mUi.imgPlayer->setEnabled(true);
        mUi.imgPlayer->setOpacity(255);
    }
}

// Checks the typed name in steps, and the first failure answers with its own tip: unchanged, too
// long, then empty. Gold is tested last, so a faulty name never leads to the offer to get gold.
// The name itself changes only when the reply arrives.
void PlayerInfoLayer::confirmName() {
    const std::string typed = mUi.nameBox != nullptr ? mUi.nameBox->getText() : "";
    // Without its table row the limit is 0, so any name of some length is turned down as too long.
    const int limit = toolSystemValue(kNameLimitRow, 0);
    if (typed == mMainParam->name) return tip(20226);
    if (StringFormat::getStringLenth(typed) > limit) return tip(10252);
    if (typed.empty()) return tip(20228);
    // Without the price row nothing can be paid for, so every rename asks for gold.
    const RowData* price = rowOrLog(DataManager::getInstance()->searchToolSystemById(kRenamePriceRow),
                                    "PlayerInfoLayer", DATA_TOOL_SYSTEM, kRenamePriceRow);
    // With a price of 100, a player holding 100 may rename and one holding 99 gets the gold
    // window.
    if (price == nullptr || mMainParam->gold < price->getIntData("value")) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    // The dialog stays open while waiting; renamed() closes it once the server has accepted.
    PlayerInfoController::sendModifyNickNameMsg(typed);
}

// Serves the dice from a batch of names and asks the server only when the batch is used up. With
// three names, three calls each show one and the fourth sends a request.
void PlayerInfoLayer::setRoleName() {
    if (mRandomNameIndex < mRandomNames.size()) {
        if (mUi.nameBox != nullptr) mUi.nameBox->setText(mRandomNames[mRandomNameIndex]);
        ++mRandomNameIndex;
        return;
    }
    // The used batch is dropped before asking, so further presses find nothing to show until
    // updateSelf stores the new names.
    mRandomNames.clear();
    mRandomNameIndex = 0;
    PlayerInfoController::sendGetRandomNameMsg(mMainParam->sex);
}

// Runs on the accepted reply. The name is taken from the edit box, because the controller passes
// on only the command number.
void PlayerInfoLayer::renamed() {
    const std::string typed = mUi.nameBox != nullptr ? mUi.nameBox->getText() : "";
    mMainParam->name = typed;
    // The main hero carries the player's name too, so both records are changed together.
    if (HeroParam* hero = HeroModel::getInstance()->getMainHero()) hero->name = typed;
    // Comes after both records are written, so observers that read them find the new name.
    MainModel::getInstance()->notifyObservers(nullptr);
    setLabel(mUi.labName, typed, &kBlack);
    // The new name may be longer or shorter, which moves the badge.
    placeVipBadge();
    tip(20231);
    closeModifyName();
}

void PlayerInfoLayer::askLogout() {
    CustomPop::showUtf8(
        text(20225),
        [](engine::Ref*, CustomRetType answer) {
            // Only the Ok answer logs out; cancelling or closing the question leaves the session
            // alone.
            if (answer == CustomRetType::Ok) LoginController::getInstance()->sendLogoutMsg();
        },
        CustomPopType::OkCancelClose);
}

// Swaps the player view for the settings; the switches have to be shown separately.
void PlayerInfoLayer::openSettings() {
    setShown(mUi.imgPlayer, false);
    setShown(mUi.imgSet, true);
    showSwitches(true);
    if (mUi.imgSet != nullptr) ActionCreator::runCommDlgAction(mUi.imgSet, nullptr);
}

void PlayerInfoLayer::closeSettings() {
    // Opened straight on the settings, the window has no player view to go back to, so closing the
    // settings closes it all.
    if (mOpenOnSettings) {
        dispose();
        return;
    }
    setShown(mUi.imgSet, false);
    setShown(mUi.imgPlayer, true);
    showSwitches(false);
}

void PlayerInfoLayer::valueChanged(engine::Ref* sender, engine::ext::Control::EventType event) {
    if (event != engine::ext::Control::EventType::VALUE_CHANGED) return;
    auto* toggle = dynamic_cast<ButtonSwitch*>(sender);
    // The cast yields null for a sender of another type, which is then ignored.
    if (toggle == nullptr) return;
    SoundUtils::playSoundEffect(kClick);
    SoundUtils* sound = SoundUtils::getInstance();
    if (toggle->getTag() == kSwitchMusic) {
        sound->setSoundMusicOn(toggle->isOn());
        // Turning music on also starts the main track, since setting the flag alone names no track
        // to play.
        if (toggle->isOn()) SoundUtils::playSoundMusic("main_1");
    } else if (toggle->getTag() == kSwitchSound) {
        sound->setSoundEffectOn(toggle->isOn());
    }
}

void PlayerInfoLayer::exchange() {
    const std::string code = mUi.codeBox != nullptr ? mUi.codeBox->getText() : "";
    const int maxLength = mUi.codeBox != nullptr ? mUi.codeBox->getMaxLength() : 0;
    // Measured here so that an overlong code brings up a message and is never sent.
    if (StringFormat::getStringLenth(code) > maxLength) {
        CustomPop::showUtf8(text(20229), nullptr, CustomPopType::Ok);
        return;
    }
    PlayerInfoController::sendExchangeMsg(code);
}

// Turns the gains of the last exchange into reward entries. The list was emptied and refilled by
// the controller just before this notice, so it holds that code's gains alone.
void PlayerInfoLayer::showExChangeReward() {
    // PopReward owns and frees the entries.
    std::vector<PopRewardItem*> items;
    for (const tagTOOL_New_INFO& gain : *PlayerInfoModel::getInstance()->getNewTools()) {
        // 11001 and 11002 are the ids under which PlayerInfoController files gold and coins; they
        // must stay equal to its constants, or the currencies would be shown as items.
        if (gain.templateId == 11001) {
            items.push_back(new PopRewardItem_Gold(gain.count));
        } else if (gain.templateId == 11002) {
            items.push_back(new PopRewardItem_Coin(gain.count));
        } else {
            items.push_back(new PopRewardItem_Tool(gain.templateId, gain.count));
        }
    }
    PopReward::show(items, nullptr);
}

void PlayerInfoLayer::updateSelf(void* param) {
    // Notices can come without data, and those carry no id to act on.
    if (param == nullptr) return;
    switch (static_cast<ObserverParam*>(param)->id) {
        case PlayerInfoModel::kNotifyPowerLeftTime:
            // The notice carries only an id, so the time left is read from MainModel.
            updateResTime(MainModel::getInstance()->getPowerLeftTime(), true);
            break;
        case PlayerInfoModel::kNotifyEnergyLeftTime:
            updateResTime(MainModel::getInstance()->getEnergyLeftTime(), false);
            break;
        case PlayerInfoModel::kNotifyPower:
            // Only the count is rewritten; the clock and the "full" label follow the separate
            // left-time notices.
            setLabel(mUi.labPowerCount, std::to_string(mMainParam->power) + "/" + std::to_string(mMainParam->maxPower),
                     &kBlack);
            break;
        case PlayerInfoModel::kNotifyEnergy:
            setLabel(mUi.labEnergyCount,
                     std::to_string(mMainParam->energy) + "/" + std::to_string(mMainParam->maxEnergy), &kBlack);
            break;
        case PlayerInfoController::kExchange: showExChangeReward(); break;
        case PlayerInfoController::kRandomName:
            // A copy, so the batch and its index stay in step even when the controller clears its
            // own list for a later reply.
            mRandomNames = PlayerInfoController::getInstance()->getNameList();
            mRandomNameIndex = 0;
            // An empty batch waits for the next dice press rather than asking again.
            if (!mRandomNames.empty()) setRoleName();
            break;
        case PlayerInfoController::kModifyName: renamed(); break;
        default: break;
    }
}
