#include "widgets/SmithyWidgets.h"

#include "HeroModule/HeroModel.h"
#include "SmithyModule/Screens/LayerAdvanced.h"
#include "SmithyModule/Screens/LayerSmithy.h"
#include "widgets/WorldRole.h"

namespace {

// The hero the smithy opens on: the role's Blade.
constexpr int kSmith = 2;

// The smithy on the piece the role's Blade wears in that slot (none: the smithy of his empty
// slot).
LayerSmithy* bladeSmithy(int HeroParam::*piece, EQUIP_ITEM_TYPE slot, SMITHY_OP_TYPE page) {
    const HeroParam* blade = HeroModel::getInstance()->searchHeroById(kSmith);
    LayerSmithy* smithy = LayerSmithy::create();
    if (smithy != nullptr) smithy->initSmithyData(kSmith, blade != nullptr ? blade->*piece : -1, slot, page);
    return smithy;
}

}  // namespace

engine::Node* smithyWidget() {
    return bladeSmithy(&HeroParam::warhorse, EQUIP_ITEM_TYPE_HORSE, SMITHY_OP_TYPE_NONE);
}

engine::Node* smithyGoldAdvanceWidget() {
    LayerSmithy* smithy = bladeSmithy(&HeroParam::warhorse, EQUIP_ITEM_TYPE_HORSE, SMITHY_OP_TYPE_JJ);
    if (smithy == nullptr) return nullptr;
    if (LayerAdvanced* gold = LayerAdvanced::create(smithy)) smithy->addChild(gold, 10);
    return smithy;
}

std::string smithyNeeds() { return roleHero(kSmith, "the Blade, whose war-horse the smithy opens on"); }
