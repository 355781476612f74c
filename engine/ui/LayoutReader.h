#pragma once

#include <string>

#include <json/value.h>

namespace engine {
namespace ui {

class Widget;

// Reads layout files exported by the UI editor (".ExportJson", JSON) into widget trees;
// the keys it reads are listed in engine/README.md. Every call builds a fresh tree and
// hands out its autoreleased root; a missing or malformed file gives null and a log
// line. Values of the wrong type are taken as absent, and a node of an unknown class
// becomes a plain widget so that its children still load. Local picture paths are
// relative to the layout file's folder. Screens release the shared reader in onExit;
// the next getInstance makes a new one. Game thread only.
class LayoutReader {
public:
    static LayoutReader* getInstance();
    static void destroyInstance();

    Widget* widgetFromJsonFile(const std::string& fileName);
    // The same from the text of a layout file; folder is what local paths are relative to.
    Widget* widgetFromJsonText(const std::string& text, const std::string& folder);

private:
    LayoutReader() = default;

    Widget* build(const Json::Value& node, const std::string& folder);
};

}  // namespace ui
}  // namespace engine
