#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace engine::ui {
class ImageView;
class Text;
}  // namespace engine::ui

// One row of the where-to-get pop-up: a button showing its source kind's picture, with a
// go button drawn by two state pictures; a barrier row also names the barrier, shows its
// chapter's picture and a mark while the barrier is not open.
class UIEquipSrcItem : public engine::ui::Button {
public:
    static constexpr const char* kNotOpenPicture = "Image/Icon/global/img_weikaiqi.png";
    static constexpr const char* kSelectedPicture = "Image/Icon/global/btn_kuang_zhuangbei_2.png";
    static constexpr const char* kUnselectedPicture = "Image/Icon/global/btn_kuang_zhuangbei_1.png";

    // Null when the button cannot be made.
    static UIEquipSrcItem* create(const std::string& rowPicture, const std::string& normal, const std::string& pressed);
    ~UIEquipSrcItem() override;

    void setStateImg(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void setBarrierName(const std::string& name);
    void setChapterId(int chapterId);
    static std::string getChapterImgName(int chapterId);
    void setBarrierOpenFlag(bool open);
    bool isBarrierOpen() const { return m_bBarrierOpen; }
    void setSelected(const bool& selected);
    bool isSelected() const { return m_bSelected; }
    void reset() {}

    engine::ui::Text* getBarrierNameLabel() const { return m_pLabBarrierName; }
    engine::ui::ImageView* getChapterImage() const { return m_pImgChapter; }
    engine::ui::ImageView* getNotOpenImage() const { return m_pImgNotOpen; }
    engine::ui::ImageView* getNormalImage() const { return m_pImgNormal; }
    engine::ui::ImageView* getPressedImage() const { return m_pImgPressed; }

protected:
    UIEquipSrcItem() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    // Makes the state picture the first time (centred, at z-order 5), else changes it.
    engine::ui::ImageView* placeStateImage(engine::ui::ImageView*& slot, const std::string& picture, bool visible);

    engine::ui::Text* m_pLabBarrierName = nullptr;
    engine::ui::ImageView* m_pImgChapter = nullptr;
    engine::ui::ImageView* m_pImgNotOpen = nullptr;
    engine::ui::ImageView* m_pImgNormal = nullptr;
    engine::ui::ImageView* m_pImgPressed = nullptr;
    bool m_bSelected = false;
    bool m_bBarrierOpen = true;
};
