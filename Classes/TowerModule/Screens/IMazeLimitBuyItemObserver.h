#pragma once

// Told when the small offer icon is tapped.
class IMazeLimitBuyItemObserver {
public:
    virtual void onMazeLimitClicked() = 0;

protected:
    ~IMazeLimitBuyItemObserver() = default;
};
