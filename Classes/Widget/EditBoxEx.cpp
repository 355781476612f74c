/*
 * Makes an edit box of a layout field's size, copies the field's settings to it, then turns the
 * field off.
 */
#include "Widget/EditBoxEx.h"

#include "engine/CreateHelper.h"
#include "engine/ui/TextField.h"

EditBoxEx* EditBoxEx::create(engine::ui::TextField* field) {
    // The field must not be null: its size is read without a test.
    return engine::createInitialisedWith(new EditBoxEx(), [field](EditBoxEx& box) {
        if (!box.initWithSizeAndBackgroundSprite(field->getContentSize(), "")) return false;
        box.initWithTextField(field);
        return true;
    });
}

void EditBoxEx::initWithTextField(engine::ui::TextField* field) {
    if (field->isPasswordEnabled()) setInputFlag(InputFlag::PASSWORD);
    setContentSize(field->getContentSize());
    // The position is in the coordinates of the field's parent, so the box fits only under that
    // same parent.
    setPosition(field->getPosition());
    // A limit the layout keeps but has switched off is no limit.
    setMaxLength(field->isMaxLengthEnabled() ? field->getMaxLength() : 0);
    setReturnType(KeyboardReturnType::DONE);
    setFontColor(field->getColor());
    // The box takes a whole font size, so a fraction is cut off: 20.5 becomes 20.
    setFontSize(static_cast<int>(field->getFontSize()));
    field->setEnabled(false);
    field->setVisible(false);
}
