/*
 * Sends the four artifact commands and spreads their replies over the stores. A send first makes
 * sure the single instance exists and listens; a reply comes back through onRecvMessage, is
 * checked by acceptOrTell and then updates the model, which tells its observers. Refine and save
 * replies also refresh currencies, heroes and items, before the artifact itself. A reply that is
 * not accepted yields only a kCommandRefused notice.
 */
#include "Artifact/ArtifactController.h"

#include "Artifact/ArtifactModel.h"
#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

constexpr int kOneGoldRefineText = 10002;
constexpr int kTenGoldRefinesText = 10003;

// What a refine or save changes beside the artifact: currencies, heroes, items.
void applyStores(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
}

// The gold refines asked for are reported as purchases.
void reportGoldRefines(int refines, int goldPerRefine) {
    DataManager* data = DataManager::getInstance();
    if (refines == 1) {
        TalkingData::onPurchase(data->searchCommonTexdtById(kOneGoldRefineText), 1, goldPerRefine);
    } else if (refines == 10) {
        // Ten refines are reported as one purchase at the whole price: at 20 gold each, 200. The
        // 10.0 makes the product a double, so it cannot overflow an int. Counts other than 1 and
        // 10 report nothing.
        TalkingData::onPurchase(data->searchCommonTexdtById(kTenGoldRefinesText), 1, goldPerRefine * 10.0);
    }
}

}  // namespace

// Registered for exactly the life of the object; the destructor takes it off again so that the
// communicator keeps no dead pointer.
ArtifactController::ArtifactController() { SocketCommunicator::getInstance()->addListener(this); }

ArtifactController::~ArtifactController() { SocketCommunicator::getInstance()->removeListener(this); }

void ArtifactController::send(int command, const char* text) {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(command, text);
}

void ArtifactController::sendArtifact(int command, int artifactId) {
    Json::Value body;
    body["artId"] = artifactId;
    send(command, reply::compact(body).c_str());
}

void ArtifactController::sendGetArtifactMainMsg() { send(kMainInfo, ""); }

void ArtifactController::sendActiveArtifactMsg(int artifactId) { sendArtifact(kActivate, artifactId); }

void ArtifactController::sendRefineArtifactMsg(int artifactId, int times, int refineType) {
    Json::Value body;
    body["artId"] = artifactId;
    body["times"] = times;
    body["refType"] = refineType;
    send(kRefine, reply::compact(body).c_str());
}

void ArtifactController::sendSaveRefineMsg(int artifactId) { sendArtifact(kSave, artifactId); }

void ArtifactController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kMainInfo: parseArtifactMainMsg(json); break;
        case kActivate: parseActiveMsg(json); break;
        case kRefine: parseRefineMsg(json); break;
        case kSave: parseSaveRefineMsg(json); break;
        default: break;
    }
}

// On true, root holds the reply and the caller may apply it; on false the observers have been told
// and the caller just returns.
bool ArtifactController::acceptOrTell(int command, const char* json, Json::Value& root) {
    if (acceptReply(json, root)) return true;
    if (!root.isObject()) engine::log("ArtifactController: reply %d is not readable", command);
    // The notice carries the address of a parameter, so observers must read the int during the
    // call and not keep the pointer.
    ArtifactModel::getInstance()->notifyChange(kCommandRefused, &command);
    return false;
}

void ArtifactController::parseArtifactMainMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kMainInfo, json, root)) return;
    ArtifactModel::getInstance()->updateDataFromSvr(reply::object(root, "data"));
}

void ArtifactController::parseActiveMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kActivate, json, root)) return;
    // Nothing more is read from an accepted reply: the model marks its own current artifact as
    // active.
    ArtifactModel::getInstance()->updateActiveData();
}

void ArtifactController::parseRefineMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kRefine, json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    // The stores go first, since updateRefineData notifies the observers and they may read the new
    // currencies at that moment.
    applyStores(data);
    ArtifactModel* model = ArtifactModel::getInstance();
    reportGoldRefines(model->getRefineType(), model->getRefineCost().goldNum);
    model->updateRefineData(data);
    model->notifyObservers(nullptr);
}

void ArtifactController::parseSaveRefineMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kSave, json, root)) return;
    applyStores(reply::object(root, "data"));
    // The artifact's new values are not taken from the reply; the model adds the proposal it
    // already holds.
    ArtifactModel::getInstance()->updateSaveData();
}
