#pragma once

#include "engine/Ref.h"
#include "engine/Vector.h"

class UIBuff;
class UIFighter;
struct BuffUpdateParam;

// Keeps the looping buff effects of one fighter view and applies its buff changes: one
// loop per buff type while any buff of that type lasts, a one-shot effect per added buff.
class UIBuffDelegate : public engine::Ref {
public:
    static constexpr int kBuffZOrder = 5;

    // Null for a null view. The view holds the delegate, not the other way round.
    static UIBuffDelegate* create(UIFighter* view);
    // Takes the loops off the view: the view releases its delegate before it goes.
    ~UIBuffDelegate() override;

    void updateBuff(BuffUpdateParam* update);
    // The first loop of that buff type, or null.
    UIBuff* isUIBuffExist(int buffType) const;
    void removeAllBuff();

    // The loops shown, in the order they were added.
    const engine::Vector<UIBuff*>& getBuffs() const { return mBuffs; }

protected:
    UIBuffDelegate() = default;

private:
    bool init(UIFighter* view);

    UIFighter* mView = nullptr;      // not owned
    engine::Vector<UIBuff*> mBuffs;  // retained; their parent is the view
};
