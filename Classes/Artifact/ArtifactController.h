#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

// The four artifact commands: main info, activate, refine and save. It listens for the
// whole login (made by the first send), so a refine or save the server made after the
// screen closed still reaches the stores. Artifact ids are order + 10.
class ArtifactController : public ICommListener, public SingleInstance<ArtifactController> {
public:
    static constexpr int kMainInfo = 16010;
    static constexpr int kActivate = 16011;
    static constexpr int kRefine = 16012;
    static constexpr int kSave = 16013;
    // The model's notice of a refused or unreadable reply to one of these; its data is the
    // command (an int). No command and no other notice uses this id.
    static constexpr int kCommandRefused = 19999;

    static void sendGetArtifactMainMsg();
    static void sendActiveArtifactMsg(int artifactId);
    // `refineType` 1 an ordinary refine for coin, 2 an advanced one for gold.
    static void sendRefineArtifactMsg(int artifactId, int times, int refineType);
    static void sendSaveRefineMsg(int artifactId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<ArtifactController>;
    ArtifactController();
    ~ArtifactController() override;

    static void send(int command, const char* text);
    static void sendArtifact(int command, int artifactId);
    // acceptReply, telling the model's observers when the reply is not applied.
    bool acceptOrTell(int command, const char* json, Json::Value& root);
    void parseArtifactMainMsg(const char* json);
    void parseActiveMsg(const char* json);
    void parseRefineMsg(const char* json);
    void parseSaveRefineMsg(const char* json);
};
