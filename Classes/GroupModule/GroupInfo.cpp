/*
 * Builds one guild entry by reading each field from the key of the same name; no value is checked
 * here, so the reply helpers decide what a missing field becomes.
 */
#include "GroupModule/GroupInfo.h"

#include "Utils/Text/JsonReader.h"

GROUP_INFO GROUP_INFO::fromJson(const Json::Value& guild) {
    GROUP_INFO info;
    info.orderNum = reply::toInt(guild, "orderNum");
    info.resId = reply::toInt(guild, "resId");
    info.name = reply::toString(guild, "name");
    info.level = reply::toInt(guild, "level");
    info.curNum = reply::toInt(guild, "curNum");
    info.maxNum = reply::toInt(guild, "maxNum");
    info.id = reply::toInt(guild, "id");
    info.needLvl = reply::toInt(guild, "needLvl");
    info.checkFlag = reply::toBool(guild, "checkFlag");
    info.remark2 = reply::toString(guild, "remark2");
    info.leader = reply::toString(guild, "leader");
    return info;
}
