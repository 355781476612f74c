/*
 * Runs the star-lighting screen: it binds the layout's widgets, draws the current star from
 * StarsSuModel and sends the player's requests through its controller. On the first frame after
 * entry it draws the star info already held or asks for it. Later notices reach updateSelf, which
 * redraws through upDateGetStarInfo and picks the effects by mLastOperation, the request sent
 * last. A star at position 0 is drawn in break-out mode, one at another position in astrology mode
 * with a moving progress bar.
 */
#include "StarsSuModule/Screens/StarsSuLayer.h"

#include "CommonBuy/CommonBuyTypes.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "StarsSuModule/StarsSuModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Color3B;

constexpr int kHeadInfoType = 6;
constexpr int kGuideAttributes = 10046;
constexpr int kTextTopRank = 10235;
constexpr int kTextNextRank = 20165;
constexpr int kTextFree = 20166;
constexpr int kTextOneKeyBefore = 20167;
constexpr int kTextOneKeyAfter = 20168;
constexpr int kTextTooFewStars = 20169;
// From this grade on there is no next rank to announce, and the tip shows the top-rank text
// instead.
constexpr int kTopGrade = 6;
// Time the bar takes from 0 to 100 percent; runProgress gives a partial fill the matching share.
constexpr float kWholeStarSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
const Color3B kRankStroke(63, 34, 106);
const Color3B kPointStroke(127, 16, 16);
const Color3B kBlack(0, 0, 0);
// Text colours of the star count in break-out mode: kEnough when the player can pay the
// requirement, kShort when not.
const Color3B kEnough(255, 255, 255);
const Color3B kShort(255, 23, 23);
constexpr const char* kMarkLit = "Image/Icon/global/img_star.png";
constexpr const char* kMarkUnlit = "Image/Icon/global/img_star2.png";
constexpr const char* kProgressSprite = "Image/Icon/global/img_tiao_zhanxing_1.png";
constexpr const char* kBackgroundArmatureFile = "Image/Anixingbeijing/Anixingbeijing.ExportJson";

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// A null widget is accepted and ignored, so the mode drawing can pass its whole list without
// testing each entry.
template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

void setText(engine::ui::Text* label, const std::string& value) {
    if (label != nullptr) label->setString(value);
}

void stroke(engine::ui::Text* label, const Color3B& colour, float width) {
    if (label != nullptr) setTextAddStroke(label, colour, width);
}

int coin() { return MainModel::getInstance()->getMainParam()->coin; }
int starCount() { return MainModel::getInstance()->getMainParam()->starNum; }

}  // namespace

StarsSuLayer::StarsSuLayer() : mController(std::make_unique<StarsSuController>()), mObservation(this) {}

StarsSuLayer::~StarsSuLayer() = default;

StarsSuLayer* StarsSuLayer::create(bool pushed) { return engine::createInitialised(new StarsSuLayer(), pushed); }

bool StarsSuLayer::init(bool pushed) {
    mPushed = pushed;
    if (!Layer::init()) return false;
    // The names sit at consecutive text ids: attribute 3 is kFirstNameText + 3. The attribute
    // order and the order of these texts therefore have to stay the same.
    for (int i = 0; i < kStarAttributeCount; ++i)
        mAttributeNames[static_cast<size_t>(i)] = text(starattr::kFirstNameText + i);
    initUi();
    return true;
}

std::string StarsSuLayer::getStarAttributeName(int index) const {
    // Covers the -1 that firstGain gives when no attribute rises, for which the name is empty.
    if (index < 0 || index >= kStarAttributeCount) return "";
    return mAttributeNames[static_cast<size_t>(index)];
}

void StarsSuLayer::initUi() {
    mUi.root = ScreenFrame("StarsSuLayer", kLayoutFile)
                   .background(MainModel::getInstance()->getMainParam()->sex == 0 ? "Image/Bg/img_bg1.jpg"
                                                                                  : "Image/Bg/img_bg2.jpg")
                   .headBar(kHeadInfoType,
                            [this] {
                                // A pushed scene is popped so that its caller shows again;
                                // otherwise there is nothing to go back to and the main city
                                // replaces this scene.
                                if (mPushed) {
                                    engine::Director::getInstance()->popScene();
                                } else {
                                    routes::mainCity.replace();
                                }
                            })
                   .addTo(this);
    // init still answers true without a layout, so the other methods have to cope with widgets
    // that were never bound.
    if (mUi.root == nullptr) return;

    engine::ui::Layout* reference = nullptr;
    engine::ui::Layout* attributes = nullptr;
    bindWidgets(mUi.root, {{"Panel_cankao", &reference}, {"Pnl_shuxing", &attributes}});
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kBackgroundArmatureFile);
    if (engine::Armature* background = engine::Armature::create("Anixingbeijing"); background && reference) {
        background->getAnimation()->play("Animation1");
        background->setPosition(reference->getContentSize().width / 2, reference->getContentSize().height / 2);
        reference->addChild(background);
    }
    if (attributes != nullptr) {
        // The layout's own position is the end point. The panel is moved right by its width and
        // slides back, so at home x 500 and width 200 it starts at 700.
        const engine::Vec2 home = attributes->getPosition();
        attributes->setPosition(home + engine::Vec2(attributes->getContentSize().width, 0));
        // The guide starts from the sequence's last step, when the panel has reached the place it
        // keeps.
        attributes->runAction(engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, home)),
            engine::CallFunc::create([] { GuideManager::getInstance()->startGuide(kGuideAttributes); }), nullptr));
    }

    // Makes a touch handler per button. The flag is captured by value, since the handler outlives
    // this call, and tells sendButtonMsg which action is meant.
    const auto button = [this](ASTROLOGY_TYPE_BUTTON flag) {
        return [this, flag](engine::Ref* sender, TouchType type) { sendButtonMsg(sender, type, flag); };
    };
    bindWidgets(mUi.root, {{"Button_zhanxing", &mUi.btnAstrology, nullptr, button(BUTTON_ASTROLOGY)},
                           {"Button_Onekey", &mUi.btnOneKey, nullptr, button(BUTTON_ONE_KEY)},
                           {"Button_chongpo", &mUi.btnBreakOut, nullptr, button(BUTTON_BREAK_OUT)}});
    // Has to run before the steps below: breakOutBall, progressFrame, tips and the four stroked
    // labels are bound in it.
    initLabels();
    initStarPanels();
    show(mUi.tips, false);
    if (mUi.breakOutBall != nullptr) {
        engine::ui::Text* chongpo = nullptr;
        bindWidgets(mUi.breakOutBall, {{"Lab_chongpo", &chongpo, useUiFont}});
        stroke(chongpo, kPointStroke, 2);
    }
    initProgressBar();
    for (engine::ui::Text* label : {mUi.lab1, mUi.lab2, mUi.lab1Astrology, mUi.lab2Astrology}) stroke(label, kBlack, 2);
}

void StarsSuLayer::initLabels() {
    bindWidgets(mUi.root, {
                              {"Lab_rank", &mUi.labRank, useUiFont},
                              {"ListView_64", &mUi.listAttributes},
                              {"Astrology_coin_count", &mUi.labCoinCount, useUiFont},
                              {"Astrology_coin", &mUi.imgCoin},
                              {"star_count", &mUi.labStarCount, useUiFont},
                              {"Img_star", &mUi.imgStar},
                              {"freeCount", &mUi.labFreeCount, useUiFont},
                              {"Lab_Tips", &mUi.labTips, useUiFont},
                              {"tips", &mUi.tips},
                              {"_Astrology_ball", &mUi.astrologyBall},
                              {"_breakOut_ball", &mUi.breakOutBall},
                              {"ProgressBar_11", &mUi.progressFrame},
                              {"Astrology_percent", &mUi.labPercent, useUiFont},
                              {"Astrology_ball_desc", &mUi.astrologyDesc, useUiFont},
                              {"Astrology_ball_desc_count", &mUi.astrologyDescCount, useUiFont},
                              {"breakOut_ball_desc1", &mUi.breakOutDesc1, useUiFont},
                              {"breakOut_ball_desc_1count", &mUi.breakOutDesc1Count, useUiFont},
                              {"breakOut_ball_desc_2", &mUi.breakOutDesc2, useUiFont},
                              {"breakOut_ball_desc_2count", &mUi.breakOutDesc2Count, useUiFont},
                              {"baoji", &mUi.baoji},
                              {"Lab_1", &mUi.lab1, useUiFont},
                              {"Lab_2", &mUi.lab2, useUiFont},
                              {"Lab_1_0", &mUi.lab1Astrology, useUiFont},
                              {"Lab_2_0", &mUi.lab2Astrology, useUiFont},
                          });
    engine::ui::ImageView* rankGroup = nullptr;
    bindWidgets(mUi.root, {{"Img_di2", &rankGroup}});
    if (rankGroup != nullptr) {
        // Mark i is the widget "Img_Rank" with i + 1, searched inside "Img_di2".
        for (size_t i = 0; i < mUi.rankMarks.size(); ++i) {
            const std::string name = "Img_Rank" + std::to_string(i + 1);
            bindWidgets(rankGroup, {{name.c_str(), &mUi.rankMarks[i]}});
        }
    }
    if (mUi.listAttributes != nullptr) {
        mUi.scrollBar = CustomScrollBar::create();
        mUi.scrollBar->initScrollBar(mUi.listAttributes->getContentSize().height);
        mUi.scrollBar->setPosition(mUi.listAttributes->getPosition() - engine::Vec2(12, 0));
        if (rankGroup != nullptr) rankGroup->addChild(mUi.scrollBar);
        // A full-length bar at the top until addAttributeItem has rows and sets the real share.
        mUi.scrollBar->setScrollBarLengthPercent(1.0f);
        mUi.scrollBar->setScrollBarPercentY(0.0f);
        mUi.listAttributes->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
    }
}

void StarsSuLayer::initStarPanels() {
    // Panel k is "Pnl_type" with k + 1, so resType 1 is index 0, which is the mapping setStarType
    // uses.
    for (size_t k = 0; k < mUi.starPanels.size(); ++k) {
        const std::string name = "Pnl_type" + std::to_string(k + 1);
        bindWidgets(mUi.root, {{name.c_str(), &mUi.starPanels[k]}});
        if (mUi.starPanels[k] == nullptr) continue;
        mUi.starPanels[k]->setVisible(false);
        for (size_t slot = 0; slot < mUi.starImages[k].size(); ++slot) {
            // The same seven names are used in each panel, so an image is looked up inside its
            // panel and not from the root.
            const std::string image = "Img_star" + std::to_string(slot + 1);
            // The handler gets the position counted from 1, as the star table does.
            const int position = static_cast<int>(slot) + 1;
            bindWidgets(mUi.starPanels[k],
                        {{image.c_str(), &mUi.starImages[k][slot], nullptr,
                          [this, position](engine::Ref* sender, TouchType type) { lookStarInfo(sender, type, position); }}});
            // An image view takes no touches by default, and without this lookStarInfo would not
            // be called.
            if (mUi.starImages[k][slot] != nullptr) mUi.starImages[k][slot]->setTouchEnabled(true);
        }
    }
}

void StarsSuLayer::initProgressBar() {
    mUi.progress = engine::ProgressTimer::create(engine::Sprite::create(kProgressSprite));
    mUi.progress->setType(engine::ProgressTimer::Type::BAR);
    mUi.progress->setPercentage(0);
    // The midpoint on the left edge together with a change rate in x only makes the bar grow from
    // left to right at full height.
    mUi.progress->setMidpoint(engine::Vec2(0, 0.5f));
    mUi.progress->setBarChangeRate(engine::Vec2(1, 0));
    if (mUi.progressFrame != nullptr) {
        const engine::Size frame = mUi.progressFrame->getContentSize();
        mUi.progress->setPosition(frame.width / 2, frame.height / 2);
        mUi.progressFrame->addChild(mUi.progress);
    } else {
        // Without its frame the bar is hung on the layer, so it still has an owner and runProgress
        // can run actions on it.
        addChild(mUi.progress);
    }
}

void StarsSuLayer::onEnter() {
    Layer::onEnter();
    // Interval 0 with no repeat: a single call on the next frame, so the first drawing happens
    // after the layer has entered.
    schedule([this](float dt) { updateNextFram(dt); }, 0.0f, 0, 0.0f, "StarsSuLayer::updateNextFram");
}

// Draws at once when star info has been received before. Otherwise it asks for it, and the drawing
// waits for the STARSSU_EVENT_INFO notice in updateSelf.
void StarsSuLayer::updateNextFram(float) {
    unschedule("StarsSuLayer::updateNextFram");
    if (StarsSuModel::getInstance()->getStatSuInfoCount() > 0) {
        upDateGetStarInfo(true, false);
    } else {
        mController->onGetStarsInfo();
    }
}

void StarsSuLayer::onExit() {
    // The reader and the armature manager are shared singletons. Once they are destroyed, armature
    // files have to be registered again, which initUi and effect() do before they create one.
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UINewstar");
    engine::ArmatureDataManager::destroyInstance();
    Layer::onExit();
}

void StarsSuLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    // The source is tested before the id, because the ids below are those of the star model. A
    // hero notice opens the star-up screen for the main hero and redraws nothing here.
    if (notice->source == HeroModel::existingInstance()) {
        if (const HeroParam* main = HeroModel::getInstance()->getMainHero())
            routes::heroStarsUp.make(this, 0, main->id);
        return;
    }
    if (notice->id == STARSSU_EVENT_INFO) {
        upDateGetStarInfo(true, false);
    } else if (notice->id == STARSSU_EVENT_OPERATION) {
        // The redraw comes first, so the effects below are added over the new state.
        upDateGetStarInfo(false, true);
        // Which effects fit is decided by what send() recorded. A break-out gets the banner, the
        // light and the gain labels; the other operations get the points earned.
        if (mLastOperation == ASTROLOGY_BREAK_OUT) {
            animationBreakOut();
            animationChongpoOut();
            setAtrChangeAnimat();
            SoundUtils::playSoundEffect("yangcheng_1");
        } else {
            animationAstrology();
        }
    }
}

const RowData* StarsSuLayer::starRow(int id) {
    const RowData* row = StarsSuModel::getInstance()->getTrack().star(id);
    if (row == nullptr) logMissingRow("StarsSuLayer", DATA_STAR, id);
    return row;
}

// Null when the model's star has no row; callers have to test for it.
const RowData* StarsSuLayer::currentStar() { return starRow(StarsSuModel::getInstance()->getStarssSuInfo()->starId); }

// `initial` marks a drawing from received info: the star images fade in and the bar fills from 0.
// `afterOperation` marks a drawing after a request: the bar moves on from the old points and
// crossed stars play their effects.
void StarsSuLayer::upDateGetStarInfo(bool initial, bool afterOperation) {
    const RowData* star = currentStar();
    // Without a row the grade counts as 0, so the marks are all unlit and the tip still names a
    // rank.
    const int grade = star != nullptr ? star->getIntData("stars") : 0;
    for (size_t i = 0; i < mUi.rankMarks.size(); ++i) {
        // Grade 2 lights marks 0 and 1 and leaves the rest unlit.
        if (mUi.rankMarks[i] != nullptr)
            mUi.rankMarks[i]->loadTexture(static_cast<int>(i) < grade ? kMarkLit : kMarkUnlit);
    }
    if (grade >= kTopGrade) {
        setText(mUi.labTips, text(kTextTopRank));
    } else {
        const StarTrack& track = StarsSuModel::getInstance()->getTrack();
        // The next rank is named after the first star whose grade is higher; if there is none, the
        // tip is the bare text.
        const RowData* next = track.star(track.firstAboveGrade(grade));
        setText(mUi.labTips, text(kTextNextRank) + (next != nullptr ? next->getStringData("name") : ""));
    }
    stroke(mUi.labTips, kBlack, 2);
    // Both modes need the row, so only the attribute list is refreshed. It reads the star before
    // this one and can still have values.
    if (star == nullptr) {
        addAttributeItem();
        return;
    }
    // Position 0 is the stage after a rank's seven stars, where stars are paid to break out.
    if (star->getIntData("position") == 0) {
        drawBreakOutMode(*star, afterOperation);
    } else {
        drawAstrologyMode(*star);
        runProgress(*star, initial, afterOperation);
    }
    setStarType(initial);
    addAttributeItem();
}

void StarsSuLayer::drawBreakOutMode(const RowData& star, bool afterOperation) {
    // The two modes redraw the same layout, so what is shown here has to be hidden in
    // drawAstrologyMode and the other way round. A widget added to one list needs an entry in the
    // other, or it stays visible after the switch.
    for (engine::ui::Widget* shown : std::initializer_list<engine::ui::Widget*>{
             mUi.lab1, mUi.lab2, mUi.btnBreakOut, mUi.breakOutBall, mUi.imgStar})
        show(shown, true);
    for (engine::ui::Widget* hidden : std::initializer_list<engine::ui::Widget*>{
             mUi.lab1Astrology, mUi.lab2Astrology, mUi.btnAstrology, mUi.btnOneKey, mUi.astrologyBall,
             mUi.labFreeCount, mUi.imgCoin})
        show(hidden, false);
    setText(mUi.labRank, star.getStringData("name"));
    stroke(mUi.labRank, kRankStroke, 3);
    const int need = star.getIntData("needStar");
    setText(mUi.labStarCount, std::to_string(starCount()) + "/" + std::to_string(need));
    if (mUi.labStarCount != nullptr) {
        // Having exactly the number needed counts as enough, as in breakOut(): 100/100 is drawn in
        // kEnough, 99/100 in kShort.
        const Color3B colour = starCount() >= need ? kEnough : kShort;
        mUi.labStarCount->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    }
    if (afterOperation) {
        animationChontOut();
        setAtrChangeAnimat();
    }
    setBreakOutPalyerDesc();
    if (mUi.progress != nullptr) {
        // A fill still running from astrology mode would go on changing the percentage, so it is
        // stopped before the bar is set to full.
        mUi.progress->stopAllActions();
        mUi.progress->setPercentage(100);
    }
}

void StarsSuLayer::drawAstrologyMode(const RowData& star) {
    for (engine::ui::Widget* shown : std::initializer_list<engine::ui::Widget*>{
             mUi.lab1Astrology, mUi.lab2Astrology, mUi.btnAstrology, mUi.btnOneKey, mUi.astrologyBall})
        show(shown, true);
    for (engine::ui::Widget* hidden : std::initializer_list<engine::ui::Widget*>{
             mUi.lab1, mUi.lab2, mUi.btnBreakOut, mUi.breakOutBall, mUi.imgStar})
        show(hidden, false);
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    // Free tries are shown in place of the price; coin icon and free count exclude each other.
    if (info.freeCount >= 1) {
        show(mUi.labFreeCount, true);
        setText(mUi.labFreeCount, text(kTextFree) + ": " + std::to_string(info.freeCount));
        show(mUi.imgCoin, false);
    } else {
        show(mUi.labFreeCount, false);
        show(mUi.imgCoin, true);
        setText(mUi.labCoinCount, std::to_string(info.coinCost));
        // Kept for astrology(), which compares it with the player's coins only when no free try is
        // left, the same case as here.
        mCoinCost = info.coinCost;
    }
    setText(mUi.labPercent, std::to_string(info.curPoint) + "/" + std::to_string(star.getIntData("needStar")));
    stroke(mUi.labPercent, kPointStroke, 3);
    setText(mUi.labRank, star.getStringData("name"));
    stroke(mUi.labRank, kRankStroke, 3);
    setAstrologyPalyerDesc();
}

// Each fill is a ProgressTo from the percent it sets; a whole star takes 0.5 s, and every
// fill uses the current star's requirement, also for stars crossed before it.
void StarsSuLayer::runProgress(const RowData& star, bool initial, bool afterOperation) {
    if (mUi.progress == nullptr) return;
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const long long need = star.getIntData("needStar");
    const auto percent = [need](long long value) {
        // Whole percent, rounded down: 35 of 80 gives 43. Points beyond the requirement stop at
        // 100, and a requirement of 0 gives an empty bar instead of a division by zero.
        return need > 0 ? static_cast<float>(std::clamp<long long>(value * 100 / need, 0, 100)) : 0.0f;
    };
    const auto seconds = [need](long long points) {
        // In proportion to the points: 25 of 100 take 0.125 s. A negative difference takes 0 s.
        return need > 0 ? std::clamp(static_cast<float>(points) * kWholeStarSeconds / static_cast<float>(need), 0.0f,
                                     kWholeStarSeconds)
                        : 0.0f;
    };
    std::vector<engine::FiniteTimeAction*> steps;
    engine::ProgressTimer* bar = mUi.progress;
    const auto fill = [&steps, bar](float from, float to, float duration) {
        // The start value is set when the step's turn comes. Set directly while the list is built,
        // it would change the bar before any step had run.
        steps.push_back(engine::CallFunc::create([bar, from] { bar->setPercentage(from); }));
        steps.push_back(engine::ProgressTo::create(duration, to));
    };
    const auto crossing = [this, &steps, afterOperation] {
        // The step is queued for each crossed star but does nothing unless an operation caused the
        // redraw.
        steps.push_back(engine::CallFunc::create([this, afterOperation] {
            if (!afterOperation) return;
            animationChontOut();
            setAtrChangeAnimat();
        }));
    };
    const long long last = info.lastPoint;
    const long long cur = info.curPoint;
    const long long crossed = static_cast<long long>(info.starId) - info.lastStarId;
    if (initial) {
        // Counts up from empty whatever the earlier points were, as there is no operation to show.
        fill(0, percent(cur), seconds(cur));
    } else if (crossed == 0) {
        // Same star: from 20 to 45 of 100 the bar runs from 20 to 45 percent in 0.125 s.
        fill(percent(last), percent(cur), seconds(cur - last));
    } else if (crossed == 1 && mLastOperation == ASTROLOGY_BREAK_OUT) {
        // The bar was already full in break-out mode, so there is no rest to fill: the effect
        // comes first and the new star starts empty.
        crossing();
        fill(0, percent(cur), seconds(cur));
    } else {
        // With three stars crossed this queues the old star's rest, two whole fills and the new
        // star's share, with a crossing step after each fill but the last.
        fill(percent(last), 100, seconds(need - last));
        crossing();
        // A reply cannot cross more stars than the track holds.
        const long long whole = std::min<long long>(crossed - 1, StarsSuModel::getInstance()->getTrack().length());
        for (long long i = 0; i < whole; ++i) {
            fill(0, 100, kWholeStarSeconds);
            crossing();
        }
        fill(0, percent(cur), seconds(cur));
    }
    // Each branch above queues at least one fill, so the sequence is not empty.
    bar->runAction(engine::Sequence::create(steps));
}

void StarsSuLayer::sendButtonMsg(engine::Ref*, TouchType type, ASTROLOGY_TYPE_BUTTON button) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // The sound answers the press, the action waits for the release; a cancelled touch sends
    // nothing.
    if (type != TouchType::ENDED) return;
    switch (button) {
        case BUTTON_ASTROLOGY: astrology(); break;
        case BUTTON_ONE_KEY: oneKey(); break;
        case BUTTON_BREAK_OUT: breakOut(); break;
    }
}

// Requests have to go through here, since updateSelf and runProgress choose their effects by the
// type recorded below.
void StarsSuLayer::send(ASTROLOGY_TYPE type) {
    mController->onAstrologyAndBreakOut(type);
    mLastOperation = type;
}

void StarsSuLayer::openCoinBuy() { routes::commonBuy.open(0, COMMON_BUY_COIN); }

// Free tries are used up first, then coins; a player without enough coins is taken to the coin
// purchase and no request is sent.
void StarsSuLayer::astrology() {
    if (StarsSuModel::getInstance()->getStarssSuInfo()->freeCount >= 1) {
        send(ASTROLOGY_FREE);
    } else if (coin() >= mCoinCost) {
        send(ASTROLOGY_COIN);
    } else {
        openCoinBuy();
    }
}

void StarsSuLayer::oneKey() {
    const RowData* star = currentStar();
    if (star == nullptr) return;
    const STARSTSU_INFO& info = *StarsSuModel::getInstance()->getStarssSuInfo();
    const long long perTry = star->getIntData("starPoint");
    // starPoint divides the price below, so a value of 0 or less is logged and ends the request
    // before the player is asked.
    if (perTry <= 0) {
        engine::log("StarsSuLayer: star %d has no points a try to price with", info.starId);
        return;
    }
    // Price of the points still missing. With a cost of 200, 40 of 100 points and 10 a try it is
    // 200 * 60 / 10 = 1200. The product comes first and tries are not rounded up: 65 missing
    // points cost 1300, which is six and a half tries.
    const int price =
        saturatedInt(static_cast<long long>(info.coinCost) * (star->getIntData("needStar") - static_cast<long long>(info.curPoint)) / perTry);
    CustomPop::showUtf8(text(kTextOneKeyBefore) + std::to_string(price) + text(kTextOneKeyAfter),
                        [this, price](engine::Ref*, CustomRetType answer) {
                            if (answer != CustomRetType::Ok) return;
                            // The coins are read when the player answers, not when the dialog
                            // opens, while the price is the one the dialog showed.
                            if (coin() >= price) {
                                send(ASTROLOGY_ONE_KEY);
                            } else {
                                openCoinBuy();
                            }
                        },
                        CustomPopType::OkCancel);
}

void StarsSuLayer::breakOut() {
    const RowData* star = currentStar();
    if (star == nullptr) return;
    // Paid in stars rather than coins; having exactly the requirement is enough.
    if (starCount() >= star->getIntData("needStar")) {
        send(ASTROLOGY_BREAK_OUT);
        return;
    }
    CustomPop::showUtf8(text(kTextTooFewStars),
                        [](engine::Ref*, CustomRetType answer) {
                            if (answer != CustomRetType::Ok) return;
                            if (!GuideManager::getInstance()->isFunctionOpen(FUNC_CHAPTER, true)) return;
                            // The scene stack is cut down to its root first, so the replace swaps
                            // the root scene and leaves no pushed scene beneath the chapter
                            // screen.
                            engine::Director::getInstance()->popToRootScene();
                            routes::chapterLoading.replace(-1, -1, false, false);
                        },
                        CustomPopType::OkCancel);
}

// Shows the tip for as long as a star is touched: the press opens it, moving leaves it alone, and
// release or cancel hides it.
void StarsSuLayer::lookStarInfo(engine::Ref*, TouchType type, int position) {
    if (type == TouchType::MOVED) return;
    if (type != TouchType::BEGAN) {
        show(mUi.tips, false);
        return;
    }
    SoundUtils::playSoundEffect("dianji");
    show(mUi.tips, true);
    const RowData* star = currentStar();
    if (star == nullptr) return;
    const StarTrack& track = StarsSuModel::getInstance()->getTrack();
    std::string name;
    std::string count;
    // The touched image is a place in the current rank, so its star id is looked up by rank and
    // position. Without such a star, or without a gain, the tip's texts are emptied.
    if (const int id = track.starAt(star->getIntData("rank"), position); id > 0) {
        const RowData* slot = track.star(id);
        const RowData* before = track.star(id - 1);
        if (const int index = starattr::firstGain(slot, before); index >= 0) {
            name = getStarAttributeName(index);
            count = starattr::valueText(starattr::gain(slot, before, index));
        }
    }
    if (mUi.tips == nullptr) return;
    const int panel = star->getIntData("resType") - 1;
    // Guards the 3 by 7 image array; when the test fails the tip stays where it was.
    if (panel >= 0 && panel < 3 && position >= 1 && position <= 7) {
        if (engine::ui::ImageView* image = mUi.starImages[static_cast<size_t>(panel)][static_cast<size_t>(position - 1)])
            mUi.tips->setPosition(image->getPosition());
    }
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::Text* countLabel = nullptr;
    bindWidgets(mUi.tips, {{"name", &nameLabel}, {"count", &countLabel}});
    if (nameLabel == nullptr || countLabel == nullptr) return;
    nameLabel->setString(name);
    countLabel->setString(count);
    const float nameWidth = nameLabel->getCustomSize().width;
    // The background is fitted to both texts: a name 80 wide and a count 50 wide give 175. The
    // strings have to be set before the widths are read.
    mUi.tips->setContentSize(
        engine::Size(nameWidth + countLabel->getCustomSize().width + 45, mUi.tips->getContentSize().height));
    countLabel->setPosition(nameLabel->getPosition().x + nameWidth + 9, countLabel->getPosition().y);
    stroke(nameLabel, Color3B(16, 19, 119), 2);
    stroke(countLabel, Color3B(16, 19, 119), 2);
}

void StarsSuLayer::onScrollViewEvent(engine::Ref*, engine::ui::ScrollView::EventType type) {
    if (type != engine::ui::ScrollView::EventType::SCROLLING || mUi.listAttributes == nullptr ||
        mUi.scrollBar == nullptr)
        return;
    const float inner = mUi.listAttributes->getInnerContainerSize().height;
    const float shown = mUi.listAttributes->getContentSize().height;
    // A list that fits has no scroll range, and the division below would be by zero or by a
    // negative number.
    if (inner <= shown) return;
    const float y = mUi.listAttributes->getInnerContainer()->getPosition().y;
    // The inner container's y goes from shown - inner at the top to 0 at the bottom. With 450
    // inside and 300 shown, y = -150 gives 0, -75 gives 50 and 0 gives 100.
    mUi.scrollBar->setScrollBarPercentY((1.0f - (-y) / (inner - shown)) * 100.0f);
}
