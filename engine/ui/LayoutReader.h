#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

namespace engine {
namespace ui {

class Widget;

// Reads layout files exported by the UI editor (".ExportJson", JSON) into widget trees;
// the keys it reads are listed in engine/README.md. Every call builds a fresh tree and
// hands out its autoreleased root; a missing or malformed file gives null and a log
// line. Values of the wrong type are taken as absent, and a node of an unknown class
// becomes a plain widget so that its children still load. Local picture paths are
// relative to the layout file's folder. The reader keeps the last files it parsed, by
// name, and builds from a kept document while the file's bytes are those it parsed, so a
// screen built again costs no parse. Screens release the shared reader (and what it
// keeps), or the kept document of their own layout, in onExit; the next getInstance
// makes a new reader. Game thread only.
class LayoutReader {
public:
    static LayoutReader* getInstance();
    static void destroyInstance();

    Widget* widgetFromJsonFile(const std::string& fileName);
    // The same from the text of a layout file; folder is what local paths are relative to.
    Widget* widgetFromJsonText(const std::string& text, const std::string& folder);
    // Drops the kept document of one file, if any: the next build from it parses afresh.
    void releaseLayout(const std::string& fileName);
    bool isKept(const std::string& fileName) const;

private:
    struct KeptLayout {
        std::string name;
        std::string text;
        std::shared_ptr<const Json::Value> document;
    };

    LayoutReader() = default;

    std::vector<KeptLayout>::const_iterator keptOf(const std::string& fileName) const;
    // The document of a file's text: the kept one when the text is what was parsed.
    std::shared_ptr<const Json::Value> documentOf(const std::string& fileName, std::string text);
    Widget* fromDocument(const Json::Value& document, const std::string& folder);
    Widget* build(const Json::Value& node, const std::string& folder);

    std::vector<KeptLayout> kept_;  // the most recently built first
};

}  // namespace ui
}  // namespace engine
