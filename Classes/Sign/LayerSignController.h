#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The sign-in board's requests; it listens from its first send until the logout.
class LayerSignController : public ICommListener, public SingleInstance<LayerSignController> {
public:
    static constexpr int kSignList = 11003;

    static void sendGetSignList();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<LayerSignController>;
    LayerSignController();
    ~LayerSignController() override;

    void parseSignList(const char* json);
};
