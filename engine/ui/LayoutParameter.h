#pragma once

#include "engine/Ref.h"
#include "engine/ui/Margin.h"

namespace engine {
namespace ui {

// How a child wants to be placed by its parent layout. A plain parameter carries margins
// only; the linear and relative kinds add their placement rule.
class LayoutParameter : public Ref {
public:
    enum class Type { NONE, LINEAR, RELATIVE };

    static LayoutParameter* create();

    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }
    Type getLayoutType() const { return type_; }
    // A fresh autoreleased copy.
    virtual LayoutParameter* clone() const;

protected:
    explicit LayoutParameter(Type type) : type_(type) {}

private:
    Type type_;
    Margin margin_;
};

}  // namespace ui
}  // namespace engine
