#pragma once

#include <json/value.h>

#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// One timed mode of the list: 1 plunder, 2 daily activity barriers, 3 maze, 4 world boss.
// `time` counts down to the next opening (`flg` 0) or to the end (`flg` not 0); 0 has run
// out; below 0 the entry has no countdown.
struct MA_INFO {
    int id = 0;
    int time = 0;
    int flg = 0;
};

enum MA_EVENT_TYPE { MA_EVENT_LIST_STORED = 1 };

// The best activities: the last 11008 list, in the best-activity table's order.
class MarvellousActiveModel : public Observable, public SingleInstance<MarvellousActiveModel> {
public:
    // The screen counts the times down in place.
    std::vector<MA_INFO>* getMaInfo() { return &m_list; }
    // Stores "actList" sorted by "actSort" and notifies MA_EVENT_LIST_STORED.
    void parseMaInfoData(const Json::Value& data);
    void notify(MA_EVENT_TYPE event, void* data);

private:
    friend class SingleInstance<MarvellousActiveModel>;
    MarvellousActiveModel() = default;
    ~MarvellousActiveModel() = default;

    std::vector<MA_INFO> m_list;
};
