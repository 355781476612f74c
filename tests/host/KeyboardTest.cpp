/*
 * Types into a text field and an edit box through Keyboard, and checks both the text that results
 * and the order of the events each control sends. The Director is shared by the whole process, so
 * it is reset before and after.
 */
#include "Keyboard.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ext/EditBox.h"
#include "engine/ext/EditBoxDelegate.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the edit box callbacks in one list, so that a single comparison checks their order and
// their text.
class Heard : public ext::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(ext::EditBox*) override { lines.push_back("begin"); }
    void editBoxEditingDidEnd(ext::EditBox*) override { lines.push_back("end"); }
    void editBoxTextChanged(ext::EditBox*, const std::string& text) override { lines.push_back("changed " + text); }
    void editBoxReturn(ext::EditBox*) override { lines.push_back("return"); }

    std::vector<std::string> lines;
};

TEST(Keyboard, TypesAsAFingerWouldWithTheEventsOfTheFieldOrTheBox) {
    Director::getInstance()->reset();
    std::vector<std::string> fieldEvents;
    ui::TextField* field = ui::TextField::create();
    field->addEventListener([&](Ref*, ui::TextField::EventType type) {
        // Indexed by the event's numeric value, so the names must stay in the order of EventType.
        static const char* const kNames[] = {"attach", "detach", "insert", "delete"};
        fieldEvents.push_back(kNames[static_cast<int>(type)]);
    });
    EXPECT_TRUE(Keyboard::type(field, "Ada"));
    EXPECT_TRUE(Keyboard::type(field, " L"));
    EXPECT_TRUE(Keyboard::pressReturn(field));
    EXPECT_EQ(field->getString(), "Ada L");
    // The second type call adds no second attach, because the field is still being edited until
    // return detaches it.
    EXPECT_EQ(fieldEvents, (std::vector<std::string>{"attach", "insert", "insert", "detach"}));

    Heard heard;
    ext::EditBox* box = ext::EditBox::create(Size(100, 30));
    box->setDelegate(&heard);
    EXPECT_TRUE(Keyboard::type(box, "42"));
    EXPECT_TRUE(Keyboard::pressReturn(box));
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"begin", "changed 42", "end", "return"}));

    // A node that is neither control is refused by the return value.
    EXPECT_FALSE(Keyboard::type(Sprite::create(), "x"));
    EXPECT_FALSE(Keyboard::pressReturn(Sprite::create()));
    Director::getInstance()->reset();
}

}  // namespace
