#pragma once

#include "FormationModule/FormationParams.h"
#include "engine/ui/Button.h"

#include <vector>

class UIToolHeader;

namespace engine::ui {
class ImageView;
}

// One cell of the line-up screen's hero list: the hero's head, job, combo kinds and the
// on-field, selected, not-activated and same-kind looks; in the trial its died mark and HP.
class HeroListNode : public engine::ui::Button {
public:
    static constexpr const char* kNormal = "Image/UIFormation/Icon/btn_di_1.png";
    static constexpr const char* kSelected = "Image/UIFormation/Icon/btn_di_2.png";
    static constexpr const char* kNotActivated = "Image/UIFormation/Icon/img_shangweijihuo.png";
    static constexpr const char* kSameKind = "Image/UIFormation/Icon/img_xiangtong.png";

    static HeroListNode* create(const tagUI_HERO_LIST_PARAM* row);

    using Button::init;
    virtual bool init(const tagUI_HERO_LIST_PARAM* row);

    void updateOnfieldState(bool onField);
    void updateSelected(bool selected);
    void updateCombo(const tagUI_HERO_LIST_PARAM* row);
    // Template ids of featured heroes already on the field.
    void updateActivityFlag(const std::vector<int>& templateIds);

    const tagUI_HERO_LIST_PARAM& getRecord() const { return mRecord; }
    UIToolHeader* getHead() const { return mHead; }
    engine::ui::ImageView* getPreIcon() const { return mPreIcon; }
    engine::ui::ImageView* getArrow() const { return mArrow; }
    engine::ui::ImageView* getPostIcon() const { return mPostIcon; }
    engine::ui::ImageView* getNotActivatedMark() const { return mNotActivated; }
    engine::ui::ImageView* getSameKindMark() const { return mSameKind; }

private:
    HeroListNode() = default;

    void initUI(const tagUI_HERO_LIST_PARAM* row);
    void showNotActivated();

    UIToolHeader* mHead = nullptr;
    engine::ui::ImageView* mPreIcon = nullptr;
    engine::ui::ImageView* mArrow = nullptr;
    engine::ui::ImageView* mPostIcon = nullptr;
    engine::ui::ImageView* mNotActivated = nullptr;
    engine::ui::ImageView* mSameKind = nullptr;
    tagUI_HERO_LIST_PARAM mRecord;
};
