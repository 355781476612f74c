#pragma once

#include <vector>

class Observer;

// The base of every model: an ordered list of observers without duplicates, told of each
// change in registration order. Observers may add or remove observers from inside
// updateSelf: one removed during a pass is not called after its removal, one added
// during a pass is called from the next pass on.
class Observable {
public:
    Observable() = default;
    ~Observable();
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);
    bool isObserverExist(Observer* observer) const;
    // A null param gives each observer a fresh ObserverParam; otherwise param is an
    // ObserverParam whose source is set to this model and which every observer shares.
    void notifyObservers(void* param);
    // One change told to every observer: an ObserverParam of this id and data (valid only
    // during the call).
    void notifyChange(int id, void* data = nullptr);
    bool equals(const Observable& other) const;

private:
    // Entries removed during a pass are nulled and dropped once the outermost pass ends.
    std::vector<Observer*> mObservers;
    int mPassDepth = 0;
};
