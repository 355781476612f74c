// The checks a dump runs (DumpChecks with SeenChecks) on one frame of a screen built as the
// refinery builds a big stack: its piles, item cells of a picture, a frame and an outlined
// count, in a scroll view over a background, under a head bar. Timed at 1,000, 10,000 and
// 100,000 nodes; the cost per node at the largest against the smallest shows whether the
// checks grow with the screen or with its pairs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchmarkRatio.h"
#include "DumpChecks.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

// The timed loop covers only repeated DumpChecks::findings calls; the scene is built, put on the
// director and stepped for one frame before it starts. Each run publishes the counted nodes as a
// counter, because the builder only comes near the number asked for. main then fetches time and
// counter by benchmark name, so the names it puts together must match the registration.
const engine::Size kDesign(1280, 720);
constexpr float kCell = 130;
constexpr int kColumns = 3;
constexpr int kSmallest = 1000;
constexpr int kLargest = 100000;

// Counts the node itself plus everything below it by recursion, so a leaf gives 1 and the calls go
// as deep as the tree.
int nodesIn(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodesIn(child);
    return count;
}

engine::ui::ImageView* picture(const char* name, const std::string& file, const engine::Size& size,
                               const engine::Vec2& corner, engine::Node* parent) {
    engine::ui::ImageView* made = engine::ui::ImageView::create(file);
    made->setName(name);
    made->ignoreContentAdaptWithSize(false);
    made->setContentSize(size);
    // With a zero anchor, `corner` is where the picture's lower-left corner lands in the parent.
    made->setAnchorPoint(engine::Vec2::ZERO);
    made->setPosition(corner);
    parent->addChild(made);
    return made;
}

// The head bar: a plaque with the role's level, its gold and energy slots and a back button.
void headBar(engine::Node* screen) {
    engine::ui::Layout* bar = engine::ui::Layout::create();
    bar->setName("Pnl_Head");
    bar->setContentSize(engine::Size(kDesign.width, 80));
    bar->setPosition(engine::Vec2(0, kDesign.height - 80));
    screen->addChild(bar);
    picture("Img_di", "Image/Icon/global/bg_tongyong.png", engine::Size(kDesign.width, 80), engine::Vec2::ZERO, bar);
    for (int slot = 0; slot < 3; ++slot) {
        // The plates start at x 400, 660 and 920; the last ends at 1120, inside the 1280 of the
        // design.
        engine::ui::ImageView* plate = picture("Img_slot", "Image/Icon/global/bg_blue.png", engine::Size(200, 40),
                                               engine::Vec2(400 + 260 * slot, 20), bar);
        engine::ui::Text* count = engine::ui::Text::create("999999", "", 20);
        count->setName("Lab_count");
        count->setPosition(engine::Vec2(100, 20));
        plate->addChild(count);
    }
    engine::ui::Button* back = engine::ui::Button::create("Image/Icon/global/btn_close.png");
    back->setName("Btn_back");
    back->setPosition(engine::Vec2(40, 40));
    back->setTouchEnabled(true);
    bar->addChild(back);
}

// A scene of about `nodes` nodes: the refinery's screen with as many piles as fill it.
engine::Scene* refineryOf(int nodes) {
    engine::Scene* scene = engine::Scene::create();
    engine::ui::Layout* screen = engine::ui::Layout::create();
    screen->setName("Pnl_Refinery");
    screen->setContentSize(kDesign);
    scene->addChild(screen);
    picture("Img_bg", "Image/Bg/img_bg.png", kDesign, engine::Vec2::ZERO, screen);
    engine::ui::ScrollView* list = engine::ui::ScrollView::create();
    list->setName("ScrollView_ItemList");
    // The list is 3 * 130 + 20 = 410 wide and ends at x 1230; its top at 40 + 560 = 600 stays
    // below the head bar, which starts at 640.
    list->setContentSize(engine::Size(kColumns * kCell + 20, 560));
    list->setPosition(engine::Vec2(820, 40));
    screen->addChild(list);
    headBar(screen);
    int count = nodesIn(scene);
    std::vector<engine::ui::Button*> piles;
    // The fixed part is counted once and each pile adds its own subtree, which spares a walk of
    // the whole scene per pile. The last pile may carry the count past `nodes`; if the fixed part
    // already reaches it, no pile is made.
    while (count < nodes) {
        UIToolHeader* pile = UIToolHeader::create("Image/Icon/Small/106.png", 106);
        pile->setNumEx(999, engine::Color3B::WHITE);
        pile->setAnchorPoint(engine::Vec2::ZERO);
        pile->setTouchEnabled(true);
        list->addChild(pile, 0, "JiuGong" + std::to_string(piles.size()));
        piles.push_back(pile);
        count += nodesIn(pile);
    }
    // Rounds up, so 4 piles take (4 + 2) / 3 = 2 rows. The inner height is never less than the
    // view's: 2 rows need 260 and get 560, while 5 rows get 650.
    const size_t rows = (piles.size() + kColumns - 1) / kColumns;
    const float inner = std::max(static_cast<float>(rows) * kCell, list->getContentSize().height);
    list->setInnerContainerSize(engine::Size(list->getContentSize().width, inner));
    // Piles are placed in a second pass because y is measured down from the inner height, known
    // only once they are all counted. Pile 4 falls in row 1, column 1, at x 150 and y inner - 240.
    for (size_t i = 0; i < piles.size(); ++i) {
        const float row = static_cast<float>(i / kColumns);
        const float column = static_cast<float>(i % kColumns);
        piles[i]->setPosition(engine::Vec2(column * kCell + 20, inner - row * kCell - 110));
    }
    list->jumpToTop();
    return scene;
}

// Google Benchmark may call a benchmark function several times for one size, so the flag keeps the
// search path and the view from being set up again.
void prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    engine::FileUtils::getInstance()->addSearchPath(VARDEL_RESOURCES_DIR);
    engine::Director* director = engine::Director::getInstance();
    engine::View* view = engine::View::create("Checks");
    view->setFrameSize(kDesign.width, kDesign.height);
    view->setDesignResolutionSize(kDesign.width, kDesign.height, engine::ResolutionPolicy::NO_BORDER);
    director->setView(view);
}

void ChecksOfAFrame(benchmark::State& state) {
    prepare();
    engine::LogCapture logs;
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(refineryOf(static_cast<int>(state.range(0))));
    director->mainLoop(0.02f);
    engine::Scene* scene = director->getRunningScene();
    const engine::Rect frame(engine::Vec2::ZERO, kDesign);
    size_t findings = 0;
    // Only the last call's count is kept; reporting it after the loop gives the result a use.
    for (auto _ : state) findings = DumpChecks::findings(scene, frame).size();
    state.counters["nodes"] = nodesIn(scene);
    state.counters["findings"] = static_cast<double>(findings);
    // An empty scene takes the big one's place, so the next run does not start with up to 100,000
    // old nodes on the director.
    director->replaceScene(engine::Scene::create());
    director->mainLoop(0.02f);
}

BENCHMARK(ChecksOfAFrame)->Arg(kSmallest)->Arg(10000)->Arg(kLargest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Seconds over nodes: 1 ms at 1,000 nodes and 150 ms at 100,000 give 1 and 1.5 microseconds,
    // printed as 1.500. Work that grows with pairs of nodes would come near 100.
    const double smallest = reporter.seconds("ChecksOfAFrame/" + std::to_string(kSmallest)) /
                            reporter.counter("ChecksOfAFrame/" + std::to_string(kSmallest), "nodes");
    const double largest = reporter.seconds("ChecksOfAFrame/" + std::to_string(kLargest)) /
                           reporter.counter("ChecksOfAFrame/" + std::to_string(kLargest), "nodes");
    // Zero and NaN both fail these comparisons, so nothing is printed without two usable costs.
    if (smallest > 0 && largest > 0) {
        std::printf("checks' cost per node at %d nodes against %d: %.3f (goal at most 2)\n", kLargest, kSmallest,
                    largest / smallest);
    }
    benchmark::Shutdown();
    return 0;
}
