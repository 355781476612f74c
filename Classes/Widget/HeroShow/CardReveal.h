#pragma once

#include "engine/armature/ArmatureAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

// One drawn card: an item or hero template id, its count, and the fragments an owned hero
// turned into (0 when none).
struct RevealCard {
    int id = 0;
    int amount = 0;
    int count2 = 0;
};

// The reveal of a draw's cards: the opening armature ("cardone" for one card, "cards" for
// more), then each card closes and opens in 0.1 s, the next closing as one opens; a hero
// stops the chain with its new-hero show until that closes. The draw screens own one each.
class CardReveal {
public:
    static constexpr int kBackTag = 10;
    static constexpr int kFrontTag = 11;
    static constexpr int kHeroShowZOrder = 4;
    static constexpr int kArmatureZOrder = 99;
    static constexpr float kFlipSeconds = 0.1f;
    static constexpr const char* kPrizeName = "UICardPrize";

    // `host` takes the hero shows, `stage` the armature; `single` shows a one-card draw,
    // `slots` the cards of more. `onFinished` runs after the last card.
    void setUp(engine::Node* host, engine::Node* stage, engine::ui::ImageView* single,
               std::vector<engine::ui::ImageView*> slots, std::function<void()> onFinished);
    // Gives a card slot its back (tag 10) and an empty front holder (tag 11).
    static void dressSlot(engine::ui::ImageView* slot);

    // Nothing when there is no card or a reveal is running.
    void startTakeCardResultAnimation(const std::vector<RevealCard>& cards);
    void creatTakeCardResultAnimation(int count);
    void onResultAnimationCallFunc(engine::Armature* armature, engine::MovementEventType type,
                                   const std::string& movementId);
    void showResultCards();
    void showResultCardsItem(engine::ui::ImageView* slot, const RevealCard& item, bool showConverted);
    void animationShowCard(engine::ui::ImageView* slot, float scale, int isHero);
    void animitionShowCardCallFunND(engine::Node* node, int);
    void animitionShowCardEndCallFunND(engine::Node* node, int isHero);
    void animationShowCardContinue();

    bool isAnimating() const { return mIsAnimating; }
    engine::Armature* getResultArmature() const { return mResultArmature; }
    int getCardIndex() const { return mCardIndex; }
    float getCardScale() const { return mCardScale; }
    int getShownHeroId() const { return mShownHeroId; }
    // The cards shown: at most one per slot.
    size_t shownCount() const;

private:
    engine::ui::ImageView* slotOf(size_t index) const;
    void prepare(const RevealCard& card);
    void onHeroShowClosed();

    engine::Node* mHost = nullptr;
    engine::Node* mStage = nullptr;
    engine::ui::ImageView* mSingle = nullptr;
    std::vector<engine::ui::ImageView*> mSlots;
    std::function<void()> mOnFinished;
    std::vector<RevealCard> mCards;
    bool mCardConverted = false;
    int mConvertedCount = 0;
    int mShownHeroId = 0;
    bool mIsAnimating = false;
    engine::Armature* mResultArmature = nullptr;
    int mCardIndex = 0;
    float mCardScale = 0.0f;
};
