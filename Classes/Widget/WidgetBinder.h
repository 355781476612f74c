#pragma once

#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

// What a bound widget does when touched: either the whole touch (every phase, as the
// engine reports it) or a tap (called once the touch ends on it).
class WidgetTouch {
public:
    using TouchType = engine::ui::Widget::TouchEventType;

    WidgetTouch() = default;
    WidgetTouch(std::nullptr_t) {}
    template <class F, std::enable_if_t<std::is_invocable_v<F&, engine::Ref*, TouchType>, int> = 0>
    WidgetTouch(F onTouch) : callback_(std::move(onTouch)) {}
    template <class F,
              std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, WidgetTouch>, int> = 0>
    WidgetTouch(F onTap)
        : callback_([onTap = std::move(onTap)](engine::Ref*, TouchType type) mutable {
              if (type == TouchType::ENDED) onTap();
          }) {}

    const engine::ui::Widget::TouchCallback& callback() const { return callback_; }

private:
    engine::ui::Widget::TouchCallback callback_;
};

// One line of a screen's widget table: the layout's name, where the widget goes, what to
// do to it once found (optional) and what a touch on it does (optional). Neither runs for
// a widget that is missing or of another kind; the member is then null.
class WidgetBinding {
public:
    template <class T>
    struct Same {
        using type = T;
    };

    template <class W>
    WidgetBinding(const char* name, W** member, typename Same<std::function<void(W*)>>::type dressUp = nullptr,
                  WidgetTouch touch = nullptr)
        : name_(name),
          bind_([member, dressUp = std::move(dressUp), touch = std::move(touch)](engine::Node* root, const char* name,
                                                                                 bool childOnly) {
              *member = childOnly ? engine::ui::Helper::seekChildByName<W>(root, name)
                                  : engine::ui::Helper::seekWidgetByName<W>(root, name);
              if (*member == nullptr) return false;
              if (dressUp) dressUp(*member);
              if (touch.callback()) (*member)->addTouchEventListener(touch.callback());
              return true;
          }) {}

    bool bind(engine::Node* root, bool childOnly) const { return bind_(root, name_, childOnly); }

private:
    const char* name_;
    std::function<bool(engine::Node*, const char*, bool)> bind_;
};

// Finds every widget of the table under `root` (depth first, the first of a name wins),
// in table order, and binds it. Each name that finds nothing, or a widget of another
// kind, is logged once by the engine's lookup. True when every one was bound.
bool bindWidgets(engine::Node* root, std::initializer_list<WidgetBinding> table);
// The same among the direct children of `parent` only.
bool bindChildWidgets(engine::Node* parent, std::initializer_list<WidgetBinding> table);
