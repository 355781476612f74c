/*
 * Builds the pop-up from its layout file and fills in the description found for the template in
 * the tool table. The close button plays its sound on press and disposes of the window on release.
 */
#include "HeroModule/LayerHeroInfo.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

LayerHeroInfo* LayerHeroInfo::create(int templateId) {
    return engine::createInitialised(new LayerHeroInfo(), templateId);
}

bool LayerHeroInfo::init(int templateId) {
    if (!ModalLayer::init()) return false;
    mTemplateId = templateId;
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    // Without the layout there would be no close button either, so init fails.
    if (root == nullptr) return false;
    addChild(root);
    bindWidgets(root, {{"Label_miaoshu", &mDescription},
                       {"Button_guanbi", &mClose, nullptr, [this](engine::Ref*, WidgetTouch::TouchType type) {
                            if (type == WidgetTouch::TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                            if (type == WidgetTouch::TouchType::ENDED) dispose();
                        }}});
    RowData* hero = DataManager::getInstance()->searchToolById(templateId);
    // A missing row or label leaves the layout's own text, and the window still opens.
    if (hero != nullptr && mDescription != nullptr) mDescription->setString(hero->getStringData("itemInfo"));
    return true;
}
