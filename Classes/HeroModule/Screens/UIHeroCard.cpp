/*
 * Draws one hero card from a template id. create hands the layout to initUI, which binds its
 * widgets and calls updateUI; that looks the template up in HeroModel and fills the card from the
 * owned hero or, without one, from the Character and Tool tables and the debris count. Both paths
 * end in the same setters, so a later updateUI can move a card from one state to the other. mHero
 * is borrowed from the store, looked up again at each update, and also decides which table
 * setQuality reads.
 */
#include "HeroModule/Screens/UIHeroCard.h"

#include "HeroModule/HeroModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringsFile.h"
#include "Widget/QualityName.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

// Templates whose shown name comes from the strings dictionary.
bool namedByDictionary(int templateId) { return templateId == 41017 || templateId == 41033; }

// The blend function belongs to the renderer inside the widget, so both must exist; otherwise the
// image keeps its blending.
void setBlend(engine::ui::ImageView* image, unsigned src, unsigned dst) {
    if (image != nullptr && image->getVirtualRenderer() != nullptr) {
        image->getVirtualRenderer()->setBlendFunc(engine::BlendFunc{src, dst});
    }
}

void load(engine::ui::ImageView* image, const std::string& path) {
    if (image != nullptr) image->loadTexture(path);
}

}  // namespace

UIHeroCard* UIHeroCard::create(int templateId, engine::ui::Layout* layout) {
    UIHeroCard* card = engine::createInitialisedWith(new UIHeroCard(), [](UIHeroCard& node) { return node.init(); });
    if (card != nullptr) card->initUI(templateId, layout);
    return card;
}

void UIHeroCard::initUI(int templateId, engine::ui::Layout* layout) {
    mTemplateId = templateId;
    mUi.cardRoot = layout;
    if (layout != nullptr) {
        addChild(layout);
        // setRecruitVisible centres its animation by this size, so it must be set before updateUI
        // runs.
        setContentSize(layout->getContentSize());
        bindWidgets(layout, {{"Img_tag", &mUi.jobIcon},
                             {"Image_hero", &mUi.heroImage},
                             {"Image_point", &mUi.redPoint},
                             {"Label_name", &mUi.name},
                             {"Atl_level", &mUi.level},
                             {"Img_num_back", &mUi.numBack},
                             {"Img_border", &mUi.border},
                             {"Img_back", &mUi.back},
                             {"Img_recruit", &mUi.recruitMark},
                             {"Img_mask1", &mUi.mask1},
                             {"Img_mask2", &mUi.mask2}});
        // The count label is bound from its own background widget, so it is looked up only when
        // that background was found.
        if (mUi.numBack != nullptr) {
            bindWidgets(mUi.numBack, {{"Label_num", &mUi.num, [](engine::ui::Text* label) {
                                           label->setFontName(SystemUtils::getFontFileName());
                                       }}});
        }
        engine::ui::Layout* starPanel = nullptr;
        bindWidgets(layout, {{"Panel_star", &starPanel}});
        if (starPanel != nullptr) {
            for (size_t i = 0; i < mUi.stars.size(); ++i) {
                // The names run from Img_star_0 to Img_star_5. The local string keeps the
                // characters alive while bindWidgets reads them.
                const std::string name = "Img_star_" + std::to_string(i);
                bindWidgets(starPanel, {{name.c_str(), &mUi.stars[i]}});
            }
        }
        // The first mask darkens what lies under it, the second lightens.
        setBlend(mUi.mask1, engine::blend::DST_COLOR, engine::blend::ONE_MINUS_SRC_ALPHA);
        setBlend(mUi.mask2, engine::blend::SRC_ALPHA, engine::blend::ONE);
    }
    // Comes last because the setters write to the widgets bound above.
    updateUI();
}

void UIHeroCard::updateUI() {
    // Must be set before either fill: setQuality chooses its table by whether mHero is null.
    mHero = HeroModel::getInstance()->searchHeroByTemplateId(mTemplateId);
    if (mHero != nullptr) {
        fillOwned();
    } else {
        fillNotOwned();
    }
}

void UIHeroCard::fillOwned() {
    mIsMainHero = mHero->isMainHero();
    mHeroType = mHero->tagTyp;
    mJobType = mHero->jobType;
    // The name goes in before the quality, because setQuality reads the label's text back and
    // restyles it.
    setHeroName(mHero->getAdvName());
    setHeroJobType(mJobType);
    setQuality(mHero->advLvl);
    setStars(mHero->stars);
    setResId(mHero->resId);
    setLevel(mHero->level);
    // Negative counts hide the label and also make isRecruitable false for an owned hero.
    setDebrisNum(-1, -1);
    setRecruitVisible(false);
    setPointVisible(mHero->isHeroAdvValid() || mHero->isHeroEquipPutOn() || mHero->isHeroStarUpValid());
    setGray(false);
    setFrames(mHero->qua);
}

void UIHeroCard::fillNotOwned() {
    DataManager* tables = DataManager::getInstance();
    const RowData* character = tables->searchCharacterById(mTemplateId);
    const RowData* tool = tables->searchToolById(mTemplateId);
    // Both rows are tested before the first setter, so the card never shows a mix of two heroes.
    // When both are missing, only the Character row is logged.
    if (character == nullptr || tool == nullptr) {
        logMissingRow("UIHeroCard", character == nullptr ? DATA_CHARACTER : DATA_TOOL, mTemplateId, "a blank card");
        return;
    }
    mIsMainHero = false;
    mHeroType = character->getIntData("tagTyp");
    mJobType = character->getIntData("jobType");
    const std::string tableName = character->getStringData("name");
    setHeroName(namedByDictionary(mTemplateId) ? notOwnedName(tableName) : tableName);
    setHeroJobType(mJobType);
    // The 0 has no effect on the lookup here: with mHero null, setQuality reads the Character row
    // by template id alone.
    setQuality(0);
    setStars(character->getIntData("stars"));
    setResId(tool->getIntData("resId"));
    setLevel(1);
    ToolModel* items = ToolModel::getInstance();
    setDebrisNum(items->searchHeroDebrisNum(mTemplateId), items->searchHeroDebrisMaxNum(mTemplateId));
    // isRecruitable reads the counts setDebrisNum has just stored, so the order matters: 30 of 30
    // shows the mark, 29 of 30 does not.
    setRecruitVisible(isRecruitable());
    setPointVisible(false);
    setGray(true);
    setFrames(character->getIntData("qua"));
}

std::string UIHeroCard::notOwnedName(const std::string& tableName) {
    // The flag marks the read as done, not the string, because an empty result is a valid outcome;
    // it too is kept, so the miss is logged once per card.
    if (!mDictionaryRead) {
        mDictionaryRead = true;
        mDictionaryName = StringsFile::text(mTemplateId);
        if (mDictionaryName.empty()) engine::log("UIHeroCard: %d keeps the table's name", mTemplateId);
    }
    return mDictionaryName.empty() ? tableName : mDictionaryName;
}

void UIHeroCard::setFrames(int quality) {
    // The quality is part of both file names: 3 loads img_kuang_3.png and img_kapai_xiao_3.png.
    const std::string level = std::to_string(quality);
    load(mUi.border, ResourceUtils::getIconGlobalPath("img_kuang_" + level + ".png"));
    load(mUi.back, ResourceUtils::getIconGlobalPath("img_kapai_xiao_" + level + ".png"));
}

// The tests against 0 are needed: the -1 and -1 of an owned hero, or 0 and 0, would pass the last
// comparison alone.
bool UIHeroCard::isRecruitable() const { return mDebrisNum > 0 && mDebrisMax > 0 && mDebrisNum >= mDebrisMax; }

void UIHeroCard::setHeroName(const std::string& name) {
    // An outline the quality gave the old name would still draw it.
    setTextWithoutOutline(mUi.name, name);
    ENGINE_LOG_DEBUG("=====heroName = %s ==", name.c_str());
}

void UIHeroCard::setHeroJobType(int job) {
    if (mUi.jobIcon == nullptr) return;
    static const char* const kPictures[] = {"img_shuxing0_fang.png", "img_shuxing0_gong.png", "img_shuxing0_fu.png",
                                            "img_shuxing0_xian.png"};
    // Jobs count from 1 and the pictures from 0, so job 2 takes the second entry. A job outside 1
    // to 4 would index past the array and hides the icon instead.
    if (job < 1 || job > 4) {
        mUi.jobIcon->setVisible(false);
        return;
    }
    mUi.jobIcon->setVisible(true);
    mUi.jobIcon->loadTexture(ResourceUtils::getIconJobPath(kPictures[job - 1]));
}

void UIHeroCard::setQuality(int value) {
    if (mUi.name == nullptr) return;
    DataManager* tables = DataManager::getInstance();
    // For an owned hero value is the advance level, and the row it selects holds the quality that
    // styles the name. Template 41017 at level 3 is logged as 4101703 if its row is missing, and
    // the name then keeps its look.
    const RowData* row = mHero != nullptr ? rowOrLog(tables->searchHeroAdvanceById(mTemplateId, value), "UIHeroCard",
                                                     DATA_HERO_ADVANCED, mTemplateId * 100 + value)
                                          : rowOrLog(tables->searchCharacterById(mTemplateId), "UIHeroCard",
                                                     DATA_CHARACTER, mTemplateId);
    // The name set before keeps its text.
    if (row != nullptr) setQualityName(mUi.name, mUi.name->getString(), row->getIntData("qua"));
}

void UIHeroCard::setStars(int count) {
    for (size_t i = 0; i < mUi.stars.size(); ++i) {
        // The signed comparison makes a negative count hide all stars; 3 shows the first three,
        // and 6 or more shows all six.
        if (mUi.stars[i] != nullptr) mUi.stars[i]->setVisible(static_cast<int>(i) < count);
    }
}

void UIHeroCard::setResId(int resId) { load(mUi.heroImage, ResourceUtils::getHalfCardPath(resId)); }

void UIHeroCard::setLevel(int level) {
    if (mUi.level != nullptr) mUi.level->setString(std::to_string(level));
}

void UIHeroCard::setDebrisNum(int owned, int needed) {
    // Stored before the widget test, so isRecruitable also works on a layout without the count.
    mDebrisNum = owned;
    mDebrisMax = needed;
    if (mUi.numBack == nullptr) return;
    if (owned < 0 || needed < 0) {
        mUi.numBack->setVisible(false);
        return;
    }
    mUi.numBack->setVisible(true);
    if (mUi.num != nullptr) mUi.num->setString(std::to_string(owned) + "/" + std::to_string(needed));
}

void UIHeroCard::setRecruitVisible(bool visible) {
    if (mUi.recruitMark != nullptr) mUi.recruitMark->setVisible(visible);
    if (!visible) {
        if (mUi.recruitAnimation != nullptr) {
            mUi.recruitAnimation->getAnimation()->stop();
            mUi.recruitAnimation->setVisible(false);
        }
        return;
    }
    // Created on the first show and then kept as a child for later ones. If creation fails the
    // pointer stays null, so the next show tries again.
    if (mUi.recruitAnimation == nullptr) {
        const std::string name = kRecruitArmature;
        // The armature data must be registered before create can find it by name.
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
        mUi.recruitAnimation = engine::Armature::create(name);
        if (mUi.recruitAnimation == nullptr) return;
        mUi.recruitAnimation->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        mUi.recruitAnimation->getAnimation()->playWithIndex(0);
        addChild(mUi.recruitAnimation, kRecruitZOrder);
    }
    mUi.recruitAnimation->setVisible(true);
}

void UIHeroCard::setPointVisible(bool visible) {
    if (mUi.redPoint != nullptr) mUi.redPoint->setVisible(visible);
}

void UIHeroCard::setGray(bool gray) {
    if (mUi.mask1 != nullptr) mUi.mask1->setVisible(gray);
    if (mUi.mask2 != nullptr) mUi.mask2->setVisible(gray);
}
