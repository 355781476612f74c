#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The sign-in board's requests; it listens from its first send until the logout.
class LayerSignController : public ICommListener, public SingleInstance<LayerSignController> {
public:
    static constexpr int kSignList = 11003;
    static constexpr int kSignReceive = 11004;

    static void sendGetSignList();
    // The same, unless a list asked this way still waits for its reply.
    static void requestSignListOnce();
    // Claims the day at that position of the board, from 0.
    static void sendSignRecvice(int num);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<LayerSignController>;
    LayerSignController();
    ~LayerSignController() override;

    void parseSignList(const char* json);
    void parseSignRecvice(const char* json);

    bool mListInFlight = false;
};
