// A screen built again from its layout file (the reader kept the parsed document) against
// the same screen built from a file the reader has not parsed, as the first build of a
// screen does: the layout a screen of the game's size, its pictures on disk. The parse is at
// least a quarter of a first build, so the goal is 0.75.
#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchmarkRatio.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kLayout = "ui/screen/Screen.ExportJson";

std::string picture(const std::string& path) {
    return "{\"path\": \"" + path + "\", \"resourceType\": 0}";
}

// Twelve rows of a panel with a label, a button and an icon, under a panel with a
// scroll view and a title: about the widgets and bytes of the game's larger screens.
std::string screenLayout() {
    std::string rows;
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        if (i > 1) rows += ",";
        rows += R"({"classname": "Panel", "options": {"name": "Pnl_row)" + n + R"(", "width": 600, "height": 90,
                   "y": )" + std::to_string(i * 95) + R"(, "colorType": 1, "bgColorR": 40, "bgColorOpacity": 120},
          "children": [
            {"classname": "Label", "options": {"name": "Lab_name", "text": "Row )" + n + R"(", "fontSize": 22,
              "x": 120, "y": 45, "anchorPointX": 0, "colorR": 255, "colorG": 230, "colorB": 200}},
            {"classname": "Label", "options": {"name": "Lab_value", "text": "0", "fontSize": 20, "x": 300, "y": 45}},
            {"classname": "ImageView", "options": {"name": "Img_icon", "x": 50, "y": 45,
              "fileNameData": )" + picture("icon.png") + R"(}},
            {"classname": "Button", "options": {"name": "Btn_go", "x": 520, "y": 45, "text": "Go", "fontSize": 24,
              "normalData": )" + picture("btn_1.png") + R"(, "pressedData": )" + picture("btn_2.png") + R"(}}]})";
    }
    return R"({"version": "1.6.0.0", "widgetTree": {"classname": "Panel",
      "options": {"name": "Pnl_root", "width": 1280, "height": 720, "backGroundImageData": )" +
           picture("bg.png") + R"(},
      "children": [
        {"classname": "Label", "options": {"name": "Lab_title", "text": "Title", "fontSize": 30, "x": 640, "y": 680}},
        {"classname": "Button", "options": {"name": "Btn_close", "x": 1220, "y": 660,
          "normalData": )" + picture("close_1.png") + R"(, "pressedData": )" + picture("close_2.png") + R"(}},
        {"classname": "ScrollView", "options": {"name": "Scroll_rows", "width": 620, "height": 560, "x": 330,
          "y": 60, "innerWidth": 620, "innerHeight": 1200, "direction": 1, "bounceEnable": true},
         "children": [)" + rows + R"(]}]}})";
}

// The first bytes of a PNG of that size: all the reader and the sprites look at.
std::string pngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

struct Screen {
    Screen() {
        engine::Director::getInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(folder / "ui/screen");
        files->setSearchPaths({folder.path() + "/"});
        files->writeStringToFile(screenLayout(), folder / kLayout);
        for (const char* name : {"icon.png", "btn_1.png", "btn_2.png", "bg.png", "close_1.png", "close_2.png"}) {
            files->writeStringToFile(pngHeader(64, 64), folder / (std::string("ui/screen/") + name));
        }
    }

    engine::LogCapture quiet;
    TempFolder folder{"vardel-bench-layout"};
};

Screen& screen() {
    static Screen s;
    return s;
}

void build(benchmark::State& state, bool kept) {
    screen();
    engine::ui::LayoutReader::destroyInstance();
    if (kept) engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    for (auto _ : state) {
        // A first build: the reader a screen left in onExit is gone.
        if (!kept) engine::ui::LayoutReader::destroyInstance();
        engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
        if (root == nullptr) {
            state.SkipWithError("the layout did not build");
            break;
        }
        // The tree goes as a frame's end takes it.
        engine::PoolManager::getInstance()->drain();
    }
}

void BuildAgain(benchmark::State& state) { build(state, true); }
void BuildFirst(benchmark::State& state) { build(state, false); }

BENCHMARK(BuildAgain);
BENCHMARK(BuildFirst);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("a screen built again from its layout / built first", "BuildAgain", "BuildFirst", "<= 0.75");
    benchmark::Shutdown();
    return 0;
}
