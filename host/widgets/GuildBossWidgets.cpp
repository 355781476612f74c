#include "widgets/GuildBossWidgets.h"

#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

namespace {

constexpr int kSampleBox = 3001;
constexpr int kSampleBoss = 41099;

}  // namespace

engine::Node* guildBossBoxWidget() {
    Json::Value boxes;
    reply::parse(R"({"bossId":1001,"rewardList":[3001,3002]})", boxes);
    GroupBossModel::getInstance()->updateKilledBossRewardData(boxes);
    return GroupBossShowBoxLayer::create(kSampleBox);
}

engine::Node* guildBossSkillTipWidget() {
    return GroupBossSkillTips::create(kSampleBoss, GroupBossSkillTips::kActiveSkill, "a_sklID",
                                      engine::Color3B(240, 119, 184));
}
