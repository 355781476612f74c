/*
 * Plays a box opening in a cell and then shows the item with its name. makeHead and dressName
 * prepare the hidden head and the label; reveal then runs a timed sequence on the head that starts
 * the opening, waits, and shows both over a looping animation. loadArmatures has to register the
 * animation files before armatures from them can be created.
 */
#include "Widget/TakeItem/TakeItemReveal.h"

#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/UiFont.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace takeitem {

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kNameStroke(121, 3, 3);

}  // namespace

void loadArmatures() {
    engine::ArmatureDataManager* animations = engine::ArmatureDataManager::getInstance();
    animations->addArmatureFileInfo("Image/Ani_TakeItem/Ani_TakeItem.ExportJson");
    animations->addArmatureFileInfo("Image/Ani_TakeItemss/Ani_TakeItemss.ExportJson");
}

UIToolHeader* makeHead(int id, int count, const engine::Size& cell, bool tips) {
    UIToolHeader* head = UIToolHeader::create(id);
    if (head == nullptr) return nullptr;
    // Stays hidden until reveal shows it. The head is only positioned for the cell here; adding it
    // is left to the caller.
    head->setVisible(false);
    head->setPosition(engine::Vec2(cell.width / 2, cell.height / 2));
    head->setNumEx(count, kWhite);
    head->setTipsEnabled(tips);
    head->setToolId(id);
    return head;
}

void dressName(engine::ui::Text* label, const std::string& name) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setTextColor(engine::Color4B(kWhite, 255));
    setTextOutlined(label, name, kNameStroke, 2);
}

void addTakeItem(engine::ui::Layout* cell, const char* movement, bool loop, const std::function<void()>& onDone) {
    engine::Armature* armature = engine::Armature::create(kArmature);
    // When there is no armature, nothing plays and onDone is not called.
    if (armature == nullptr) {
        engine::log("box reveal: no armature %s", kArmature);
        return;
    }
    // The -1 keeps the blend time from the animation data; the last argument is 1 to repeat and 0
    // to play once.
    armature->getAnimation()->play(movement, -1, loop ? 1 : 0);
    if (!loop) {
        armature->getAnimation()->setMovementEventCallFunc(
            [onDone](engine::Armature* shown, engine::MovementEventType type, const std::string&) {
                // The start of the movement is reported here too, and must not count as its end.
                if (type != engine::MovementEventType::COMPLETE) return;
                if (onDone) onDone();
                // Last, because removal can free the armature together with this callback.
                shown->removeFromParent();
            });
    }
    armature->setPosition(engine::Vec2(cell->getContentSize().width / 2, 0));
    // The negative order draws the animation behind cell children of order 0 and above, such as a
    // head added without an order.
    cell->addChild(armature, -1);
}

void reveal(engine::ui::Layout* cell, UIToolHeader* head, engine::ui::Text* label, float startDelay,
            const std::function<void()>& onOpened, const std::function<void()>& onShown) {
    auto open = [cell, onOpened] { addTakeItem(cell, "TakeItemone", false, onOpened); };
    // The sequence holds plain pointers, so the cell and the label must live as long as the head's
    // action can run.
    engine::CallFunc* show = engine::CallFunc::create([cell, head, label, onShown] {
        head->setVisible(true);
        head->setScale(kHeadScale);
        if (label != nullptr) label->setVisible(true);
        head->setTipsEnabled(true);
        addTakeItem(cell, "TakeItem_G", true, nullptr);
        if (onShown) onShown();
    });
    // Without a delay the opening starts within this call, not on a later frame. With a delay of
    // 0.5 it starts after 0.5 seconds and the head appears kRevealDelay later. The head waits for
    // that time alone, not for onOpened, so neither callback may rely on the other having run.
    if (startDelay <= 0.0f) {
        open();
        head->runAction(engine::Sequence::create({engine::DelayTime::create(kRevealDelay), show}));
        return;
    }
    head->runAction(engine::Sequence::create({engine::DelayTime::create(startDelay), engine::CallFunc::create(open),
                                              engine::DelayTime::create(kRevealDelay), show}));
}

}  // namespace takeitem
