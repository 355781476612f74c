/*
 * Builds the short-lived number and label shown over a fighter and drives them from pop-up to
 * removal. A table turns the harm type into a digit atlas, a label picture, both or neither, and
 * the parts found are laid out side by side as children of one node. The scaling, rise and fade
 * then act on that node, so the children need no actions of their own. The animation waits until
 * the node has entered the scene, and its last step takes the node off its parent.
 */
#include "FightModule/Screens/UIFighterDamage.h"

#include <cstdlib>
#include <string>

#include "FightModule/HarmParam.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

// Cell size of one digit in the atlas. Every number picture below is cut with the same cell, so a
// new one must keep this grid and start at "0".
constexpr int kDigitWidth = 28;
constexpr int kDigitHeight = 47;
constexpr float kTextGap = 5.0f;

struct HarmLook {
    const char* number;  // atlas of the digits, or null
    const char* text;    // label image, or null
};

// A null part is simply left out of the layout. DRAIN shares its digits with CURE and differs only
// in the label. An unknown type gives neither part, so the node stays empty but still runs its
// sequence and removes itself.
HarmLook lookOf(int harmType) {
    switch (harmType) {
        case HarmParam::HIT: return {"Image/Fight/harm/img_harm_number.png", nullptr};
        case HarmParam::DODGE: return {nullptr, "Image/Fight/harm/img_zi_dodge.png"};
        case HarmParam::CRITICAL:
            return {"Image/Fight/harm/img_critical_number.png", "Image/Fight/harm/img_zi_critical.png"};
        case HarmParam::RESTRICTION:
            return {"Image/Fight/harm/img_restriction_number.png", "Image/Fight/harm/img_zi_restriction.png"};
        case HarmParam::BLEED: return {"Image/Fight/harm/img_bleed_number.png", "Image/Fight/harm/img_zi_bleed.png"};
        case HarmParam::DRAIN: return {"Image/Fight/harm/img_cure_number.png", "Image/Fight/harm/img_zi_cure2.png"};
        case HarmParam::POISON:
            return {"Image/Fight/harm/img_poisoning_number.png", "Image/Fight/harm/img_zi_poisoning.png"};
        case HarmParam::CURE: return {"Image/Fight/harm/img_cure_number.png", "Image/Fight/harm/img_zi_cure.png"};
        case HarmParam::IMMUNE: return {nullptr, "Image/Fight/harm/img_zi_immune.png"};
        default: return {nullptr, nullptr};
    }
}

// In long long: the size of the lowest int has no int.
std::string digitsOf(int amount) { return std::to_string(std::llabs(static_cast<long long>(amount))); }

}  // namespace

UIFighterDamage* UIFighterDamage::create(int amount, int harmType) {
    UIFighterDamage* damage = engine::createInitialised(new UIFighterDamage(), amount, harmType);
    if (damage != nullptr) damage->setPosition(engine::Vec2(0.0f, kPositionY));
    return damage;
}

bool UIFighterDamage::init(int amount, int harmType) {
    if (!Node::init()) return false;
    // The pop goes to twice the size for these two types and to 1.5 times for the rest; both
    // settle back to 1.
    const bool strong = harmType == HarmParam::CRITICAL || harmType == HarmParam::RESTRICTION;
    mPeakScale = strong ? 2.0f : 1.5f;
    // The fade runs on this node alone, so without cascading the digits and label would stay
    // opaque until removal.
    setCascadeOpacityEnabled(true);
    createDamageText(harmType, amount);
    return true;
}

void UIFighterDamage::createDamageText(int harmType, int amount) {
    const HarmLook look = lookOf(harmType);
    engine::ui::TextAtlas* number =
        look.number == nullptr
            ? nullptr
            : engine::ui::TextAtlas::create(digitsOf(amount), look.number, kDigitWidth, kDigitHeight, "0");
    engine::ui::ImageView* text = look.text == nullptr ? nullptr : engine::ui::ImageView::create(look.text);
    if (number != nullptr && text != nullptr) {
        const engine::Size textSize = text->getContentSize();
        const engine::Size numberSize = number->getContentSize();
        text->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        number->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // Centres the label on the height of the number: with a number 47 high and a label 31
        // high, y is (47 - 31) / 2 = 8. A taller label gets a negative y and hangs below equally.
        text->setPosition(engine::Vec2(0.0f, (numberSize.height - textSize.height) / 2));
        number->setPosition(engine::Vec2(textSize.width + kTextGap, 0.0f));
        addChild(text);
        addChild(number);
        // The children start at the left bottom corner, so the node needs their joint size for its
        // middle anchor to centre them and for the scaling to grow from the centre. A label 60
        // wide beside a number 56 wide puts the number at x 65 and gives a width of 121.
        setContentSize(engine::Size(textSize.width + numberSize.width + kTextGap, numberSize.height));
    } else if (number != nullptr) {
        addChild(number);
    } else if (text != nullptr) {
        addChild(text);
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void UIFighterDamage::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    // Steps run one after another, except that the rise and fade share the last 0.4 seconds: 0.1 +
    // 0.05 + 0.35 + 0.4 makes 0.9 seconds before removal.
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPopSeconds, mPeakScale),
        engine::ScaleTo::create(kSettleSeconds, 1.0f),
        engine::DelayTime::create(kHoldSeconds),
        engine::Spawn::create(
            {engine::MoveBy::create(kRiseSeconds, engine::Vec2(0.0f, kRise)), engine::FadeOut::create(kRiseSeconds)}),
        engine::CallFunc::create([this] { onActionFinish(); }),
    }));
}

// Removal may release the last reference to this node, so an override should not touch members
// after calling it.
void UIFighterDamage::onActionFinish() { removeFromParent(); }
