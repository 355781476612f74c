#include "ToolModule/UIToolHeader.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr int kIconZ = 1;
constexpr int kMaskZ = 4;
constexpr int kFrameZ = 5;
constexpr int kCornerZ = 8;
constexpr int kMarkZ = 9;

const char* const kStarImage = "Image/Icon/global/img_star1.png";
const char* const kLevelBackground = "Image/Icon/global/img_dengji_di.png";
const char* const kLevelFont = "fonts/PHATGUY.ttf";
const engine::Color3B kLevelColour(255, 252, 34);
const engine::Color3B kLevelStroke(23, 0, 0);
constexpr float kStarScale = 0.5f;
constexpr float kStarLeft = 14.0f;
constexpr float kStarOverlap = 9.0f;
constexpr int kHeroChipKind = 3;
constexpr int kItemChipKind = 8;

}  // namespace

UIToolHeader* UIToolHeader::create() {
    return engine::createInitialisedWith(new UIToolHeader(), [](UIToolHeader& header) {
        if (!header.initWithFrames()) return false;
        header.setTouchEnabled(false);
        return true;
    });
}

UIToolHeader* UIToolHeader::create(int id) {
    RowData* row = DataManager::getInstance()->searchToolById(id);
    if (row == nullptr) return nullptr;
    UIToolHeader* header = create();
    if (header == nullptr) return nullptr;
    header->setMainIcon(ResourceUtils::getSmallIconPath(row->getIntData("resId")));
    header->checkChip(id);
    header->setIconQua(row->getIntData("itemQua"));
    header->mToolId = id;
    return header;
}

UIToolHeader* UIToolHeader::create(const std::string& icon, int id) {
    UIToolHeader* header = create();
    if (header == nullptr) return nullptr;
    header->setTouchEnabled(id != -1);
    header->setMainIcon(icon);
    header->mToolId = id;
    return header;
}

bool UIToolHeader::initWithFrames() {
    if (!Button::init()) return false;
    loadTextures(kBackground, "", "");
    setStateImg(kFrameNormal, kFrameSelected, "");
    return true;
}

engine::Vec2 UIToolHeader::centre() const {
    const engine::Size size = getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}

engine::ui::ImageView* UIToolHeader::overlay(const std::string& path, int zOrder) {
    engine::ui::ImageView* image = engine::ui::ImageView::create(path);
    image->setTouchEnabled(false);
    addChild(image, zOrder);
    return image;
}

std::string UIToolHeader::getFilenameByQua(const int& qua) {
    switch (qua) {
        case 2: return "Image/Icon/global/bg_green.png";
        case 3: return "Image/Icon/global/bg_blue.png";
        case 4: return "Image/Icon/global/bg_purple.png";
        case 5: return "Image/Icon/global/bg_yellow.png";
        case 6: return "Image/Icon/global/bg_red.png";
        default: return kBackground;
    }
}

void UIToolHeader::setIconQua(const int& qua) {
    mLastQua = qua;
    const std::string frame = getFilenameByQua(qua);
    loadTextures(frame, frame, "");
    if (mFrameNormal != nullptr) mFrameNormal->setPosition(centre());
    if (mFrameSelected != nullptr) mFrameSelected->setPosition(centre());
}

void UIToolHeader::setStateImg(const std::string& normal, const std::string& selected, const std::string&) {
    if (mFrameNormal != nullptr) {
        mFrameNormal->loadTexture(normal);
    } else {
        mFrameNormal = overlay(normal, kFrameZ);
        const engine::Size size = getContentSize();
        if (size.width == 0 || size.height == 0) setContentSize(mFrameNormal->getContentSize());
    }
    mFrameNormal->setPosition(centre());
    if (selected.empty()) return;
    if (mFrameSelected != nullptr) {
        mFrameSelected->loadTexture(selected);
    } else {
        mFrameSelected = overlay(selected, kFrameZ);
        mFrameSelected->setVisible(false);
    }
    mFrameSelected->setPosition(centre());
}

void UIToolHeader::setMainIcon(const std::string& path) {
    if (path.empty()) return;
    if (mMainIcon != nullptr) {
        mMainIcon->loadTexture(path);
        return;
    }
    mMainIcon = overlay(path, kIconZ);
    mMainIcon->setPosition(centre());
}

void UIToolHeader::checkChip(int id) {
    RowData* row = DataManager::getInstance()->searchToolById(id);
    if (row != nullptr) setChipMaskIcon(row->getIntData("itemTyp"), row->getIntData("itemQua"));
}

void UIToolHeader::setChipMaskIcon(int kind, int qua) {
    if (kind != kHeroChipKind && kind != kItemChipKind) {
        if (mChipMask != nullptr) mChipMask->setVisible(false);
        return;
    }
    const std::string name = kind == kHeroChipKind
                                 ? "btn_kuang_juese_suipian3.png"
                                 : "btn_kuang_juese_suipian" + std::to_string(std::max(qua - 2, 0)) + ".png";
    const std::string path = ResourceUtils::getIconGlobalPath(name);
    if (mChipMask != nullptr) {
        mChipMask->loadTexture(path);
    } else {
        mChipMask = overlay(path, kMaskZ);
        mChipMask->setPosition(centre());
    }
    mChipMask->setVisible(true);
}

void UIToolHeader::setLvl(int lvl) {
    if (lvl <= 0) return;
    const engine::Size size = getContentSize();
    if (mLevelBackground == nullptr) {
        mLevelBackground = overlay(kLevelBackground, kMarkZ);
        mLevelBackground->setPosition(engine::Vec2(10, size.height - 10));
        mLevelLabel = engine::ui::Text::create("", SystemUtils::getFontFileName(), 20);
        mLevelLabel->setColor(kLevelColour);
        mLevelLabel->setTouchEnabled(false);
        const engine::Size back = mLevelBackground->getContentSize();
        mLevelLabel->setPosition(engine::Vec2(back.width / 2, back.height / 2));
        mLevelBackground->addChild(mLevelLabel, kMarkZ);
    }
    mLevelBackground->setVisible(true);
    mLevelLabel->setString(std::to_string(lvl));
    mLevelLabel->setVisible(true);
    removeChildByName(kLevelName);
}

void UIToolHeader::setLvlWithoutBg(int lvl) {
    if (lvl <= 0) return;
    if (mLevelBackground != nullptr) mLevelBackground->setVisible(false);
    if (mLevelLabel != nullptr) mLevelLabel->setVisible(false);
    auto* label = dynamic_cast<engine::ui::Text*>(getChildByName(kLevelName));
    if (label == nullptr) {
        label = engine::ui::Text::create("", kLevelFont, 25);
        label->setColor(kLevelColour);
        label->setTouchEnabled(false);
        label->setName(kLevelName);
        label->setPosition(engine::Vec2(10, getContentSize().height - 10));
        addChild(label, kMarkZ);
    }
    label->setString(std::to_string(lvl));
    setTextAddStroke(label, kLevelStroke, 3);
}

void UIToolHeader::setStarsNum(int count, EnumStarContain where) {
    for (engine::ui::ImageView* star : mStars) {
        if (star != nullptr) star->setVisible(false);
    }
    if (count < 1 || count > static_cast<int>(mStars.size())) return;
    const float height = getContentSize().height;
    float y = height - 15;
    switch (where) {
        case EnumStarContain::INSIDE_BOTTOM: y = 10; break;
        case EnumStarContain::BELOW: y = -10; break;
        case EnumStarContain::ABOVE: y = height + 15; break;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (mStars[i] == nullptr) {
            mStars[i] = overlay(kStarImage, kMarkZ);
            mStars[i]->setScale(kStarScale);
        }
        mStars[i]->setVisible(true);
    }
    const float step = mStars[0]->getContentSize().width / 2 - kStarOverlap;
    for (int i = 0; i < count; ++i) mStars[i]->setPosition(engine::Vec2(kStarLeft + step * i, y));
}

void UIToolHeader::setQuaCornerIcon(int key, bool monster) {
    DataManager* data = DataManager::getInstance();
    RowData* row = monster ? data->searchMonsterById(key) : data->searchHeroAdvanceById(key);
    const int qua = row != nullptr ? row->getIntData("qua") : -1;
    if (qua < 2) {
        if (mCornerMark != nullptr) mCornerMark->setVisible(false);
        return;
    }
    const std::string path = ResourceUtils::getCornerIconPatn("img_juexing_" + std::to_string(qua - 1) + "_" +
                                                               row->getStringData("mark"));
    if (mCornerMark != nullptr) {
        mCornerMark->loadTexture(path);
    } else {
        const engine::Size size = getContentSize();
        mCornerMark = overlay(path, kCornerZ);
        mCornerMark->setPosition(engine::Vec2(size.width - 15, size.height - 15));
    }
    mCornerMark->setVisible(true);
}

void UIToolHeader::setQuaCornerIcon(int heroId, int advance, bool monster) {
    setQuaCornerIcon(heroId * 100 + advance, monster);
}
