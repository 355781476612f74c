#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

struct tagFightRecordBarrier;
struct tagFightRecordChapterStory;

// The campaign's server hand: asks for the player's campaign progress and files it in
// the chapter store. Listens from its first use until the logout.
class ChapterController : public ICommListener, public SingleInstance<ChapterController> {
public:
    static constexpr int kFightRecord = 14001;

    // The way into the campaign: asks for the progress while the store is not filled.
    void handlePveData();
    void handleFightRecordData();
    // The chapter, chapter-map and barrier tables, read once a login.
    void initLocalData();
    static void procChapterData();
    static void procBarrierData();

    void onRecvMessage(int command, const char* json) override;

    // The barrier chosen on the chapter screen; -1 while none is.
    void onBarrierSelected(int barrierId) { mCurrSelectedBarrier = barrierId; }
    int getCurrSelectedBarrier() const { return mCurrSelectedBarrier; }

private:
    friend class SingleInstance<ChapterController>;
    ChapterController();
    ~ChapterController() override;

    void procFightRecordData(const char* json);
    static void procChapterListData(const Json::Value& fightRecord, tagFightRecordChapterStory& story);
    static void procBarrierListData(const Json::Value& entry, tagFightRecordBarrier& barrier);

    int mCurrSelectedBarrier = -1;
};
