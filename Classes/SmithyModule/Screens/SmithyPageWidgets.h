/*
 * Groups the widget pointers of the workshop's pages and of one confirmation box, so that the
 * layer can reach them by field instead of by name. The structs own nothing: a pointer is good
 * only while its widget tree lives. Each field starts as null, so code that uses one checks it
 * first.
 */
#pragma once

#include <array>

namespace engine::ui {
// Only pointers are stored, so declarations are enough and the widget headers stay out of here.
class Button;
class CheckBox;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}  // namespace engine::ui

// The strengthen page's widgets; a missing or wrong-kind widget leaves its field null.
struct UI_Smithy_QH {
    // Parent of the animation nodes and gain labels; without it playQHAnimation does nothing.
    engine::ui::Layout* pPnlQH = nullptr;
    engine::ui::Text* pLabEquName = nullptr;
    engine::ui::Text* pLabLvDesc = nullptr;
    engine::ui::Text* pLabLvPre = nullptr;
    engine::ui::ImageView* pImgArrow = nullptr;
    engine::ui::Text* pLabLvDst = nullptr;
    engine::ui::Text* pLabMaxLv = nullptr;
    // Entry i of this array and of the next two form one attribute row. The braces set the entries
    // to null, which a std::array member would not do by itself.
    std::array<engine::ui::Text*, 2> pLabAttr{};
    std::array<engine::ui::Text*, 2> pLabAttrValue{};
    std::array<engine::ui::Text*, 2> pLabAttrAdd{};
    engine::ui::Layout* pPnlQHCostNormal = nullptr;
    engine::ui::Text* pLabX1Cost = nullptr;
    // playQHAnimation disables this button together with pBtnQHN and pBtnQHHorseBook.
    engine::ui::Button* pBtnQH1 = nullptr;
    engine::ui::Button* pBtnQHN = nullptr;
    engine::ui::Layout* pPnlQHCostHorseBook = nullptr;
    engine::ui::LoadingBar* pProgressBarExp = nullptr;
    engine::ui::LoadingBar* pProgressBarExpPreview = nullptr;
    engine::ui::Text* pLabExp = nullptr;
    engine::ui::Layout* pPnlQHMaterial = nullptr;
    engine::ui::Button* pBtnQHAutoAdd = nullptr;
    engine::ui::Button* pBtnQHHorseBook = nullptr;
};

// The advance page's widgets.
struct UI_Smithy_JJ {
    // Carries the advance animation; when null, playJJAnimation returns before touching anything.
    engine::ui::Layout* pPnlJJ = nullptr;
    engine::ui::Text* pLabEquName = nullptr;
    engine::ui::Text* pLabEquDstName = nullptr;
    std::array<engine::ui::Text*, 2> pLabAttr{};
    std::array<engine::ui::Text*, 2> pLabAttrValue{};
    std::array<engine::ui::Text*, 2> pLabAttrAdd{};
    // Its child count, 1 to 3, selects the advance animation, so extra children here would change
    // or suppress it.
    engine::ui::Layout* pPnlJJCostNormal = nullptr;
    engine::ui::Layout* pPnlJJCostHorseBook = nullptr;
    engine::ui::ImageView* pImgScoreIcon = nullptr;
    engine::ui::Text* pLabScore = nullptr;
    engine::ui::Text* pLabTipsArena = nullptr;
    engine::ui::Text* pLabTipsTrail = nullptr;
    engine::ui::Text* pLabLv = nullptr;
    engine::ui::ImageView* pImgCoin = nullptr;
    engine::ui::Text* pLabCost = nullptr;
    engine::ui::Button* pBtnJJ = nullptr;
};

// The refine page's widgets.
struct UI_Smithy_CL {
    engine::ui::Layout* pPnlCL = nullptr;
    engine::ui::Text* pLabEquName = nullptr;
    engine::ui::Text* pLabEquDstName = nullptr;
    // Rows are split over three arrays as on the other pages, which fits the three texts
    // showAttrLine takes.
    std::array<engine::ui::Text*, 2> pLabAttr{};
    std::array<engine::ui::Text*, 2> pLabAttrValue{};
    std::array<engine::ui::Text*, 2> pLabAttrAdd{};
    engine::ui::Text* pLabCLTitle = nullptr;
    engine::ui::Text* pLabCLDesc = nullptr;
    engine::ui::Layout* pPnlCLCost = nullptr;
    engine::ui::Button* pBtnCL = nullptr;
    engine::ui::Button* pBtnCLDegrade = nullptr;
};

// The refine-degrade confirmation.
struct UI_Smithy_CL_Degrade {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::ImageView* pImgBg = nullptr;
    engine::ui::Text* pLabGold = nullptr;
    engine::ui::Button* pBtnConfirm = nullptr;
    engine::ui::Button* pBtnCancel = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
};
