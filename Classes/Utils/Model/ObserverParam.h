#pragma once

class Observable;

// What an observer receives: the notifying model, the sender's data (valid only during
// the call) and the number of the change, as a rule the server command that caused it.
struct ObserverParam {
    Observable* source = nullptr;
    void* data = nullptr;
    int id = -1;
};
