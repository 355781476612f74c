#pragma once

#include "Communication/ICommListener.h"
#include "TakeCardModule/TakeCardInfo.h"
#include "Utils/Model/SingleInstance.h"

// The card drawing's requests; it listens from its first send until the logout.
class TakeCardController : public ICommListener, public SingleInstance<TakeCardController> {
public:
    static constexpr int kCardInfo = 10010;
    static constexpr int kTakeCard = 10011;

    // The draw information (free draws, draw orders), with an empty body.
    static void onGetCardInfo();
    // `buyType` 1 coin, 2 gold, 3 mystery; `times` 1 or 10.
    static void onTakeCard(const int& buyType, const int& times);
    const TakeCardParam* getTakeCardParam() const { return &mTakeCardParam; }

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<TakeCardController>;
    TakeCardController();
    ~TakeCardController() override;

    TakeCardParam mTakeCardParam;
};
