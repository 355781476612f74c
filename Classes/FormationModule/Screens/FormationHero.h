#pragma once

#include "FormationModule/FormationParams.h"
#include "engine/Node.h"

#include <string>

class SpineAnimation;

namespace engine::ui {
class ImageView;
class LoadingBar;
}  // namespace engine::ui

// The picture of a combo kind, shared by the figure, the list cell and the combo panel;
// a kind outside 0..3 names no picture.
std::string comboKindPicture(int kind);
std::string comboArrowPicture();
// The HP bar: a background holding the bar filled to the percent, hidden while the
// percent is too small to show.
engine::ui::ImageView* makeHpBar(float percent, engine::ui::LoadingBar** bar);

// A hero standing on a line-up slot: its fighter, its two combo kinds at its feet and, in
// the trial, its HP bar. Anchored at the middle of its bottom edge, where the hero stands.
class FormationHero : public engine::Node {
public:
    static constexpr float kWidth = 80.0f;
    static constexpr float kHeight = 200.0f;

    static FormationHero* create(tagUI_HERO_LIST_PARAM row);

    using Node::init;
    virtual bool init(tagUI_HERO_LIST_PARAM row);
    // Tints the figure and its fighter; nothing cascades on its own.
    void setColor(const engine::Color3B& colour) override;

    void setTransparent(int opacity);
    // Outside 0..100 ignored; only a trial figure has the bar.
    void setHpBarPercent(float percent);
    void updateCombo(tagUI_HERO_LIST_PARAM row);

    const tagUI_HERO_LIST_PARAM& getRecord() const { return mRecord; }
    SpineAnimation* getFighter() const { return mFighter; }
    engine::ui::ImageView* getPreIcon() const { return mPreIcon; }
    engine::ui::ImageView* getPostIcon() const { return mPostIcon; }
    engine::ui::ImageView* getHpBarBg() const { return mHpBarBg; }
    engine::ui::LoadingBar* getHpBar() const { return mHpBar; }

private:
    FormationHero() = default;

    void initUI();

    tagUI_HERO_LIST_PARAM mRecord;
    SpineAnimation* mFighter = nullptr;
    engine::ui::ImageView* mPreIcon = nullptr;
    engine::ui::ImageView* mPostIcon = nullptr;
    engine::ui::ImageView* mHpBarBg = nullptr;
    engine::ui::LoadingBar* mHpBar = nullptr;
};
