// The star map, the attribute list, the ball descriptions and the effects that follow an
// astrology or a break-out.
#include "MainModule/MainModel.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using engine::Color3B;

// The three looks of a star image in setStarType: already lit, the one being worked on, and still
// to come.
constexpr const char* kLit = "Image/Icon/global/img_StarSu1.png";
constexpr const char* kCurrent = "Image/Icon/global/img_StarSu2.png";
constexpr const char* kUnlit = "Image/Icon/global/img_StarSu3.png";
constexpr const char* kBreakOutText = "Image/Icon/ActTip/img_tupochenggong.png";
// Inner height given to the attribute list whatever its rows need; the scroll bar's length is
// worked out from the same number.
constexpr float kListHeight = 450.0f;
const Color3B kDescStroke(16, 19, 119);
const Color3B kPointStroke(127, 16, 16);

int sex() { return MainModel::getInstance()->getMainParam()->sex; }

void stroke(engine::ui::Text* label, const Color3B& colour = kDescStroke) {
    if (label != nullptr) setTextAddStroke(label, colour, 2);
}

// Where the next label in a row starts: a label at x 100 that is 60 wide gives 170. The width
// follows the text, so the string has to be set before this is read.
float rightEdge(const engine::ui::Text* label) {
    return label->getPosition().x + label->getContentSize().width + 10;
}

// An effect armature from its file, removing itself when its movement completes.
engine::Armature* effect(const std::string& file, const std::string& name) {
    // The file has to be registered before create, which finds the armature by name among the
    // registered data.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* armature = engine::Armature::create(name);
    if (armature == nullptr) {
        engine::log("StarsSuLayer: no armature %s in %s", name.c_str(), file.c_str());
        return nullptr;
    }
    armature->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* self, engine::MovementEventType type, const std::string&) {
            // Removal hangs on COMPLETE alone, so a movement that never completes would stay until
            // its parent goes.
            if (type == engine::MovementEventType::COMPLETE) self->removeFromParent();
        });
    return armature;
}

}  // namespace

// Shows the panel named by the current star's resType and paints its seven images by the star's
// position. With `initial` the images also fade in from transparent, which is for the first
// drawing and not for a redraw after an operation.
void StarsSuLayer::setStarType(bool initial) {
    const RowData* star = currentStar();
    if (star == nullptr) return;
    // Hidden before the type is checked, so a star with an unknown type shows no panel rather than
    // the previous one.
    for (engine::ui::Layout* panel : mUi.starPanels) {
        if (panel != nullptr) panel->setVisible(false);
    }
    const int type = star->getIntData("resType");
    if (type < 1 || type > 3) {
        engine::log("StarsSuLayer: star panel %d of star %d is none of the three", type,
                    StarsSuModel::getInstance()->getStarssSuInfo()->starId);
        return;
    }
    // resType counts from 1, the panel arrays from 0.
    const size_t panel = static_cast<size_t>(type - 1);
    if (mUi.starPanels[panel] != nullptr) mUi.starPanels[panel]->setVisible(true);
    const int position = star->getIntData("position");
    const int k = position % 7;
    for (size_t slot = 0; slot < 7; ++slot) {
        engine::ui::ImageView* image = mUi.starImages[panel][slot];
        if (image == nullptr) continue;
        if (initial) {
            image->setOpacity(0);
            image->runAction(engine::FadeIn::create(0.5f));
        }
        const int n = static_cast<int>(slot) + 1;
        const char* picture = kUnlit;
        // Position 3 lights images 1 and 2, makes 3 the current one and leaves 4 to 7 unlit.
        // Position 7 gives k = 0, so 1 to 6 are lit and 7 is current. Position 0, the break-out
        // stage, lights all seven.
        if (position == 0 || (k == 0 && n < 7) || (k != 0 && n < k)) {
            picture = kLit;
        } else if ((k == 0 && n == 7) || n == k) {
            picture = kCurrent;
        }
        image->loadTexture(picture);
    }
}

// Reads the row before the current star, because the current star is still being filled and its
// values are not earned yet. Without such a row, or for an index outside the attributes, the text
// is "0".
std::string StarsSuLayer::getAttributeData(int index) {
    const RowData* lit = StarsSuModel::getInstance()->getTrack().star(
        saturatedInt(static_cast<long long>(StarsSuModel::getInstance()->getStarssSuInfo()->starId) - 1));
    if (lit == nullptr || index < 0 || index >= kStarAttributeCount) return "0";
    const float value = lit->getFloatData(StarAttribute[index]);
    // The first character of valueText is dropped because addAttributeItem puts its own "+" in
    // front.
    if (value >= 1.0f) return starattr::valueText(value).substr(1);
    // Values below 1 are fractions shown in percent, so 0.25 becomes 25 before the sign is added.
    return StringFormat::floatToStr(value * 100.0f) + "%";
}

void StarsSuLayer::addAttributeItem() {
    if (mUi.listAttributes == nullptr) return;
    // The list is rebuilt from nothing on each redraw; without this the rows would pile up.
    mUi.listAttributes->removeAllItems();
    for (int i = 0; i < kStarAttributeCount; ++i) {
        engine::ui::Widget* row = ScreenFrame::load("StarsSuLayer", kAttributeRowFile);
        // Without the row layout no row can be built, so the list stays empty and the scroll bar
        // keeps its state.
        if (row == nullptr) return;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* value = nullptr;
        bindWidgets(row, {{"Img_gongji_0", &icon}, {"Lab_gongji", &name, useUiFont}, {"Lab_shuzhi1", &value, useUiFont}});
        if (icon != nullptr) icon->loadTexture(starattr::icon(i, sex()));
        if (name != nullptr) name->setString(getStarAttributeName(i));
        if (value != nullptr) value->setString("+" + getAttributeData(i));
        mUi.listAttributes->pushBackCustomItem(row);
    }
    // Only the height is forced; the width is kept, cut to a whole number. This is done once the
    // rows are in the list.
    mUi.listAttributes->setInnerContainerSize(
        engine::Size(static_cast<float>(static_cast<int>(mUi.listAttributes->getInnerContainerSize().width)),
                     kListHeight));
    if (mUi.scrollBar != nullptr) {
        // The visible share of the inner height: a list 300 high gives 300 / 450, about 0.67. The
        // bar then goes back to the top, since the list was just refilled.
        mUi.scrollBar->setScrollBarLengthPercent(mUi.listAttributes->getContentSize().height / kListHeight);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
    }
}

// Names the first attribute the current star will raise and by how much, found by comparing its
// row with the row before it. When no attribute rises, both texts are emptied so that the previous
// star's gain does not linger.
void StarsSuLayer::setAstrologyPalyerDesc() {
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const StarTrack& track = StarsSuModel::getInstance()->getTrack();
    const RowData* star = track.star(info.starId);
    const RowData* before = track.star(saturatedInt(static_cast<long long>(info.starId) - 1));
    const int index = starattr::firstGain(star, before);
    if (mUi.astrologyDesc == nullptr || mUi.astrologyDescCount == nullptr) return;
    mUi.astrologyDesc->setString(index >= 0 ? getStarAttributeName(index) : "");
    mUi.astrologyDescCount->setString(index >= 0 ? starattr::valueText(starattr::gain(star, before, index)) : "");
    // Done after setString, as the count starts where the new name ends; the height from the
    // layout is kept.
    mUi.astrologyDescCount->setPosition(rightEdge(mUi.astrologyDesc), mUi.astrologyDescCount->getPosition().y);
    stroke(mUi.astrologyDesc);
    stroke(mUi.astrologyDescCount);
}

// Like setAstrologyPalyerDesc, but for the break-out stage, which can show two gains: name, value,
// name, value in one line.
void StarsSuLayer::setBreakOutPalyerDesc() {
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const StarTrack& track = StarsSuModel::getInstance()->getTrack();
    const RowData* star = track.star(info.starId);
    const RowData* before = track.star(saturatedInt(static_cast<long long>(info.starId) - 1));
    const int first = starattr::firstGain(star, before);
    // The search resumes one past the first hit, so the same attribute is not named twice. If
    // there was no first gain there is no second either.
    const int second = first >= 0 ? starattr::firstGain(star, before, first + 1) : -1;
    const auto name = [this](int index) { return index >= 0 ? getStarAttributeName(index) : std::string(); };
    const auto value = [&](int index) {
        return index >= 0 ? starattr::valueText(starattr::gain(star, before, index)) : std::string();
    };
    // Listed from left to right, since each label is placed from the right end of the one before
    // it.
    engine::ui::Text* const chain[] = {mUi.breakOutDesc1, mUi.breakOutDesc1Count, mUi.breakOutDesc2,
                                       mUi.breakOutDesc2Count};
    const std::string texts[] = {name(first), value(first), name(second), value(second)};
    for (size_t i = 0; i < 4; ++i) {
        // The labels after a missing one have nothing to be placed from, so the chain stops here.
        if (chain[i] == nullptr) return;
        chain[i]->setString(texts[i]);
        if (i > 0 && chain[i - 1] != nullptr)
            chain[i]->setPosition(rightEdge(chain[i - 1]), chain[i]->getPosition().y);
        stroke(chain[i]);
    }
}

// Floats the number of points the last operation earned over "baoji". The reply's figures are the
// star and points before and after, so when stars were crossed the points have to be added up from
// the requirements of the stars in between.
void StarsSuLayer::animationAstrology() {
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const StarTrack& track = StarsSuModel::getInstance()->getTrack();
    // A star without a row is logged and counts 0, so the label may show too few points but the
    // effect still plays.
    const auto need = [&track](long long id) -> long long {
        const RowData* row = track.star(saturatedInt(id));
        if (row == nullptr) logMissingRow("StarsSuLayer", DATA_STAR, id, "the points crossed count 0");
        return row != nullptr ? row->getIntData("needStar") : 0;
    };
    const long long crossed = static_cast<long long>(info.starId) - info.lastStarId;
    long long points = 0;
    if (crossed == 0) {
        points = static_cast<long long>(info.curPoint) - info.lastPoint;
    } else if (crossed == 1) {
        // One star crossed: from 80 points on a star needing 100 to 5 points on the next gives 100
        // + 5 - 80 = 25.
        points = need(static_cast<long long>(info.starId) - 1) + info.curPoint - info.lastPoint;
    } else {
        // Several stars crossed: what was missing on the old star plus what is on the new one.
        // From star 10 with 30 of 100 to star 12 with 5 this is 75; if star 11 needs 120, the loop
        // below brings it to 195.
        points = need(static_cast<long long>(info.starId) - crossed) - info.lastPoint + info.curPoint;
        // No reply crosses more stars than the track holds.
        const long long between = std::min<long long>(crossed - 1, track.length());
        // Counts the stars passed completely, from starId - 1 downwards. The star left behind is
        // already in the sum above.
        for (long long i = 0; i < between; ++i) points += need(static_cast<long long>(info.starId) - 1 - i);
    }
    if (mUi.baoji == nullptr) return;
    engine::ui::Text* label = engine::ui::Text::create();
    useUiFont(label);
    label->setFontSize(40);
    setTextOutlined(label, "+" + std::to_string(saturatedInt(points)), kPointStroke, 2);
    label->setPosition(engine::Vec2(40, 0));
    // A multiplier above 1 doubles the label's size and lets it swell to 3 instead of 1.5.
    const bool critical = info.criPrb > 1;
    const float base = critical ? 2.0f : 1.0f;
    label->setScale(base);
    mUi.baoji->addChild(label);
    // Rises, swells, shrinks back, holds and fades within 1.2 s. RemoveSelf has to be last, as it
    // takes the label and its running action away.
    label->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 100)), 1.0f),
        engine::ScaleTo::create(0.1f, critical ? 3.0f : 1.5f), engine::ScaleTo::create(0.1f, base),
        engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f), engine::RemoveSelf::create(), nullptr));
}

// Plays the break-out banner over "Pnl_star", with the success picture put into the armature's
// text bones.
void StarsSuLayer::animationBreakOut() {
    engine::ui::Widget* panel = nullptr;
    bindChildWidgets(mUi.root, {{"Pnl_star", &panel}});
    engine::Armature* banner = effect("Image/Anitupo1/Anitupo1.ExportJson", "Anitupo1");
    if (banner == nullptr || panel == nullptr) return;
    banner->setScale(0.8f);
    banner->getAnimation()->play("Anidown");
    engine::Bone* second = banner->getBone("TIHUAN_TEXT2");
    engine::Bone* first = banner->getBone("TIHUAN_TEXT");
    // Both bones are changed or neither, so the banner cannot show the new picture in one and the
    // old content in the other. The picture goes in as display 0, which is then selected to make
    // it visible.
    if (first != nullptr && second != nullptr) {
        for (engine::Bone* bone : {second, first}) {
            bone->addDisplay(engine::Sprite::create(kBreakOutText), 0);
            bone->changeDisplayWithIndex(0);
        }
    }
    banner->setPosition(panel->getContentSize().width / 2 + 100, 0);
    panel->addChild(banner);
}

// Plays a light effect on the progress panel; updateSelf starts it together with the banner after
// a break-out.
void StarsSuLayer::animationChongpoOut() {
    engine::ui::Widget* panel = nullptr;
    bindChildWidgets(mUi.root, {{"Pnl_jindu", &panel}});
    engine::Armature* light = effect("Image/Anidianliang/Anidianliang.ExportJson", "Anidianliang");
    if (light == nullptr || panel == nullptr) return;
    // The -1 keeps the armature's own timing and the 0 turns looping off, so the movement
    // completes and effect() removes it.
    light->getAnimation()->play("Animation1", -1, 0);
    light->setPosition(panel->getContentSize().width / 2 - 46, 18);
    panel->addChild(light, 2);
}

// Plays a burst on the current star's image. The star is read when this runs, so a call delayed
// inside runProgress's sequence uses the model's star at that moment.
void StarsSuLayer::animationChontOut() {
    const RowData* star = currentStar();
    if (star == nullptr) return;
    const int position = star->getIntData("position");
    const int panel = star->getIntData("resType") - 1;
    // Position 0, the break-out stage, has no image of its own. The test also keeps both indexes
    // inside the 3 by 7 array of images.
    if (position < 1 || position > 7 || panel < 0 || panel > 2) return;
    engine::ui::ImageView* image = mUi.starImages[static_cast<size_t>(panel)][static_cast<size_t>(position - 1)];
    engine::Armature* burst = effect("Image/Anichongpo/Anichongpo.ExportJson", "Anichongpo");
    if (burst == nullptr || image == nullptr) return;
    burst->getAnimation()->play("Animation1", -1, 0);
    burst->setPosition(image->getContentSize().width / 2, image->getContentSize().height / 2);
    image->addChild(burst);
}

// One floating gain: its icon, name and value over "Panel_cankao"; `afterSteps` runs after
// the name's two 0.2 s steps (the second label), before it rises and fades.
void StarsSuLayer::showGainLabel(int index, float gain, float y, engine::FiniteTimeAction* afterSteps) {
    engine::ui::Widget* reference = nullptr;
    bindWidgets(mUi.root, {{"Panel_cankao", &reference}});
    engine::ui::Widget* widget = ScreenFrame::load("StarsSuLayer", kAttributeChangeFile);
    // When the label cannot be built, afterSteps is not run either, so a second gain chained to it
    // does not appear.
    if (widget == nullptr || reference == nullptr) {
        engine::log("StarsSuLayer: no gain label from %s", kAttributeChangeFile);
        return;
    }
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* value = nullptr;
    bindWidgets(widget, {{"Img_gongji_0", &icon}, {"Lab_gongji", &name, useUiFont}, {"Lab_shuzhi1", &value, useUiFont}});
    if (icon != nullptr) icon->loadTexture(starattr::icon(index, sex()));
    if (value != nullptr) {
        value->setString(starattr::valueText(gain));
        stroke(value);
    }
    widget->setPosition(engine::Vec2(-100, y));
    reference->addChild(widget);
    // The steps below run on the name label and the last one removes the widget. Without a name
    // nothing would take the widget away again, so it goes at once.
    if (name == nullptr) {
        widget->removeFromParent();
        return;
    }
    name->setString(getStarAttributeName(index));
    stroke(name);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::EaseSineOut::create(engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.5f),
                                                          engine::MoveBy::create(0.2f, engine::Vec2(0, 21)), nullptr)),
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.0f),
                                                         engine::MoveBy::create(0.2f, engine::Vec2(0, 5)), nullptr)),
    };
    // Put third in the sequence, so it fires 0.4 s in, while this label is still about to rise.
    if (afterSteps != nullptr) steps.push_back(afterSteps);
    steps.push_back(engine::MoveBy::create(0.8f, engine::Vec2(0, 102)));
    steps.push_back(engine::Spawn::create(engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, engine::Vec2(0, 22)),
                                          nullptr));
    // Removes the whole widget with its icon and value, not just the name that the action runs on.
    steps.push_back(engine::CallFunc::create([widget] { widget->removeFromParent(); }));
    name->runAction(engine::Sequence::create(steps));
}

// Shows what the star just lit has given. The model has already moved on to the next star, so the
// gain lies one step back: with starId 6 it is row 5 compared with row 4. If nothing rose, no
// label appears.
void StarsSuLayer::setAtrChangeAnimat() {
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const StarTrack& track = StarsSuModel::getInstance()->getTrack();
    const RowData* lit = track.star(saturatedInt(static_cast<long long>(info.starId) - 1));
    const RowData* before = track.star(saturatedInt(static_cast<long long>(info.starId) - 2));
    const int first = starattr::firstGain(lit, before);
    if (first < 0) return;
    const int second = starattr::firstGain(lit, before, first + 1);
    engine::FiniteTimeAction* next = nullptr;
    if (second >= 0) {
        const float gain = starattr::gain(lit, before, second);
        // The second label is started from inside the first one's sequence, so the two do not pop
        // up together. Index and gain are captured by value because this function has long
        // returned when the lambda runs.
        next = engine::CallFunc::create([this, second, gain] { showGainLabel(second, gain, -60, nullptr); });
    }
    showGainLabel(first, starattr::gain(lit, before, first), -70, next);
}
