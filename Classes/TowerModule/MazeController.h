#pragma once

#include "Utils/Model/SingleInstance.h"

class IMazeView;

// The maze requests and the board that hears their outcome.
class MazeController : public SingleInstance<MazeController> {
public:
    static constexpr int kEventThingInfo = 14026;

    // What a won board event yields.
    void onGetEventThingInfo(const int& eventId);

    void onSetView(IMazeView* view) { mView = view; }
    void onRemoveView() { mView = nullptr; }
    // Null while no board is registered.
    IMazeView* onGetView() const { return mView; }

private:
    friend class SingleInstance<MazeController>;
    MazeController() = default;
    ~MazeController() = default;

    IMazeView* mView = nullptr;
};
