#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"

#include <string>
#include <vector>

// What the stores told, in order: "main" for the player record, else the id.
class HeardNotices : public Observer {
public:
    explicit HeardNotices(const Observable* player) : mPlayer(player) {}
    void updateSelf(void* param) override {
        const ObserverParam* heard = static_cast<ObserverParam*>(param);
        notices.push_back(heard->source == mPlayer ? "main" : std::to_string(heard->id));
    }
    std::vector<std::string> notices;

private:
    const Observable* mPlayer;
};

// The loopback link with the hero and item tables of the hero tests.
class ArenaWorld : public linktest::LinkTest {
protected:
    ArenaWorld() : heroes(folder) {}

    // Answers `command` with `reply`, sends, and waits until a notice of `until` comes.
    template <class Send>
    bool exchange(int command, const std::string& reply, const std::string& until, Send send) {
        server.answer(command, reply);
        send();
        return runUntil([&] {
            for (const std::string& notice : heard.notices) {
                if (notice == until) return true;
            }
            return false;
        });
    }
    // Sends a reply the stores must not take, and waits until the recorder heard it.
    template <class Send>
    bool exchangeIgnored(int command, const std::string& reply, Send send) {
        const size_t before = recorder.heard.size();
        server.answer(command, reply);
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }

    TableFolder folder;
    HeroData heroes;
    HeardNotices heard{MainModel::getInstance()};
};
