#pragma once

#include "engine/Ref.h"

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

class ICommListener;

// The base of the socket and HTTP communicators: the listener list and the delivery of
// one reply to every listener, in registration order.
class AbstractCommunicator : public engine::Ref {
public:
    ~AbstractCommunicator() override = default;

    // A null pointer or one already registered changes nothing.
    virtual void addListener(ICommListener* listener);
    virtual void removeListener(ICommListener* listener);
    // Hands a JSON reply to every listener; empty or non-JSON text reaches none. Listeners
    // may register or remove listeners meanwhile: one added receives this reply too, one
    // removed is not called after its removal, the others all are.
    virtual void recvMessage(int command, const char* text);
    virtual void sendMessage(int command, const char* text);

    // Delivers {"result":1,"msg":msg} as if the remote side had sent it; the command
    // number tells the failure.
    void constructErrorMessage(int command, const std::string& msg);

protected:
    AbstractCommunicator();

private:
    std::vector<ICommListener*> mListeners;
    // Removals during a delivery leave a null entry, dropped when the outermost ends.
    int mDeliveryDepth = 0;
};
