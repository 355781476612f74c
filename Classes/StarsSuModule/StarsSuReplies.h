#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The one listener of the star-lighting replies, shared by every StarsSuController: a
// reply is stored once however many screens own a controller, and also when none does
// (the coin and heroes it carries are real). It lives for the process.
class StarsSuReplies : public ICommListener, public SingleInstance<StarsSuReplies> {
public:
    void onRecvMessage(int command, const char* json) override;
    // Each answers true when the reply was refused or is no JSON; then nothing is stored.
    bool processGetStarInfoData(const char* json);
    bool processonAstrologyAndBreakOut(const char* json);

private:
    friend class SingleInstance<StarsSuReplies>;
    using SingleInstance<StarsSuReplies>::destroyInstance;
    StarsSuReplies();
    ~StarsSuReplies() override;
};
