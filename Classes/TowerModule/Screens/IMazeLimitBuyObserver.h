#pragma once

// Told how the offer pop-up ended: bought, or put off for later.
class IMazeLimitBuyObserver {
public:
    virtual void onMazeLimitBuyEnd() = 0;
    virtual void onMazeLimitBuyWait() = 0;

protected:
    ~IMazeLimitBuyObserver() = default;
};
