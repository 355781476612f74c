#pragma once

#include "Utils/Time/TimeStampListener.h"

#include <functional>

// A period's one-shot alarm on the client clock. Deleting it takes it off the clock.
class DoubleBonusListener final : public TimeStampListener {
public:
    DoubleBonusListener() = default;
    ~DoubleBonusListener();
    DoubleBonusListener(const DoubleBonusListener&) = delete;
    DoubleBonusListener& operator=(const DoubleBonusListener&) = delete;

    // Rings once the server time reaches `timeStamp`.
    void start(int timeStamp);
    void timeOut() override;

    std::function<void()> callback;
};
