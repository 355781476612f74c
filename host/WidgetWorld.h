#pragma once

#include "Communication/LinkHooks.h"
#include "devkit/WorldAnswers.h"

#include <json/value.h>

#include <map>
#include <memory>
#include <string>

class LoopbackGameServer;

// The dev world's game server on this machine for the host's own screens: what a widget
// screen asks as it opens, the server's script answers, with the real frame and cipher, as
// the dev peers answer the game. The screen stands for a role already logged in, so a new
// connection sends what waits and no role login; the waiting mask and the pop-ups are the
// game's own. The link is connected once it starts; while it lives its hooks are the link's.
class WidgetWorld final : public LinkHooks {
public:
    // Null, with a log line naming what is wrong, when the script cannot be read, the
    // settings hold no socket key or the link does not connect.
    static std::unique_ptr<WidgetWorld> start(const std::string& scriptPath);
    ~WidgetWorld() override;
    WidgetWorld(const WidgetWorld&) = delete;
    WidgetWorld& operator=(const WidgetWorld&) = delete;

    void showWaiting() override;
    void hideWaiting() override;
    void askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) override;
    void showRefusal(const std::string& msg) override;
    void onConnected() override;
    LinkZone zone() override;

    static constexpr int kRoleLogin = 11000;
    // The text of every answer of the world, as its server sends it, under its command.
    std::map<int, std::string> answerTexts() const;
    // The same of the script at that path, with no server: none when it cannot be read.
    static std::map<int, std::string> answerTextsOf(const std::string& scriptPath);
    // When the script's role logged in, by the server's clock: the screen's "now" starts there.
    long long loginTime() const;
    // What the script answers, as the dev peers tell the host of theirs.
    const WorldAnswers& answers() const { return answers_; }

private:
    WidgetWorld(std::unique_ptr<LoopbackGameServer> server, LinkHooks* game, Json::Value scriptAnswers);

    std::unique_ptr<LoopbackGameServer> server_;
    LinkHooks* game_;  // the hooks before, put back at the end
    Json::Value scriptAnswers_;  // the script's, over those of the one it extends
    WorldAnswers answers_;
};
