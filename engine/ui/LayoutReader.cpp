/*
 * Builds a tree of widgets from a JSON layout given as a file or as text. The parsed document's
 * "widgetTree" goes to build(), which makes a widget by its "classname", reads its size, its
 * kind's properties and the common ones, then does the same for its children and attaches them.
 * The typed reads put a fallback in place of a missing or mistyped value, so a bad property does
 * not stop the build. Documents from files are kept parsed in a short list, latest used first, and
 * reused while the file's text is the same.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <json/reader.h>

#include "engine/FileUtils.h"
#include "engine/JsonFile.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RelativeLayoutParameter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace ui {

namespace {

LayoutReader* sharedReader = nullptr;

using ResType = Widget::TextureResType;

// ---- typed reads: a value of another type counts as absent ----

std::string text(const Json::Value& options, const char* key, const std::string& fallback = "") {
    const Json::Value& value = jsonfile::member(options, key);
    // A string in the file wins even when it has no characters; the fallback is for a missing key
    // or another type.
    return value.isString() ? value.asString() : fallback;
}

float number(const Json::Value& options, const char* key, float fallback) {
    const Json::Value& member = jsonfile::member(options, key);
    // Booleans are turned away by name, so that true is not read as 1 whatever the library counts
    // as numeric.
    if (!member.isNumeric() || member.isBool()) return fallback;
    const double value = member.asDouble();
    // Checked as a double before narrowing: 1e300 is finite but does not fit a float, and
    // converting it would be undefined, so it gives the fallback.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(value);
}

// A fraction is cut towards zero, 2.9 to 2 and -2.9 to -2. The range is tested before the cast,
// since converting a double outside int is undefined; 3000000000 gives the fallback.
int integer(const Json::Value& options, const char* key, int fallback) {
    const Json::Value& value = jsonfile::member(options, key);
    if (value.isInt()) return value.asInt();
    if (value.isDouble()) {
        const double d = value.asDouble();
        if (std::isfinite(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            return static_cast<int>(d);
        }
    }
    return fallback;
}

bool flag(const Json::Value& options, const char* key, bool fallback) {
    const Json::Value& value = jsonfile::member(options, key);
    if (value.isBool()) return value.asBool();
    // Layouts may write switches as numbers: 0 is false and any other integer is true. A string
    // such as "true" gives the fallback.
    if (value.isInt()) return value.asInt() != 0;
    return fallback;
}

// Out of range values are clamped, not wrapped: 300 gives 255 and -5 gives 0.
uint8_t byte(const Json::Value& options, const char* key, uint8_t fallback) {
    const int value = integer(options, key, fallback);
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// Each channel falls back by itself, so a file that gives only the red one keeps the fallback's
// green and blue.
Color3B colour(const Json::Value& options, const char* r, const char* g, const char* b, const Color3B& fallback) {
    return Color3B(byte(options, r, fallback.r), byte(options, g, fallback.g), byte(options, b, fallback.b));
}

float nonNegative(float value) { return value > 0 ? value : 0; }

// One picture reference of a layout. While present is false the name is empty, and most readers
// then leave the widget's own picture alone.
struct Picture {
    std::string name;
    ResType type = ResType::LOCAL;
    bool present = false;
};

// {"path": ..., "resourceType": 0 local file | 1 sprite frame}
Picture picture(const Json::Value& options, const char* key, const std::string& folder) {
    Picture out;
    const Json::Value& data = jsonfile::member(options, key);
    if (!data.isObject()) return out;
    const std::string path = text(data, "path");
    if (path.empty()) return out;
    // Only 1 means a sprite frame; any other number is read as a local file.
    out.type = integer(data, "resourceType", 0) == 1 ? ResType::PLIST : ResType::LOCAL;
    // A local path is relative to the layout's folder: "ui/" and "a.png" give "ui/a.png". No slash
    // is put between them, so the folder must bring its own. Sprite frame names are not paths and
    // stay as written.
    out.name = out.type == ResType::LOCAL ? folder + path : path;
    out.present = true;
    return out;
}

Rect capInsets(const Json::Value& options) {
    return Rect(number(options, "capInsetsX", 0), number(options, "capInsetsY", 0),
                number(options, "capInsetsWidth", 0), number(options, "capInsetsHeight", 0));
}

// Width and height fall back separately, and a negative value becomes 0.
Size scale9Size(const Json::Value& options, const Size& fallback) {
    return Size(nonNegative(number(options, "scale9Width", fallback.width)),
                nonNegative(number(options, "scale9Height", fallback.height)));
}

// ---- the kinds ----

void readLayoutParameter(Widget* widget, const Json::Value& options) {
    const Json::Value& data = jsonfile::member(options, "layoutParameter");
    // Without this object, or with a type other than 1 or 2, the widget keeps the parameter it
    // has.
    if (!data.isObject()) return;
    LayoutParameter* parameter = nullptr;
    switch (integer(data, "type", 0)) {
        case 1: {
            LinearLayoutParameter* linear = LinearLayoutParameter::create();
            const int gravity = integer(data, "gravity", 0);
            // The file stores the enum's number, so the order of the enum's values is part of the
            // file format. The range is checked before the cast; a number outside it leaves the
            // gravity create() gave.
            if (gravity >= 0 && gravity <= 6)
                linear->setGravity(static_cast<LinearLayoutParameter::LinearGravity>(gravity));
            parameter = linear;
            break;
        }
        case 2: {
            RelativeLayoutParameter* relative = RelativeLayoutParameter::create();
            const int align = integer(data, "align", 0);
            // The same rule as for gravity: ten alignments, 0 to 9, in the order of the enum.
            if (align >= 0 && align <= 9)
                relative->setAlign(static_cast<RelativeLayoutParameter::RelativeAlign>(align));
            parameter = relative;
            break;
        }
        default: return;
    }
    parameter->setMargin(Margin(number(data, "marginLeft", 0), number(data, "marginTop", 0),
                                number(data, "marginRight", 0), number(data, "marginDown", 0)));
    widget->setLayoutParameter(parameter);
}

// Also serves as the first step for scroll and list views, so what is set here must hold for them
// too.
void readPanel(Layout* panel, const Json::Value& options, const std::string& folder) {
    const Picture background = picture(options, "backGroundImageData", folder);
    if (background.present) panel->setBackGroundImage(background.name, background.type);
    panel->setBackGroundImageScale9Enabled(flag(options, "backGroundScale9Enable", false));
    panel->setBackGroundImageCapInsets(capInsets(options));
    const int colorType = integer(options, "colorType", 0);
    if (colorType >= 0 && colorType <= 2) {
        panel->setBackGroundColorType(static_cast<Layout::BackGroundColorType>(colorType));
    }
    // The plain colour and both gradient ends are read whatever the colour type is, so code can
    // switch the type later and find them set.
    panel->setBackGroundColor(colour(options, "bgColorR", "bgColorG", "bgColorB", Color3B::WHITE));
    panel->setBackGroundColor(colour(options, "bgStartColorR", "bgStartColorG", "bgStartColorB", Color3B::WHITE),
                              colour(options, "bgEndColorR", "bgEndColorG", "bgEndColorB", Color3B::WHITE));
    panel->setBackGroundColorOpacity(byte(options, "bgColorOpacity", 255));
    // The panel's own setting is the fallback, so a derived kind that starts with another clipping
    // setting keeps it when the file is silent.
    panel->setClippingEnabled(flag(options, "clipAble", panel->isClippingEnabled()));
    const int layoutType = integer(options, "layoutType", 0);
    // A missing key reads as 0 and sets ABSOLUTE, while a number such as 7 sets nothing. The panel
    // gets its kind before its children, which are placed as they are added.
    if (layoutType >= 0 && layoutType <= 3) panel->setLayoutType(static_cast<Layout::Type>(layoutType));
}

void readScrollView(ScrollView* view, const Json::Value& options, const std::string& folder) {
    readPanel(view, options, folder);
    const int direction = integer(options, "direction", 1);
    if (direction >= 0 && direction <= 3) view->setDirection(static_cast<ScrollView::Direction>(direction));
    view->setBounceEnabled(flag(options, "bounceEnable", false));
    // The view's size was set by readSize(), which has to run first. It stands in for a missing
    // inner size: a 400 by 300 view with only "innerHeight" 900 gets an inner container of 400 by
    // 900.
    const Size& own = view->getContentSize();
    view->setInnerContainerSize(Size(nonNegative(number(options, "innerWidth", own.width)),
                                     nonNegative(number(options, "innerHeight", own.height))));
}

void readListView(ListView* list, const Json::Value& options, const std::string& folder) {
    // Direction, bounce and inner size are set before the list's own gravity and margin.
    readScrollView(list, options, folder);
    const int gravity = integer(options, "gravity", static_cast<int>(ListView::Gravity::CENTER_VERTICAL));
    if (gravity >= 0 && gravity <= 5) list->setGravity(static_cast<ListView::Gravity>(gravity));
    list->setItemsMargin(number(options, "itemMargin", 0));
}

void readButton(Button* button, const Json::Value& options, const std::string& folder) {
    const Picture normal = picture(options, "normalData", folder);
    const Picture pressed = picture(options, "pressedData", folder);
    const Picture disabled = picture(options, "disabledData", folder);
    const bool scale9 = flag(options, "scale9Enable", false);
    if (scale9) button->setScale9Enabled(true);
    if (normal.present) button->loadTextureNormal(normal.name, normal.type);
    if (pressed.present) button->loadTexturePressed(pressed.name, pressed.type);
    if (disabled.present) button->loadTextureDisabled(disabled.name, disabled.type);
    // The stretched size is applied after the pictures are loaded. Where "scale9Width" or
    // "scale9Height" is missing, the button's custom size at that moment fills in.
    if (scale9) {
        button->setCapInsets(capInsets(options));
        button->setContentSize(scale9Size(options, button->getCustomSize()));
    }
    // A missing title clears the text, whereas font, size and colour keep the button's own values.
    button->setTitleText(text(options, "text"));
    button->setTitleFontSize(number(options, "fontSize", button->getTitleFontSize()));
    button->setTitleFontName(text(options, "fontName", button->getTitleFontName()));
    button->setTitleColor(colour(options, "textColorR", "textColorG", "textColorB", button->getTitleColor()));
}

void readCheckBox(CheckBox* box, const Json::Value& options, const std::string& folder) {
    const Picture background = picture(options, "backGroundBoxData", folder);
    const Picture selected = picture(options, "backGroundBoxSelectedData", folder);
    const Picture cross = picture(options, "frontCrossData", folder);
    const Picture backgroundDisabled = picture(options, "backGroundBoxDisabledData", folder);
    const Picture crossDisabled = picture(options, "frontCrossDisabledData", folder);
    // Each of the five pictures is optional, and a missing one leaves that part of the box as it
    // was created.
    if (background.present) box->loadTextureBackGround(background.name, background.type);
    if (selected.present) box->loadTextureBackGroundSelected(selected.name, selected.type);
    if (cross.present) box->loadTextureFrontCross(cross.name, cross.type);
    if (backgroundDisabled.present)
        box->loadTextureBackGroundDisabled(backgroundDisabled.name, backgroundDisabled.type);
    if (crossDisabled.present) box->loadTextureFrontCrossDisabled(crossDisabled.name, crossDisabled.type);
    box->setSelected(flag(options, "selectedState", false));
}

void readImageView(ImageView* image, const Json::Value& options, const std::string& folder) {
    const Picture file = picture(options, "fileNameData", folder);
    if (file.present) image->loadTexture(file.name, file.type);
    // Stretching is turned on before the size is set, because setScale9Enabled() is what stops the
    // image from taking its picture's size. Done the other way round, the given size could be lost
    // to the picture's.
    if (flag(options, "scale9Enable", false)) {
        image->setScale9Enabled(true);
        image->setCapInsets(capInsets(options));
        image->setContentSize(scale9Size(options, image->getCustomSize()));
    }
}

void readText(Text* label, const Json::Value& options) {
    label->setFontName(text(options, "fontName", label->getFontName()));
    label->setFontSize(number(options, "fontSize", label->getFontSize()));
    const int h = integer(options, "hAlignment", 0);
    const int v = integer(options, "vAlignment", 0);
    if (h >= 0 && h <= 2) label->setTextHorizontalAlignment(static_cast<TextHAlignment>(h));
    if (v >= 0 && v <= 2) label->setTextVerticalAlignment(static_cast<TextVAlignment>(v));
    const Size area(nonNegative(number(options, "areaWidth", 0)), nonNegative(number(options, "areaHeight", 0)));
    // One positive side is enough: 200 by 0 is set, while 0 by 0 leaves the label's text area as
    // it was created.
    if (area.width > 0 || area.height > 0) label->setTextAreaSize(area);
    label->setString(text(options, "text"));
}

void readTextAtlas(TextAtlas* atlas, const Json::Value& options, const std::string& folder) {
    const Picture map = picture(options, "charMapFileData", folder);
    // All the properties go in with one call, even without a map picture, whose name is then
    // empty. Only the name of the map is passed on, not its resource type.
    atlas->setProperty(text(options, "stringValue"), map.name, integer(options, "itemWidth", 0),
                       integer(options, "itemHeight", 0), text(options, "startCharMap"));
}

void readTextBMFont(TextBMFont* label, const Json::Value& options, const std::string& folder) {
    const Picture font = picture(options, "fileNameData", folder);
    // Only the name is used, so the resource type matters just for whether the layout's folder is
    // put in front.
    if (font.present) label->setFntFile(font.name);
    label->setString(text(options, "text"));
}

void readLoadingBar(LoadingBar* bar, const Json::Value& options, const std::string& folder) {
    const Picture texture = picture(options, "textureData", folder);
    if (texture.present) bar->loadTexture(texture.name, texture.type);
    if (flag(options, "scale9Enable", false)) {
        bar->setScale9Enabled(true);
        bar->setCapInsets(capInsets(options));
    }
    // Only 1 selects RIGHT; a missing or unknown direction means LEFT.
    bar->setDirection(integer(options, "direction", 0) == 1 ? LoadingBar::Direction::RIGHT
                                                            : LoadingBar::Direction::LEFT);
    bar->setPercent(number(options, "percent", 100));
}

void readSlider(Slider* slider, const Json::Value& options, const std::string& folder) {
    const Picture bar = picture(options, "barFileNameData", folder);
    const Picture progress = picture(options, "progressBarData", folder);
    const Picture normal = picture(options, "ballNormalData", folder);
    const Picture pressed = picture(options, "ballPressedData", folder);
    const Picture disabled = picture(options, "ballDisabledData", folder);
    if (bar.present) slider->loadBarTexture(bar.name, bar.type);
    if (progress.present) slider->loadProgressBarTexture(progress.name, progress.type);
    // The three ball pictures go in together under the normal one's resource type, and a missing
    // one is passed as an empty name.
    slider->loadSlidBallTextures(normal.name, pressed.name, disabled.name, normal.type);
    slider->setPercent(integer(options, "percent", 0));
}

void readTextField(TextField* field, const Json::Value& options) {
    field->setFontName(text(options, "fontName", field->getFontName()));
    field->setFontSize(number(options, "fontSize", field->getFontSize()));
    field->setPlaceHolder(text(options, "placeHolder"));
    field->setMaxLength(integer(options, "maxLength", 0));
    field->setMaxLengthEnabled(flag(options, "maxLengthEnable", false));
    field->setPasswordEnabled(flag(options, "passwordEnable", false));
    field->setPasswordStyleText(text(options, "passwordStyleText", "*"));
    // The text goes in last, when the length limit and the password style are already set.
    field->setString(text(options, "text"));
}

// The names are those of the layout format and differ from the classes in places: "Panel" is a
// Layout and "Label" a Text. An unknown name still gives a widget, so its position, common
// properties and children survive.
Widget* createKind(const std::string& kind) {
    if (kind == "Panel") return Layout::create();
    if (kind == "ScrollView") return ScrollView::create();
    if (kind == "ListView") return ListView::create();
    if (kind == "PageView") return PageView::create();
    if (kind == "Button") return Button::create();
    if (kind == "CheckBox") return CheckBox::create();
    if (kind == "ImageView") return ImageView::create();
    if (kind == "Label") return Text::create();
    if (kind == "LabelAtlas") return TextAtlas::create();
    if (kind == "LabelBMFont") return TextBMFont::create();
    if (kind == "LoadingBar") return LoadingBar::create();
    if (kind == "Slider") return Slider::create();
    if (kind == "TextField") return TextField::create();
    if (kind != "Widget") logTag("LayoutReader", "unknown widget class %s, read as a plain widget", kind.c_str());
    return Widget::create();
}

// Most derived kinds first.
void readKind(Widget* widget, const Json::Value& options, const std::string& folder) {
    // A ListView is also a ScrollView, and a ScrollView is also a Layout. If Layout were tested
    // first, it would catch all three and their own properties would be skipped. A new kind
    // belongs above its bases. A plain Widget matches none of these and has nothing more to read.
    if (auto* list = dynamic_cast<ListView*>(widget)) return readListView(list, options, folder);
    if (auto* view = dynamic_cast<ScrollView*>(widget)) return readScrollView(view, options, folder);
    if (auto* panel = dynamic_cast<Layout*>(widget)) return readPanel(panel, options, folder);
    if (auto* button = dynamic_cast<Button*>(widget)) return readButton(button, options, folder);
    if (auto* box = dynamic_cast<CheckBox*>(widget)) return readCheckBox(box, options, folder);
    if (auto* image = dynamic_cast<ImageView*>(widget)) return readImageView(image, options, folder);
    if (auto* label = dynamic_cast<Text*>(widget)) return readText(label, options);
    if (auto* atlas = dynamic_cast<TextAtlas*>(widget)) return readTextAtlas(atlas, options, folder);
    if (auto* font = dynamic_cast<TextBMFont*>(widget)) return readTextBMFont(font, options, folder);
    if (auto* bar = dynamic_cast<LoadingBar*>(widget)) return readLoadingBar(bar, options, folder);
    if (auto* slider = dynamic_cast<Slider*>(widget)) return readSlider(slider, options, folder);
    if (auto* field = dynamic_cast<TextField*>(widget)) return readTextField(field, options);
}

// Properties every kind has. The size comes before the kind's own properties (a scroll
// view's inner size and a picture's adapting size depend on it), the rest after them.
void readSize(Widget* widget, const Json::Value& options) {
    // The adapt flag is settled before the size is given. Both fall back to what the widget's kind
    // chose at creation.
    widget->ignoreContentAdaptWithSize(flag(options, "ignoreSize", widget->isIgnoreContentAdaptWithSize()));
    const Size& size = widget->getCustomSize();
    widget->setContentSize(
        Size(nonNegative(number(options, "width", size.width)), nonNegative(number(options, "height", size.height))));
    // The percentage is set after the plain size, and only for size type 1; the plain size is
    // still given first.
    if (integer(options, "sizeType", 0) == 1) {
        widget->setSizePercent(Vec2(number(options, "sizePercentX", 0), number(options, "sizePercentY", 0)));
    }
}

// Name, tag, anchor, touch and colour fall back to the widget's own values, so a kind's defaults
// survive a short file. Position, scale, rotation, visibility, order and opacity fall back to
// fixed values and are set each time.
void readCommon(Widget* widget, const Json::Value& options) {
    widget->setName(text(options, "name", widget->getName()));
    widget->setTag(integer(options, "tag", widget->getTag()));
    widget->setPosition(number(options, "x", 0), number(options, "y", 0));
    const Vec2& anchor = widget->getAnchorPoint();
    widget->setAnchorPoint(Vec2(number(options, "anchorPointX", anchor.x), number(options, "anchorPointY", anchor.y)));
    widget->setScaleX(number(options, "scaleX", 1));
    widget->setScaleY(number(options, "scaleY", 1));
    widget->setRotation(number(options, "rotation", 0));
    widget->setVisible(flag(options, "visible", true));
    widget->setLocalZOrder(integer(options, "ZOrder", 0));
    widget->setTouchEnabled(flag(options, "touchAble", widget->isTouchEnabled()));
    widget->setColor(colour(options, "colorR", "colorG", "colorB", widget->getColor()));
    widget->setOpacity(byte(options, "opacity", 255));
    // The parameter is in place before the widget joins its parent, so a linear or relative parent
    // can use it as soon as the child is added. Such a parent may then replace the position read
    // above.
    readLayoutParameter(widget, options);
}

// In a page view a panel becomes a page; a child of another kind is added like any other. The
// order value was read by readCommon() and is passed on here, so the child must be complete by
// now.
void addBuiltChild(Widget* parent, Widget* child) {
    if (PageView* pages = dynamic_cast<PageView*>(parent)) {
        if (Layout* page = dynamic_cast<Layout*>(child)) {
            pages->addPage(page);
            return;
        }
    }
    parent->addChild(child, child->getLocalZOrder());
}

// A screen, its cells and the pop-ups over it: enough to build each again without a
// parse, few enough that a reader no screen releases holds little.
constexpr size_t kKeptLayouts = 8;

// On failure the document may be partly filled, so callers must drop it when this gives false. The
// parser's message or the exception's text ends up in the log either way.
bool parseLayout(const std::string& content, Json::Value& document) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(content.data(), content.data() + content.size(), &document, &errors);
    } catch (const std::exception& failure) {
        errors = failure.what();  // nesting deeper than the reader allows
    }
    if (!parsed) logTag("LayoutReader", "not JSON: %s", errors.c_str());
    return parsed;
}

// The slash stays on, since picture() joins names without adding one: "ui/shop/main.json" gives
// "ui/shop/", and a name without a slash gives an empty folder.
std::string folderOf(const std::string& fileName) {
    const std::string::size_type slash = fileName.find_last_of('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

}  // namespace

// Made on first use. After destroyInstance() the next call makes a new reader with nothing kept.
LayoutReader* LayoutReader::getInstance() {
    if (sharedReader == nullptr) sharedReader = new LayoutReader();
    return sharedReader;
}

void LayoutReader::destroyInstance() {
    delete sharedReader;
    // Cleared so that getInstance() does not hand out the deleted reader.
    sharedReader = nullptr;
}

// The file is read on each call, even for a kept layout, because the text decides whether the kept
// document still fits; what a second call saves is the parse. An empty file counts as unreadable.
// Gives null when no root widget can be built.
Widget* LayoutReader::widgetFromJsonFile(const std::string& fileName) {
    std::string content = FileUtils::getInstance()->getStringFromFile(fileName);
    if (content.empty()) {
        logTag("LayoutReader", "cannot read layout %s", fileName.c_str());
        return nullptr;
    }
    // The text is moved away here and must not be used below. Holding the shared pointer keeps the
    // document alive through the build, even if its entry leaves the list meanwhile.
    const std::shared_ptr<const Json::Value> document = documentOf(fileName, std::move(content));
    Widget* root = document ? fromDocument(*document, folderOf(fileName)) : nullptr;
    if (root == nullptr) logTag("LayoutReader", "layout %s is not usable", fileName.c_str());
    return root;
}

// Nothing is kept for text given directly, so each call parses again. The folder is put in front
// of local picture names as it is and needs its closing slash.
Widget* LayoutReader::widgetFromJsonText(const std::string& content, const std::string& folder) {
    Json::Value document;
    return parseLayout(content, document) ? fromDocument(document, folder) : nullptr;
}

// A name that is not kept is ignored. A build still using the document holds its own reference.
void LayoutReader::releaseLayout(const std::string& fileName) {
    const auto kept = keptOf(fileName);
    if (kept != kept_.end()) kept_.erase(kept);
}

bool LayoutReader::isKept(const std::string& fileName) const { return keptOf(fileName) != kept_.end(); }

std::vector<LayoutReader::KeptLayout>::const_iterator LayoutReader::keptOf(const std::string& fileName) const {
    return std::find_if(kept_.begin(), kept_.end(), [&](const KeptLayout& kept) { return kept.name == fileName; });
}

std::shared_ptr<const Json::Value> LayoutReader::documentOf(const std::string& fileName, std::string text) {
    // Comparing the bytes, not a file time, is what makes a rewrite within the clock's
    // grain, or another file found after the search paths changed, parse afresh.
    const auto same = std::find_if(kept_.begin(), kept_.end(),
                                   [&](const KeptLayout& kept) { return kept.name == fileName; });
    // Name and text must both match, so the same text under two names is kept twice.
    if (same != kept_.end() && same->text == text) {
        // Moves the entry found to the front and keeps the order of the others: with A, B, C kept,
        // a request for C gives C, A, B. The last entry is therefore the one unused for longest.
        std::rotate(kept_.begin(), same, same + 1);
        return kept_.front().document;
    }
    // The outdated entry goes before the parse. Each name then appears at most once, and a file
    // that no longer parses leaves no old document behind.
    if (same != kept_.end()) kept_.erase(same);
    auto document = std::make_shared<Json::Value>();
    if (!parseLayout(text, *document)) return nullptr;
    // Room is made only after a successful parse, so a broken file does not push out a good
    // layout. Entries are added one at a time, so testing for equality is enough.
    if (kept_.size() == kKeptLayouts) kept_.pop_back();
    // The text is moved only now, after the parser has read it.
    kept_.insert(kept_.begin(), KeptLayout{fileName, std::move(text), document});
    return document;
}

Widget* LayoutReader::fromDocument(const Json::Value& document, const std::string& folder) {
    const Json::Value& tree = jsonfile::member(document, "widgetTree");
    // Covers a missing tree as well as a document that is valid JSON but not of this shape.
    if (!tree.isObject()) {
        logTag("LayoutReader", "no \"widgetTree\" object");
        return nullptr;
    }
    return build(tree, folder);
}

// Gives null only for a node without a class name, and the children under that node are lost with
// it. The recursion goes as deep as the children nest, which the parser's own depth limit bounds.
Widget* LayoutReader::build(const Json::Value& node, const std::string& folder) {
    const Json::Value& kind = jsonfile::member(node, "classname");
    if (!kind.isString()) {
        logTag("LayoutReader", "a widget without a \"classname\" is left out");
        return nullptr;
    }
    // Options that are not an object count as none: each typed read gives its fallback.
    const Json::Value& options = jsonfile::member(node, "options");
    Widget* widget = createKind(kind.asString());
    // The three reads depend on this order: the kind's reader uses the size set here, and
    // readCommon() sets the name that the message below needs.
    readSize(widget, options);
    readKind(widget, options, folder);
    readCommon(widget, options);
    const Json::Value& children = jsonfile::member(node, "children");
    // A missing list is normal for a leaf and is not logged; a value of another type is logged,
    // and the widget stays without children.
    if (children.isNull()) return widget;
    if (!children.isArray()) {
        logTag("LayoutReader", "\"children\" of %s is not a list", widget->getName().c_str());
        return widget;
    }
    for (const Json::Value& childNode : children) {
        // A child is built with its whole subtree before it is attached. Children join in file
        // order, which is the order a linear parent places them in; one that cannot be built is
        // skipped and the rest go on.
        if (Widget* child = build(childNode, folder)) addBuiltChild(widget, child);
    }
    return widget;
}

}  // namespace ui
}  // namespace engine
