#pragma once

// A screen that shows a model takes this beside its layer base and registers with the
// model while it is shown. Never deleted through this interface.
class Observer {
public:
    virtual void updateSelf(void* param) = 0;

protected:
    Observer() = default;
    Observer(const Observer&) = default;
    Observer& operator=(const Observer&) = default;
    ~Observer() = default;
};
