#pragma once

// The receiver of a hero chosen for a single-hero buff.
class LayerHeroToolObserver {
public:
    virtual void onSelectHeroConfirm(const int& heroId) = 0;

protected:
    ~LayerHeroToolObserver() = default;
};
