/*
 * Checks two input widgets through real taps: a switch built from four pictures, and an edit box
 * that takes over the place and style of a text field read from a layout. The fixture supplies the
 * pictures with known sizes before a switch is made. The edit box cases each run the whole path
 * from layout text to widget tree to typed text, and remove their tree at the end so that the next
 * box can be tapped.
 */
#include "Widget/ButtonSwitch.h"
#include "Widget/EditBoxEx.h"

#include "engine/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextField.h"
#include "support/WidgetTestScreen.h"

using namespace support::layout;

namespace {

const char* const kMask = "Image/Icon/global/img_duihuan_6.png";
const char* const kOn = "Image/Icon/global/img_duihuan_3.png";
const char* const kOff = "Image/Icon/global/img_duihuan_5.png";
const char* const kThumb = "Image/Icon/global/btn_kaiguan_2.png";

class InputControlTest : public WidgetTestScreen {
protected:
    InputControlTest() {
        // The mask is narrower than the two state pictures, so the 100 x 40 content size expected
        // of the switch can only come from the mask.
        picture(kMask, 100, 40);
        picture(kOn, 140, 40);
        picture(kOff, 140, 40);
        picture(kThumb, 40, 40);
    }
};

}  // namespace

TEST_F(InputControlTest, SwitchIsMadeFromItsFourPicturesAndFlipsOnATap) {
    ButtonSwitch* button = ButtonSwitch::create(kMask, kOn, kOff, kThumb);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(button->getThumbSprite()->getTexturePath(), kThumb);
    button->setPosition(engine::Vec2(300, 300));
    scene->addChild(button);
    int changes = 0;
    // The counter is captured by reference and must read exactly 1 after the tap; a switch starts
    // on, so that tap turns it off.
    button->addTargetWithActionForControlEvents(
        button, [&](engine::Ref*, engine::ext::Control::EventType) { ++changes; },
        engine::ext::Control::EventType::VALUE_CHANGED);
    ASSERT_TRUE(button->isOn());
    tapOn(button);
    EXPECT_FALSE(button->isOn());
    EXPECT_EQ(changes, 1);
}

// With the "on" picture absent, create() still returns an object whose on sprite is null. The tap
// has to pass without using that sprite.
TEST_F(InputControlTest, SwitchWithAMissingPictureIsStillGivenButTakesNoTouch) {
    ButtonSwitch* button = ButtonSwitch::create(kMask, "Image/Icon/global/missing.png", kOff, kThumb);
    ASSERT_NE(button, nullptr);
    button->setPosition(engine::Vec2(300, 300));
    scene->addChild(button);
    tapOn(button);
    EXPECT_EQ(button->getOnSprite(), nullptr);
}

TEST_F(InputControlTest, EditBoxTakesTheTextFieldsPlace) {
    struct Case {
        const char* name;
        support::LayoutWidget field;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // What is typed, stored and shown can differ: "secret" is stored as it is and shown as six
    // stars, and 20 letters are cut to 12 by an enabled limit. In the last row the limit of 10 is
    // present but disabled, so all 20 stay.
    const Case cases[] = {
        {"password", textField("Txt_pwd", "").option("passwordEnable", true), "secret", "secret", "******"},
        {"limited to 12", textField("Txt_name", "").option("maxLengthEnable", true).option("maxLength", 12),
         "abcdefghijklmnopqrst", "abcdefghijkl", "abcdefghijkl"},
        {"limit kept but switched off",
         textField("Txt_note", "").option("maxLengthEnable", false).option("maxLength", 10), "abcdefghijklmnopqrst",
         "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the cases are const and the calls below change the widget.
        support::LayoutWidget field = c.field;
        field.size(300, 50).at(400, 200).colour(10, 20, 30).font("fonts/a.ttf", 26);
        engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonText(
            support::layoutText(panel("root", 1280, 720).add(field)), "");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        // The field is the panel's one child, hence index 0. From here the local name hides the
        // layout helper used in the cases.
        auto* textField = dynamic_cast<engine::ui::TextField*>(root->getChildren().at(0));
        ASSERT_NE(textField, nullptr);

        EditBoxEx* box = EditBoxEx::create(textField);
        ASSERT_NE(box, nullptr);
        root->addChild(box);
        EXPECT_EQ(box->getPosition(), engine::Vec2(400, 200));
        EXPECT_EQ(box->getContentSize(), engine::Size(300, 50));
        // Position and size already agree, so equal origins show that the anchor was taken over
        // too.
        EXPECT_EQ(box->getBoundingBox().origin, textField->getBoundingBox().origin);
        EXPECT_EQ(box->getFontColor(), engine::Color4B(10, 20, 30, 255));
        EXPECT_EQ(box->getFontSize(), 26);
        EXPECT_EQ(box->getReturnType(), engine::ext::EditBox::KeyboardReturnType::DONE);
        // Hidden and disabled, the old field neither shows through nor competes for the tap.
        EXPECT_FALSE(textField->isVisible());
        EXPECT_FALSE(textField->isEnabled());

        tapOn(box);
        EXPECT_TRUE(box->isKeyboardOpen());
        box->typeText(c.typed);
        EXPECT_EQ(box->getText(), c.text);
        EXPECT_EQ(box->getShownText(), c.shown);
        box->pressReturn();
        scene->removeChild(root);
    }
}
