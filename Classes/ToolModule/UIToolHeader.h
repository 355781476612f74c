#pragma once

#include "engine/ui/Button.h"

#include <array>
#include <string>

namespace engine {
namespace ui {
class ImageView;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// Where a row of stars stands on an icon.
enum class EnumStarContain { ABOVE = 1, INSIDE_BOTTOM = 2, BELOW = 3 };

// The one icon widget for an item, a piece of equipment, a fragment or a hero: a square
// button whose frame tells the quality, the icon in the middle and optional overlays made
// on first use and afterwards only shown, hidden, reloaded or removed. With tips enabled
// a tap opens the item's tip, or the hero pop-up for a hero item.
class UIToolHeader : public engine::ui::Button {
public:
    static constexpr const char* kBackground = "Image/Icon/global/bg_tongyong.png";
    static constexpr const char* kFrameNormal = "Image/Icon/global/btn_kuang_zhuangbei_1.png";
    static constexpr const char* kFrameSelected = "Image/Icon/global/btn_kuang_zhuangbei_2.png";
    static constexpr const char* kLevelName = "LvText";
    static constexpr const char* kTipsName = "m_pnlTips";
    static constexpr float kTapDistance = 20.0f;

    // An empty frame.
    static UIToolHeader* create();
    // The item (or hero) of that template id; null when the item table has no row for it.
    static UIToolHeader* create(int id);
    // A picture with the id of the item behind it; it takes touches only for an id other than -1.
    static UIToolHeader* create(const std::string& icon, int id);
    static UIToolHeader* create(const std::string& icon, const std::string& normal, const std::string& selected,
                                const std::string& disabled);
    // Own button pictures and state frames, no icon.
    static UIToolHeader* createEx(const std::string& btnNormal, const std::string& btnPressed,
                                  const std::string& normal, const std::string& selected, const std::string& disabled);

    void setToolId(const int& id) { mToolId = id; }
    int getToolId() const { return mToolId; }
    void setToolDisIndex(const int& index) { mDisIndex = index; }
    int getToolDisIndex() const { return mDisIndex; }
    int getNum() const { return mNum; }
    bool isSelected() const { return mSelected; }
    void setTipsEnabled(bool enabled);
    using engine::ui::Button::setScale;
    void setScale(float scale) override;
    float getLastScale() const { return mLastScale; }

    static std::string getFilenameByQua(const int& qua);
    void setIconQua(const int& qua);
    void setStateImg(const std::string& normal, const std::string& selected, const std::string& disabled);
    void setSelectedImg(const std::string& path);
    void setSelected(const bool& selected);
    void setMainIcon(const std::string& path);
    void setMainIconVisible(bool visible);
    void checkChip(int id);
    void setChipMaskIcon(int kind, int qua);
    void setGray(bool gray);

    // n < 0 hides the badge; a hero item shows its stars instead.
    void setNumEx(int n, const engine::Color3B& colour);
    void setCurNumAndNeedNum(int cur, int need);
    void setCurNumAndNeedNumColor(const engine::Color3B& colour);
    void setBottomNum(const std::string& text);
    void setBottomFontSize(int size);
    void setBottomNumColor(const engine::Color3B& colour);
    // A level of 0 or less changes nothing.
    void setLvl(int lvl);
    void setLvlWithoutBg(int lvl);
    void setHeroBattle(int flag);
    void reset();

    // Counts outside 1..6 show none.
    void setStarsNum(int count, EnumStarContain where);
    void showPetBaseHeroStars();
    void setEquipStars(int count);
    // Refine stars, clamped to 0..5.
    void setCLLevel(int count);
    void setQuaCornerIcon(int key, bool monster);
    void setQuaCornerIcon(int heroId, int advance, bool monster);
    void setJJLvl(int qua, int lvl);

    void setSkillIcon(const std::string& path);
    void setUseIcon(const std::string& path);
    void setUseText(const std::string&) {}
    void setTiedFateIcon(const std::string& path);
    void setTiedFateIconFlag(bool shown);
    void setRedIcon(const std::string& path);
    void setRedIconFlag(bool shown);
    void setRedDot(bool shown);
    void setDiedFlag(bool shown);
    void setBlood(const float& percent);
    void setMaskIcon(const std::string& path);
    void setMaskFlag(bool mask, bool check);
    void lock(bool locked);
    void setAdvFlag(bool shown);
    void showTianMingFlag(bool shown);
    void setAddCornerIcon(bool shown);

    void showEquipEffe();
    void removeEquipEffe();
    void showMatEffect(bool shown);
    void showLightEff();

    void showTips(bool show);
    // For screens that follow the touch themselves.
    void showTipsNow(bool show, float distance);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::ui::ImageView* getMainIcon() const { return mMainIcon; }
    engine::ui::ImageView* getFrameNormal() const { return mFrameNormal; }
    engine::ui::ImageView* getFrameSelected() const { return mFrameSelected; }
    engine::ui::ImageView* getStar(int index) const { return mStars.at(index); }
    engine::ui::ImageView* getEquipStar(int index) const { return mEquipStars.at(index); }
    engine::ui::ImageView* getCornerMark() const { return mCornerMark; }
    engine::ui::ImageView* getRedIcon() const { return mRedIcon; }
    engine::ui::ImageView* getAwakeningMark() const { return mAwakening; }
    engine::ui::ImageView* getChipMask() const { return mChipMask; }
    engine::ui::ImageView* getMask() const { return mMask; }
    engine::ui::ImageView* getLockImage() const { return mLock; }
    engine::ui::ImageView* getCountBackground() const { return mCountBackground; }
    engine::ui::Text* getCountLabel() const { return mCountLabel; }
    engine::ui::Text* getLevelLabel() const { return mLevelLabel; }
    engine::ui::Text* getBottomLabel() const { return mBottomLabel; }
    engine::ui::ImageView* getPlusMark() const { return mPlusMark; }

protected:
    UIToolHeader() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    bool initWithFrames(const std::string& normal, const std::string& pressed);
    engine::Vec2 centre() const;
    engine::ui::ImageView* overlay(const std::string& path, int zOrder);
    // The image in the slot, made there on first use at (W - w/2 + 10, H - h/2 + 10).
    engine::ui::ImageView* cornerMark(engine::ui::ImageView*& slot, const std::string& path);
    void showFrames(bool selected);

    engine::ui::ImageView* mMainIcon = nullptr;
    engine::ui::ImageView* mFrameNormal = nullptr;
    engine::ui::ImageView* mFrameSelected = nullptr;
    engine::ui::ImageView* mSkillIcon = nullptr;
    engine::ui::ImageView* mUseIcon = nullptr;
    engine::ui::ImageView* mRedIcon = nullptr;
    engine::ui::ImageView* mRedDot = nullptr;
    engine::ui::ImageView* mTiedFate = nullptr;
    engine::ui::ImageView* mAdvArrow = nullptr;
    engine::ui::ImageView* mChipMask = nullptr;
    engine::ui::ImageView* mMask = nullptr;
    engine::ui::ImageView* mCheck = nullptr;
    engine::ui::ImageView* mDied = nullptr;
    std::array<engine::ui::ImageView*, 6> mStars{};
    engine::ui::ImageView* mCornerMark = nullptr;
    std::array<engine::ui::ImageView*, 4> mEquipStars{};
    engine::ui::ImageView* mBloodBackground = nullptr;
    engine::ui::LoadingBar* mBlood = nullptr;
    engine::ui::ImageView* mLevelBackground = nullptr;
    engine::ui::Text* mLevelLabel = nullptr;
    int mNum = 0;
    engine::ui::ImageView* mCountBackground = nullptr;
    engine::ui::Text* mCountLabel = nullptr;
    engine::ui::Text* mHaveNeedLabel = nullptr;
    engine::ui::Text* mBottomLabel = nullptr;
    engine::ui::ImageView* mPlusMark = nullptr;
    bool mSelected = false;
    float mLastScale = 1.0f;
    int mLastQua = -1;
    int mToolId = -1;
    int mDisIndex = 0;
    bool mTipsEnabled = false;
    engine::ui::ImageView* mFateMark = nullptr;
    engine::ui::ImageView* mLock = nullptr;
    engine::ui::ImageView* mAwakening = nullptr;
    // Set while the touch's end is handled: only a lifted finger is a tap.
    bool mTouchEnding = false;
};
