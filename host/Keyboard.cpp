/*
 * Plays typing and return on a node by casting it to a TextField, then to an EditBox; a null node
 * or one of another kind fails both casts and gives false with nothing done.
 */
#include "Keyboard.h"

#include "engine/ext/EditBox.h"
#include "engine/ui/TextField.h"

using namespace engine;

bool Keyboard::type(Node* node, const std::string& text) {
    if (ui::TextField* field = dynamic_cast<ui::TextField*>(node)) {
        // A field that is already attached is not attached again.
        if (!field->isAttachedWithIME()) field->attachWithIME();
        field->insertText(text);
        return true;
    }
    if (ext::EditBox* box = dynamic_cast<ext::EditBox*>(node)) {
        box->openKeyboard();
        box->typeText(text);
        return true;
    }
    return false;
}

bool Keyboard::pressReturn(Node* node) {
    if (ui::TextField* field = dynamic_cast<ui::TextField*>(node)) {
        field->detachWithIME();
        return true;
    }
    if (ext::EditBox* box = dynamic_cast<ext::EditBox*>(node)) {
        box->pressReturn();
        return true;
    }
    return false;
}
