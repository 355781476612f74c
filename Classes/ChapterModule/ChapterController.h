#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

#include <json/value.h>

#include <string>
#include <vector>

class IChapterFrameView;
class IChapterMapView;
struct tagFightRecordBarrier;
struct tagFightRecordChapterStory;
struct tagSweepSettlement;
namespace engine {
class Node;
}

// The campaign's server hand and navigator: reads the chapter tables once a login, asks
// for the progress, picks the chapter, level and barrier the screens open on, checks
// fights and sweeps, runs the sweep and its reveal, takes star boxes and buys resets.
// Listens from its first use until the logout; the reveal timer dies with it.
class ChapterController : public engine::Ref, public ICommListener, public SingleInstance<ChapterController> {
public:
    static constexpr int kFightRecord = 14001;
    static constexpr int kStarReward = 14004;
    static constexpr int kStartSweep = 14005;
    static constexpr int kSweepSettlement = 14006;
    static constexpr int kResetBarrier = 14008;
    static constexpr int kSweepTicket = 10010;
    // While this tutorial step runs, no gift offer interrupts it.
    static constexpr int kGuideSweep = 10012;
    static constexpr const char* kRevealKey = "ChapterController::procSweepSettlement";

    // The way into the campaign.
    void handlePveData();
    // The chapter, chapter-map and barrier tables, read once a login.
    void initLocalData();
    void handleFightRecordData();
    void jump2ChapterBarrier();
    void setDstChapter(int chapterId) { m_nDstChapter = chapterId; }
    void setDstBarrier(int barrierId) { m_nDstBarrier = barrierId; }

    bool handleChapterDetail();
    bool onBarrierLevelSelected(BARRIER_LEVEL level);
    void onBarrierSelected(int barrierId);
    // The selected barrier when it may be fought once, else -1 and the refusal in msg.
    int handleFight(std::string& msg);
    int handlePreStartSweep(int count, std::string& msg, int& outCount);
    int getMaxSweepCount(int count, std::string& msg);
    bool handleStartSweep(int times, std::string& msg, int flag);
    void handleStarReward(int starIndex);
    // The gold left after paying the selected barrier's next reset (negative: too little).
    int handlePreResetBarrier();
    void handleResetBarrier();

    static void procChapterData();
    static void procBarrierData();
    static void procChapterListData(const Json::Value& fightRecord, tagFightRecordChapterStory& story);
    static void procBarrierListData(const Json::Value& entry, tagFightRecordBarrier& barrier);

    int getCurrSelectedBarrier() const { return m_nCurrSelectedBarrier; }
    IChapterFrameView* getChapterFrameView() const { return m_pChapterFrameView; }
    void setChapterFrameView(IChapterFrameView* view) { m_pChapterFrameView = view; }
    IChapterMapView* getChapterView() const { return m_pChapterView; }
    void setChapterView(IChapterMapView* view) { m_pChapterView = view; }
    // The open barrier panel, only known by its node; null also forgets the selected barrier.
    engine::Node* getBarrierView() const { return m_pBarrierView; }
    void setBarrierView(engine::Node* view);
    void onChapterSelected(int chapterId) { m_nCurChapter = chapterId; }
    void setEnterNextBarrier(bool enter) { m_bEnterNextBarrier = enter; }
    bool getEnterNextBarrier() const { return m_bEnterNextBarrier; }

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ChapterController>;
    ChapterController();
    ~ChapterController() override;

    void send(int command, const Json::Value& body);
    void procFightRecordData(const char* json);
    void procStarReward(const char* json);
    void procStartSweep(const char* json);
    void procSweepSettlement(const char* json);
    void settleSweep(const Json::Value& root);
    void revealSweep(const std::vector<tagSweepSettlement>& results);
    void procResetBarrier(const char* json);

    IChapterFrameView* m_pChapterFrameView = nullptr;
    IChapterMapView* m_pChapterView = nullptr;
    engine::Node* m_pBarrierView = nullptr;
    int m_nDstChapter = -1;
    int m_nDstBarrier = -1;
    int m_nCurChapter = -1;
    int m_nCurrSelectedBarrier = -1;
    tagSweepState m_sweepState;
    int m_nStarIndex = -1;
    int m_nSweepFlag = 0;
    int m_nShownSettlement = 0;
    bool m_bEnterNextBarrier = false;
};
