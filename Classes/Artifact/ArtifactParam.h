#pragma once

#include "Artifact/ArtifactTypes.h"
#include "engine/Ref.h"

#include <vector>

// One artifact: its activation conditions, its fight attributes ordered by kind, and its
// common state. Getters and setters copy whole values.
class ArtifactParam : public engine::Ref {
public:
    // Released to the autorelease pool; the holder retains it.
    static ArtifactParam* create();

    virtual std::vector<Condition> getActiveCondition() const { return m_vecActiveCondition; }
    virtual void setActiveCondition(std::vector<Condition> conditions) { m_vecActiveCondition = std::move(conditions); }
    virtual std::vector<FightAttri> getFightAttribute() const { return m_vecFightAttribute; }
    virtual void setFightAttribute(std::vector<FightAttri> attributes) { m_vecFightAttribute = std::move(attributes); }
    virtual CommonAttri getCommonAttribute() const { return m_commonAttribute; }
    virtual void setCommonAttribute(CommonAttri common) { m_commonAttribute = common; }

    bool isActived() const { return m_commonAttribute.actived; }
    bool isRefineAll() const { return m_commonAttribute.refineAll; }

private:
    ArtifactParam() = default;

    std::vector<Condition> m_vecActiveCondition;
    std::vector<FightAttri> m_vecFightAttribute;
    CommonAttri m_commonAttribute;
};
