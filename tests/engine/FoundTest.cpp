/*
 * Checks the lookup helpers that tests use to find nodes by name or kind, on a small widget tree
 * built anew for each test. Hits and the OrNull variants are called directly. Misses run inside an
 * interceptor that collects the gtest failures and notes the exception, so a failure that is
 * expected doesn't fail the test itself. The last test shows how a table of cases survives a miss
 * in one of them.
 */
#include "support/Found.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A panel holding a text "Lab_title" and a panel "Pnl_row" whose button "Btn_go" is two
// levels down; the panel's direct children are a text and a panel, no sprite.
class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        root_ = ui::Layout::create();
        auto* title = ui::Text::create();
        title->setName("Lab_title");
        row_ = ui::Layout::create();
        row_->setName("Pnl_row");
        auto* button = ui::Button::create();
        button->setName("Btn_go");
        row_->addChild(button);
        root_->addChild(title);
        root_->addChild(row_);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // The failures `lookup` reports, without failing this test.
    static std::vector<testing::TestPartResult> failuresOf(const std::function<void()>& lookup, bool& threw) {
        testing::TestPartResultArray results;
        threw = false;
        {
            // While this reporter lives, failures on this thread go to the array instead of the
            // running test. The inner scope ends it before the results are read, so the
            // expectations that follow report as usual.
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            try {
                // Only a MissingNode is taken as a miss; another exception would pass through and
                // fail the test.
                lookup();
            } catch (const support::MissingNode&) {
                threw = true;
            }
        }
        std::vector<testing::TestPartResult> failures;
        for (int i = 0; i < results.size(); ++i) failures.push_back(results.GetTestPartResult(i));
        return failures;
    }

    ui::Layout* root_ = nullptr;
    ui::Layout* row_ = nullptr;
};

TEST_F(Lookups, FindWhatIsThereOfItsKind) {
    EXPECT_EQ(support::widget<ui::Button>(root_, "Btn_go")->getName(), "Btn_go");
    EXPECT_EQ(support::child<ui::Text>(root_, "Lab_title")->getName(), "Lab_title");
    // The title is the first child but a text, so the search by kind has to pass over it to reach
    // the row.
    EXPECT_EQ(support::childOfKind<ui::Layout>(root_), row_);
    EXPECT_EQ(support::widgetOrNull(root_, "Btn_none"), nullptr);
    // Child lookups stop at direct children, while the widget search above finds the same button
    // two levels down. The OrNull forms return null without reporting a failure.
    EXPECT_EQ(support::childOrNull(root_, "Btn_go"), nullptr);
}

// Each miss fails once, at the line that asked, naming what it missed, and throws: never a
// null handed back.
TEST_F(Lookups, AMissFailsAtTheLineThatAskedAndNamesWhatItMissed) {
    const Node* none = nullptr;
    const void* unbound = nullptr;
    struct Case {
        const char* name;
        std::function<void()> lookup;
        int line;
        const char* names;
    };
    // Each row's lookup and its __LINE__ have to stay on one source line: the reported line is
    // compared with that number, so wrapping a row would break its check.
    const Case cases[] = {
        {"no such widget", [&] { support::widget(root_, "Btn_none"); }, __LINE__, "missing 'Btn_none'"},
        {"a widget of another kind", [&] { support::widget<ui::Text>(root_, "Btn_go"); }, __LINE__, "'Btn_go' is not a engine::ui::Text"},
        {"a search without a root", [&] { support::widget(nullptr, "Btn_go"); }, __LINE__, "the node to search for 'Btn_go'"},
        {"a grandchild is no child", [&] { support::child(root_, "Btn_go"); }, __LINE__, "missing 'Btn_go'"},
        {"a child without a parent", [&] { support::child(none, "Btn_go"); }, __LINE__, "the parent of 'Btn_go'"},
        {"no child of the kind", [&] { support::childOfKind<Sprite>(root_); }, __LINE__, "a child engine::Sprite"},
        {"a bound widget left null", [&] { support::bound({{"Btn_close", unbound}}); }, __LINE__, "missing 'Btn_close'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool threw = false;
        const std::vector<testing::TestPartResult> failures = failuresOf(c.lookup, threw);
        EXPECT_TRUE(threw);
        EXPECT_EQ(failures.size(), 1u);
        // With nothing reported there is no failures[0] to look at, so the loop moves on to the
        // next row.
        if (failures.empty()) continue;
        EXPECT_EQ(std::string(failures[0].file_name()), __FILE__);
        EXPECT_EQ(failures[0].line_number(), c.line);
        EXPECT_NE(std::string(failures[0].message()).find(c.names), std::string::npos) << failures[0].message();
    }
}

// In a table, a case whose lookup missed is named by its trace and the cases after it run.
TEST_F(Lookups, EachCaseGoesOnAfterACaseThatMissedAndNamesIt) {
    // The middle name is missing. Its case stops before the push, so found ends up with the two
    // names around it.
    const char* const names[] = {"Lab_title", "Lab_gone", "Pnl_row"};
    std::vector<std::string> found;
    bool threw = false;
    const std::vector<testing::TestPartResult> failures = failuresOf(
        [&] {
            // eachCase catches the exception of a missed lookup within its own case, which is why
            // threw stays false and Pnl_row is still looked up.
            support::eachCase(names, [&](const char* name) {
                // The trace is alive when the lookup reports, so gtest adds its text to the
                // failure message, which is checked below.
                SCOPED_TRACE(std::string("the case ") + name);
                const ui::Widget* widget = support::widget(root_, name);
                found.push_back(widget != nullptr ? widget->getName() : "null");
            });
        },
        threw);
    EXPECT_FALSE(threw);
    EXPECT_EQ(found, (std::vector<std::string>{"Lab_title", "Pnl_row"}));
    EXPECT_EQ(failures.size(), 1u);
    if (failures.empty()) return;
    EXPECT_NE(std::string(failures[0].message()).find("the case Lab_gone"), std::string::npos) << failures[0].message();
}

}  // namespace
