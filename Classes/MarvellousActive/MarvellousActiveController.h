#pragma once

#include "Communication/ICommListener.h"

// The best activities' one request; it belongs to the screen and hears replies only while
// the screen exists.
class MarvellousActiveController : public ICommListener {
public:
    static constexpr int kActList = 11008;

    MarvellousActiveController();
    ~MarvellousActiveController() override;
    MarvellousActiveController(const MarvellousActiveController&) = delete;
    MarvellousActiveController& operator=(const MarvellousActiveController&) = delete;

    void getMaInfo();
    // A request is out and its reply (accepted, refused or unreadable) has not come.
    bool isWaiting() const { return m_waiting; }

    void onRecvMessage(int command, const char* json) override;
    void processMaInfoData(const char* json);

private:
    bool m_waiting = false;
};
