#pragma once

#include "Communication/ICommListener.h"
#include "Refinery/RefineryNode.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The refine request (12010). It listens for the whole login (made by the first request),
// so a reply after the refinery closed still takes the spent items and pays the currencies.
class RefineryController : public ICommListener, public SingleInstance<RefineryController> {
public:
    static constexpr int kRefine = 12010;
    // The model's notice of a refused or unreadable refine reply; its data is the command
    // (an int). No command and no other notice uses this id.
    static constexpr int kCommandRefused = 19999;

    // One entry per node, in the order given; ids are item template ids.
    static void refiney(std::vector<REFINERY_NODE> nodes);

    void onRecvMessage(int command, const char* json) override;
    void processRefineryData(const char* json);

private:
    friend class SingleInstance<RefineryController>;
    RefineryController();
    ~RefineryController() override;
};
