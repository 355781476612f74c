// The board's cards, reward pop-ups, floating gains, level-up and the hero's typed talk.
#include "LoveModule/LoveModel.h"
#include "LoveModule/Screens/LoveGains.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "LoveModule/Screens/TalkTypewriter.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kDifficultyMarks = 5;
constexpr int kRewardSlots = 3;
constexpr int kItemGold = 11001, kItemCoin = 11002;
constexpr const char* kTypingKey = "LoveTreasureLayer::callBackTalkOut";

template <class W>
W* seek(engine::Node* root, const std::string& name) {
    return root != nullptr ? engine::ui::Helper::seekWidgetByName<W>(root, name) : nullptr;
}

std::vector<PopRewardItem*> rewardItems(const std::vector<SEND_GIFT_REWARD>& rewards) {
    std::vector<PopRewardItem*> items;
    for (const SEND_GIFT_REWARD& reward : rewards) {
        if (reward.patchItemId == kItemGold) {
            items.push_back(new PopRewardItem_Gold(reward.patchAmount));
        } else if (reward.patchItemId == kItemCoin) {
            items.push_back(new PopRewardItem_Coin(reward.patchAmount));
        } else {
            items.push_back(new PopRewardItem_Tool(reward.patchItemId, reward.patchAmount));
        }
    }
    return items;
}

}  // namespace

LOVE_HERO_INFO* LoveTreasureLayer::getHeroByHeroId(int petId) {
    return LoveModel::getInstance()->getHeroByHeroId(petId);
}

void LoveTreasureLayer::addInfoPanel(engine::ui::Widget* parent, PLAY_MAP_RESULT_TYPE type) {
    auto* card = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("treasure board", kCardLayoutFile));
    if (parent == nullptr || card == nullptr) return;
    if (engine::Node* old = parent->getChildByName("UITask2")) old->removeFromParent();
    parent->addChild(card);

    DataManager* tables = DataManager::getInstance();
    const RowData* map =
        rowOrLog(tables->searchLoveTreasureByid(mapId()), "LoveTreasureLayer", DATA_LOVE_TREASURE, mapId());
    const RowData* treasure = map != nullptr ? rowOrLog(tables->searchToolById(map->getIntData("treasureId")),
                                                        "LoveTreasureLayer", DATA_TOOL, map->getIntData("treasureId"))
                                             : nullptr;
    if (auto* body = seek<engine::ui::Widget>(card, "Img_tanbaoling")) ActionCreator::runCommDlgAction(body, nullptr);
    auto* stamp = seek<engine::ui::ImageView>(card, "result");
    if (stamp != nullptr) stamp->setVisible(false);
    if (auto* name = seek<engine::ui::Text>(card, "Lab_Name")) {
        useUiFont(name);
        setTextOutlined(name, treasure != nullptr ? treasure->getStringData("itemName") : "", engine::Color3B(0, 0, 0),
                        2.0f);
    }
    if (auto* item = seek<engine::ui::ImageView>(card, "Img_Item"); item != nullptr && treasure != nullptr)
        item->loadTexture(ResourceUtils::getSmallIconPath(treasure->getIntData("resId")));
    const int difficulty = map != nullptr ? map->getIntData("difficult") : 0;
    for (int m = 0; m < kDifficultyMarks; ++m) {
        if (auto* mark = seek<engine::ui::Widget>(card, "Img_Difficult_" + std::to_string(m)))
            mark->setVisible(m < difficulty);
    }
    std::vector<std::string> rewards;
    if (map != nullptr) StringFormat::parseCsvStringVec(map->getStringData("rewardItem"), rewards, '|');
    for (int s = 0; s < kRewardSlots; ++s) {
        auto* slot = seek<engine::ui::Widget>(card, "Pal_Reward_" + std::to_string(s));
        if (slot == nullptr) continue;
        slot->setVisible(s < static_cast<int>(rewards.size()));
        if (s >= static_cast<int>(rewards.size())) continue;
        std::vector<int> entry;
        StringFormat::parseCsvStringVecByDu(rewards[s], entry);
        const int id = entry.empty() ? 0 : entry[0];
        UIToolHeader* icon = UIToolHeader::create(id);
        if (icon == nullptr) continue;
        icon->setNumEx(entry.size() > 1 ? entry[1] : 0, engine::Color3B(255, 255, 255));
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setScale(0.8f);
        icon->setToolId(id);
        icon->setTipsEnabled(true);
        slot->addChild(icon);
    }
    if (auto* go = seek<engine::ui::Widget>(card, "Btn_Go")) go->setVisible(false);
    if (type == PLAY_MAP_RESULT_INFO || stamp == nullptr) {
        if (type != PLAY_MAP_RESULT_INFO) mIsFinished = true;
        return;
    }
    mIsFinished = true;
    const bool found = type == PLAY_MAP_RESULT_SUCCESS;
    stamp->setVisible(true);
    stamp->loadTexture(found ? "Image/Icon/global/img_tanbao_chenggong.png"
                             : "Image/Icon/global/img_tanbao_shibai.png");
    stamp->setScale(2.0f);
    stamp->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 1.0f),
        engine::CallFunc::create([this, found] { setDuiBai(found ? "findAnswer" : "failAnswer"); })));
}

void LoveTreasureLayer::playResult() {
    LoveModel* model = LoveModel::getInstance();
    const bool rewarded = !model->getPlayRewardItem()->empty();
    if (*model->getplayMapStepCount() < 1) {
        showResultCard(rewarded ? PLAY_MAP_RESULT_SUCCESS : PLAY_MAP_RESULT_FAIL);
    } else if (rewarded) {
        showResultCard(PLAY_MAP_RESULT_SUCCESS);
    }
}

void LoveTreasureLayer::showResultCard(PLAY_MAP_RESULT_TYPE type) {
    if (mUi.resultPanel == nullptr) return;
    mUi.resultPanel->setVisible(true);
    if (engine::Node* hint = mUi.resultPanel->getChildByName("Img_back")) ActionCreator::runCommContinueAction(hint);
    addInfoPanel(mUi.taskResult, type);
}

void LoveTreasureLayer::onResultTouched(engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    mUi.resultPanel->setVisible(false);
    setLatticeInfo(true);
    showplayReward();
}

void LoveTreasureLayer::setAddStepChange() {
    std::vector<int>& queue = *LoveModel::getInstance()->getPlayStepChange();
    if (queue.empty()) return;
    const int change = queue.front();
    queue.erase(queue.begin());
    lovegains::floatGain(this, 3, change < 1 ? std::to_string(change) : "+" + std::to_string(change),
                         "Image/Icon/global/img_bushu.png", [this] { playResult(); });
}

void LoveTreasureLayer::setAddlove() {
    std::vector<int>& queue = *LoveModel::getInstance()->getGoodWillAddVec();
    // No gain queued: the level-up still follows.
    if (queue.empty()) return setUpGradePrize();
    const int gain = queue.front();
    queue.erase(queue.begin());
    lovegains::floatGain(this, 2, "+" + std::to_string(gain), nullptr, [this] { setUpGradePrize(); });
}

void LoveTreasureLayer::showItemReward() {
    const std::vector<SEND_GIFT_REWARD>& boxes = *LoveModel::getInstance()->getBoxItem();
    if (boxes.empty()) return;
    PopReward::show(rewardItems(boxes), [board = keptAlive()](engine::Ref*, PopRewardEventType type) {
        if (type == POP_REWARD_CLOSE && board->getParent() != nullptr) board->playResult();
    });
}

void LoveTreasureLayer::showplayReward() {
    const std::vector<SEND_GIFT_REWARD>& rewards = *LoveModel::getInstance()->getPlayRewardItem();
    if (rewards.empty()) return;
    PopReward::show(rewardItems(rewards), [board = keptAlive()](engine::Ref*, PopRewardEventType type) {
        if (type == POP_REWARD_CLOSE && board->getParent() != nullptr) board->setAddlove();
    });
}

void LoveTreasureLayer::setUpGradePrize() {
    const LOVE_HERO_INFO* hero = getHeroByHeroId(mHeroId);
    if (hero == nullptr) return;
    if (LoveGoodWillPrize* prize = lovegains::upgradePrize(*hero)) addChild(prize, 4);
}

void LoveTreasureLayer::setDuiBai(std::string column) {
    if (mUi.talkPanel == nullptr) return;
    mUi.talkPanel->setVisible(true);
    DataManager* tables = DataManager::getInstance();
    const RowData* tool = rowOrLog(tables->searchToolById(mHeroId), "LoveTreasureLayer", DATA_TOOL, mHeroId);
    // Without the hero's record the level mark is left as it is; the rest is the hero's own.
    if (const LOVE_HERO_INFO* hero = getHeroByHeroId(mHeroId)) {
        if (auto* level = seek<engine::ui::ImageView>(mUi.talkPanel, "hero_love_lv"))
            level->loadTexture("Image/Icon/global/img_haogan2_" + std::to_string(hero->loveType) + ".png");
    }
    if (auto* name = seek<engine::ui::Text>(mUi.talkPanel, "hero_name")) {
        name->setString(tool != nullptr ? tool->getStringData("itemName") : "");
        useUiFont(name);
    }
    const WidgetTouch close([this](engine::Ref*, TouchType type) { onTalkTouched(type); });
    mUi.talkPanel->addTouchEventListener(close.callback());
    if (auto* next = seek<engine::ui::Button>(mUi.talkPanel, "Btn_next")) {
        next->addTouchEventListener(close.callback());
        next->stopAllActions();
        next->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
    }
    if (mUi.heroImg != nullptr) {
        mUi.heroImg->loadTexture(
            ResourceUtils::getHeroCompleteCardPath(tool != nullptr ? tool->getIntData("resId") : 0));
        std::vector<float> point;
        if (const RowData* anchor = tables->searchCardAcPointById(mHeroId))
            StringFormat::parseCsvFloatVec(anchor->getStringData("point"), point);
        if (point.size() >= 2) mUi.heroImg->setAnchorPoint(engine::Vec2(point[0], point[1]));
        mUi.heroImg->setOpacity(0);
        mUi.heroImg->setPosition(mUi.heroImgPos);
        mUi.heroImg->runAction(engine::FadeIn::create(0.4f));
    }
    if (mUi.talkBubble == nullptr) return;
    mUi.talkBubble->setPosition(engine::Vec2(mUi.talkBubblePos.x, -mUi.talkBubble->getContentSize().height));
    mUi.talkBubble->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.4f, mUi.talkBubblePos), engine::CallFunc::create([this, column] {
            const RowData* map = rowOrLog(DataManager::getInstance()->searchLoveTreasureByid(mapId()),
                                          "LoveTreasureLayer", DATA_LOVE_TREASURE, mapId());
            std::vector<int> ids;
            if (map != nullptr) StringFormat::parseCsvStringVec(map->getStringData(column), ids);
            // A column without ids has nothing to say.
            if (ids.empty()) return;
            std::srand(static_cast<unsigned>(secondNow()));
            const int talkId = ids[std::rand() % ids.size()];
            const RowData* talk = rowOrLog(DataManager::getInstance()->searchLoveTalkById(talkId), "LoveTreasureLayer",
                                           DATA_LOVE_TALK, talkId);
            animationTalkOut(talk != nullptr ? talk->getStringData("answer") : "");
        })));
}

void LoveTreasureLayer::onTalkTouched(engine::ui::Widget::TouchEventType type) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    if (mUi.heroImg != nullptr) {
        mUi.heroImg->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(-mUi.heroImg->getContentSize().width / 2, mUi.heroImgPos.y)));
    }
    if (mUi.talkBubble == nullptr) return;
    mUi.talkBubble->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.2f, engine::Vec2(mUi.talkBubblePos.x, -mUi.talkBubble->getContentSize().height)),
        engine::CallFunc::create([this] { mUi.talkPanel->setVisible(false); })));
}

void LoveTreasureLayer::animationTalkOut(std::string text) {
    mTalkText = std::move(text);
    mTalkShownLen = 0;
    unschedule(kTypingKey);
    schedule([this](float dt) { callBackTalkOut(dt); }, 0.03f, kTypingKey);
}

void LoveTreasureLayer::callBackTalkOut(float) {
    const int n = static_cast<int>(mTalkText.size());
    if (mTalkShownLen > n) {
        unschedule(kTypingKey);
        mTalkShownLen = 0;
        return;
    }
    mTalkShownLen = nextTypedLength(mTalkText, mTalkShownLen);
    if (mUi.talkLabel != nullptr) mUi.talkLabel->setString(mTalkText.substr(0, std::min(mTalkShownLen, n)));
}
