#pragma once

#include <functional>
#include <string>

// The zone the socket link connects to, as the login flow chose it.
struct LinkZone {
    std::string ip;
    std::string port;
};

// The link's one way up to the game: the waiting mask, the pop-ups that ask the player,
// the role login each new connection starts, the zone to connect to. The app installs
// the real ones at start-up; until then every hook does nothing, so the link never
// includes a screen or a feature. Game thread only.
class LinkHooks {
public:
    // How the player closed a pop-up; Other is any button beyond these three.
    enum class Answer { Ok, Cancel, Close, Other };
    using AnswerCallback = std::function<void(Answer)>;

    virtual ~LinkHooks() = default;

    virtual void showWaiting() {}
    virtual void hideWaiting() {}
    // A pop-up with the common text `textId`, OK alone or OK and Cancel.
    virtual void askPlayer(int textId, bool withCancel, AnswerCallback onAnswer);
    // The "msg" of a refused reply, OK alone, nothing to answer.
    virtual void showRefusal(const std::string& msg);
    virtual void onConnected() {}
    virtual LinkZone zone();

    // Never null. `hooks` is not owned and must outlive its use; null puts back the
    // silent ones.
    static LinkHooks* get();
    static void install(LinkHooks* hooks);
};
