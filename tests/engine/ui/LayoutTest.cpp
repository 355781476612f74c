#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/RelativeLayoutParameter.h"

using namespace engine;
using namespace engine::ui;

namespace {

Widget* box(float width, float height, LayoutParameter* parameter) {
    Widget* widget = Widget::create();
    widget->setContentSize(Size(width, height));  // anchor at the centre
    widget->setLayoutParameter(parameter);
    return widget;
}

LinearLayoutParameter* linear(LinearLayoutParameter::LinearGravity gravity, const Margin& margin) {
    LinearLayoutParameter* parameter = LinearLayoutParameter::create();
    parameter->setGravity(gravity);
    parameter->setMargin(margin);
    return parameter;
}

class Layouts : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
};

TEST_F(Layouts, VerticalStacksFromTheTopWithMarginsAndGravity) {
    using Gravity = LinearLayoutParameter::LinearGravity;
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 200));
    panel->setLayoutType(Layout::Type::VERTICAL);
    Widget* a = box(20, 40, linear(Gravity::LEFT, Margin(5, 10, 0, 6)));
    Widget* b = box(20, 40, linear(Gravity::CENTER_HORIZONTAL, Margin()));
    Widget* c = box(20, 40, linear(Gravity::RIGHT, Margin(0, 0, 3, 0)));
    panel->addChild(a);
    panel->addChild(b);
    panel->addChild(c);
    EXPECT_EQ(a->getPosition(), Vec2(15, 170));  // 10 below the top, 5 from the left
    EXPECT_EQ(b->getPosition(), Vec2(50, 124));  // 6 below a
    EXPECT_EQ(c->getPosition(), Vec2(90, 84));
    // A new size lays them out again.
    panel->setContentSize(Size(100, 100));
    EXPECT_EQ(a->getPosition(), Vec2(15, 70));
}

TEST_F(Layouts, HorizontalRunsFromTheLeft) {
    using Gravity = LinearLayoutParameter::LinearGravity;
    Layout* panel = Layout::create();
    panel->setContentSize(Size(300, 100));
    panel->setLayoutType(Layout::Type::HORIZONTAL);
    Widget* a = box(40, 20, linear(Gravity::TOP, Margin(4, 0, 6, 0)));
    Widget* b = box(40, 20, linear(Gravity::BOTTOM, Margin()));
    panel->addChild(a);
    panel->addChild(b);
    EXPECT_EQ(a->getPosition(), Vec2(24, 90));
    EXPECT_EQ(b->getPosition(), Vec2(70, 10));
}

TEST_F(Layouts, RelativeAlignsToTheParentInsideItsMargins) {
    using Align = RelativeLayoutParameter::RelativeAlign;
    Layout* panel = Layout::create();
    panel->setContentSize(Size(200, 100));
    panel->setLayoutType(Layout::Type::RELATIVE);
    struct Case {
        Align align;
        Vec2 expected;
    };
    const Case cases[] = {
        {Align::PARENT_TOP_LEFT, {15, 85}},
        {Align::CENTER_IN_PARENT, {100, 50}},
        {Align::PARENT_RIGHT_BOTTOM, {183, 14}},
        {Align::PARENT_TOP_CENTER_HORIZONTAL, {100, 85}},
        {Align::PARENT_LEFT_CENTER_VERTICAL, {15, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        RelativeLayoutParameter* parameter = RelativeLayoutParameter::create();
        parameter->setAlign(c.align);
        parameter->setMargin(Margin(5, 5, 7, 4));
        Widget* child = box(20, 20, parameter);
        panel->addChild(child);
        EXPECT_EQ(child->getPosition(), c.expected);
        panel->removeChild(child);
    }
}

TEST_F(Layouts, AbsolutePanelsLeavePositionsAlone) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    Widget* child = box(10, 10, linear(LinearLayoutParameter::LinearGravity::RIGHT, Margin(9, 9, 9, 9)));
    child->setPosition(Vec2(3, 4));
    panel->addChild(child);
    panel->requestDoLayout();
    EXPECT_EQ(child->getPosition(), Vec2(3, 4));
}

}  // namespace
