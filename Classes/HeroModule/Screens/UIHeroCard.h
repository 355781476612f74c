#pragma once

#include "engine/Node.h"

#include <array>
#include <string>

class HeroParam;

namespace engine {
class Armature;
namespace ui {
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// The widgets of one card; all borrowed from the card's layout.
struct UITagHeroCard {
    engine::ui::Layout* cardRoot = nullptr;
    engine::ui::ImageView* jobIcon = nullptr;
    engine::ui::ImageView* heroImage = nullptr;
    engine::ui::ImageView* redPoint = nullptr;
    std::array<engine::ui::ImageView*, 6> stars{};
    engine::ui::Text* name = nullptr;
    engine::ui::TextAtlas* level = nullptr;
    engine::ui::ImageView* numBack = nullptr;
    engine::ui::Text* num = nullptr;
    engine::ui::ImageView* border = nullptr;
    engine::ui::ImageView* back = nullptr;
    engine::ui::ImageView* recruitMark = nullptr;
    engine::Armature* recruitAnimation = nullptr;
    engine::ui::ImageView* mask1 = nullptr;
    engine::ui::ImageView* mask2 = nullptr;
};

// One card of the hero roster: an owned hero from the hero store, or a hero not owned yet
// with the chips held for it. The roster hands each card its own copy of the card layout.
class UIHeroCard : public engine::Node {
public:
    static constexpr const char* kLayout = "Image/UICommon/Card_hero.ExportJson";
    static constexpr const char* kRecruitArmature = "AniZhaomu";
    static constexpr int kRecruitZOrder = 999;

    // Null when the node cannot be initialised.
    static UIHeroCard* create(int templateId, engine::ui::Layout* layout);
    void initUI(int templateId, engine::ui::Layout* layout);
    // From the hero store when the hero is owned, else from the tables and the chips held;
    // a template without its Character or Tool row keeps what the card showed.
    void updateUI();

    int getTemplateId() const { return mTemplateId; }
    int getHeroType() const { return mHeroType; }
    int getHeroJobType() const { return mJobType; }
    int getDebrisNum() const { return mDebrisNum; }
    bool isMainHero() const { return mIsMainHero; }
    HeroParam* getHeroParam() const { return mHero; }
    engine::ui::Layout* getCardRoot() const { return mUi.cardRoot; }
    bool isRecruitable() const;
    const UITagHeroCard& getUi() const { return mUi; }

    void setHeroName(const std::string& name);
    void setHeroJobType(int job);
    void setQuality(int value);
    void setStars(int count);
    void setResId(int resId);
    void setLevel(int level);
    // Either negative hides the count.
    void setDebrisNum(int owned, int needed);
    void setRecruitVisible(bool visible);
    void setPointVisible(bool visible);
    void setGray(bool gray);

protected:
    UIHeroCard() = default;

private:
    void fillOwned();
    void fillNotOwned();
    void setFrames(int quality);
    // The dictionary names some templates; without the entry the table's name stays.
    std::string notOwnedName(const std::string& tableName);

    UITagHeroCard mUi;
    int mTemplateId = -1;
    int mHeroType = -1;
    int mJobType = -1;
    int mDebrisNum = 0;
    int mDebrisMax = 0;
    bool mIsMainHero = false;
    HeroParam* mHero = nullptr;
    // Read once: the dictionary is read whole at each use and a miss is logged.
    bool mDictionaryRead = false;
    std::string mDictionaryName;
};
