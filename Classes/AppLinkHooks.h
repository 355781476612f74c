#pragma once

#include "Communication/LinkHooks.h"

// What the link shows and starts, as the game has it: the waiting mask, the shared
// pop-up with a common text, the role login on each new connection, the zone chosen at
// login.
class AppLinkHooks final : public LinkHooks {
public:
    // Puts them into the link; the application does it as it is made.
    static void install();

    void showWaiting() override;
    void hideWaiting() override;
    void askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) override;
    void showRefusal(const std::string& msg) override;
    void onConnected() override;
    LinkZone zone() override;
};
