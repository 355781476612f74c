#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

class IMazeView;

// The maze requests. Every accepted reply goes to the maze store and the player's stores
// whether or not a board is registered; only the board's calls wait for one.
class MazeController : public ICommListener, public SingleInstance<MazeController> {
public:
    static constexpr int kGetAllMazes = 14024;
    static constexpr int kRandomRoad = 14025;
    static constexpr int kEventThingInfo = 14026;
    static constexpr int kOpenBox = 14027;
    static constexpr int kOpenMapBox = 14028;
    static constexpr int kOpenBoxEnd = 14029;

    void onGetAllMazes();
    void onRandomRoad();
    // What a met (or won) board event yields.
    void onGetEventThingInfo(const int& eventId);
    void onOpenBox(const int& mapId);
    void onOpenMapBox(const int& boxId, const int& pos);
    void onOpenBoxEnd();

    void onRecvMessage(int command, const char* json) override;

    void onSetView(IMazeView* view) { mView = view; }
    void onRemoveView() { mView = nullptr; }
    // Null while no board is registered.
    IMazeView* onGetView() const { return mView; }
    // The server date of the last maze or roll reply, in seconds.
    int& getLoginServerTime() { return mNowDate; }

private:
    friend class SingleInstance<MazeController>;
    MazeController();
    ~MazeController() override;

    void processGetAllMazesData(const Json::Value& data);
    void processRandomRoadData(const Json::Value& data);
    void processEventThingInfo(const Json::Value& data);
    void processOpenBoxData(const Json::Value& data);
    void processOpenMapBoxData(const Json::Value& data);
    void processOpenBoxEndData();

    IMazeView* mView = nullptr;
    int mNowDate = 0;
};
