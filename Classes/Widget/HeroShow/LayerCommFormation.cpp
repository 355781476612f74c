#include "Widget/HeroShow/LayerCommFormation.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/ActionCreator.h"
#include "Widget/LayoutFile.h"
#include "Widget/PopupClose.h"
#include "Widget/UiFont.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color3B kStroke(125, 63, 28);
constexpr float kStrokeWidth = 2.0f;
constexpr float kVipGap = 10.0f;

std::function<void(engine::ui::Text*)> labelShowing(const std::string& text) {
    return [text](engine::ui::Text* label) {
        useUiFont(label);
        setTextOutlined(label, text, kStroke, kStrokeWidth);
    };
}

// The header of one line-up place, or null when the place stays empty.
UIToolHeader* lineupHeader(const matrixData& entry, bool computer) {
    if (entry.id < 0) return UIToolHeader::create();
    if (computer) {
        RowData* monster = rowOrLog(DataManager::getInstance()->searchMonsterById(entry.id), "LayerCommFormation",
                                    DATA_MONSTER, entry.id);
        if (monster == nullptr) return nullptr;
        UIToolHeader* header = UIToolHeader::create(ResourceUtils::getSmallIconPath(monster->getIntData("resID")), -1);
        header->setStarsNum(monster->getIntData("qua"), EnumStarContain::INSIDE_BOTTOM);
        header->setQuaCornerIcon(entry.id, true);
        return header;
    }
    const int templateId = entry.id / 100;
    if (rowOrLog(DataManager::getInstance()->searchStarUpById(templateId * 100 + entry.stars), "LayerCommFormation",
                 DATA_STAR_UP, templateId * 100 + entry.stars) == nullptr)
        return nullptr;
    UIToolHeader* header = UIToolHeader::create(ResourceUtils::getSmallIconPath(templateId), -1);
    header->setStarsNum(entry.stars, EnumStarContain::INSIDE_BOTTOM);
    header->setQuaCornerIcon(entry.id, false);
    return header;
}

}  // namespace

LayerCommFormation* LayerCommFormation::create(PVP_PLAYER_DATA data) {
    return engine::createInitialisedWith(new LayerCommFormation(), [&data](LayerCommFormation& layer) {
        return layer.ModalLayer::init() && layer.initUi(std::move(data));
    });
}

bool LayerCommFormation::initUi(PVP_PLAYER_DATA data) {
    mRoot = layoutfile::read("LayerCommFormation", kLayoutFile);
    // Without its layout the pop-up would have no close button and block the screen.
    if (mRoot == nullptr) return false;
    layoutfile::fitToScreen(mRoot);
    addChild(mRoot);
    showPlayer(data);
    showLineup(data);
    return true;
}

void LayerCommFormation::showPlayer(const PVP_PLAYER_DATA& data) {
    engine::ui::ImageView* details = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Layout* avatar = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* faction = nullptr;
    engine::ui::Text* force = nullptr;
    engine::ui::ImageView* vip = nullptr;
    bindWidgets(mRoot, {
                           {"details", &details,
                            [](engine::ui::ImageView* card) { ActionCreator::runCommDlgAction(card, nullptr); }},
                           {"Button_close", &close, nullptr, closesPopup(this)},
                           {"Panel_hero_1", &avatar},
                           {"Label_name", &name, labelShowing(data.name)},
                           {"Label_faction_1", &faction, labelShowing(data.group)},
                           {"Label_force_1", &force, labelShowing(std::to_string(data.atk))},
                           {"Image_VIP", &vip},
                       });
    if (avatar != nullptr) {
        UIToolHeader* head = UIToolHeader::create(ResourceUtils::getSmallIconPath(data.resID), -1);
        head->setAnchorPoint(engine::Vec2(0, 0));
        head->setLvl(data.level);
        avatar->addChild(head);
    }
    if (vip != nullptr) {
        vip->loadTexture("Image/Icon/vip/btn_VIP" + std::to_string(data.vipLevel) + ".png");
        // The mark follows the name, however long.
        if (name != nullptr) vip->setPositionX(name->getPositionX() + name->getContentSize().width + kVipGap);
    }
}

void LayerCommFormation::showLineup(const PVP_PLAYER_DATA& data) {
    const bool computer = data.id < 0;
    for (size_t i = 0; i < data.matrixIds.size(); ++i) {
        const std::string slotName = "Panel_hero_" + std::to_string(i + 2);
        auto* slot = engine::ui::Helper::seekWidgetByName<engine::ui::Layout>(mRoot, slotName);
        if (slot == nullptr) continue;  // more places than the layout has
        UIToolHeader* header = lineupHeader(data.matrixIds[i], computer);
        if (header == nullptr) continue;
        header->setAnchorPoint(engine::Vec2(0, 0));
        header->setScale(kLineupScale);
        slot->addChild(header);
    }
}

void LayerCommFormation::onExit() {
    ModalLayer::onExit();
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource(kLayoutGroup);
}
