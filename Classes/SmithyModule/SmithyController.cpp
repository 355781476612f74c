/*
 * Sends the workshop's item requests to the server and turns the replies into store updates and
 * notices. A request method runs its local test, if it has one, then sends a small JSON body. The
 * reply comes back through onRecvMessage, which picks a parser by command. Each parser refuses bad
 * replies first, then updates the player, hero and item stores, and only then tells SmithyModel
 * and the hero side, so whoever is told reads the new state. The kind of the last refine request
 * is kept between request and reply.
 */
#include "SmithyModule/SmithyController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroNotice.h"
#include "MainModule/MainModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

// Currencies, heroes, then items: the change list has one entry per updated item.
std::vector<tagTOOL_Change_INFO> applyReply(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    std::vector<tagTOOL_Change_INFO> changes;
    // The item store goes last and fills the list; the parsers look changed items up again by id,
    // so they need this update done first.
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), &changes, nullptr);
    return changes;
}

// A probe: a template the equipment table lacks is no equipment.
// A probe: a template the equipment table lacks is no equipment.
bool isEquipmentTemplate(int templateId) {
    return DataManager::getInstance()->searchEquipmentById(templateId) != nullptr;
}

}  // namespace

// Listening is tied to the object's lifetime: the destructor must undo this, or the communicator
// would keep a pointer to a dead listener.
SmithyController::SmithyController() { SocketCommunicator::getInstance()->addListener(this); }

SmithyController::~SmithyController() { SocketCommunicator::getInstance()->removeListener(this); }

void SmithyController::send(int command, const Json::Value& body) {
    // The compact text is a temporary that lives only until sendMessage returns.
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

Json::Value SmithyController::itemBody(int id) {
    Json::Value body;
    body["itemId"] = id;
    return body;
}

int SmithyController::handleQH(int id, int times) {
    const int code = SmithyModel::getInstance()->isEquQHValid(id);
    if (code != 0) return code;
    Json::Value body = itemBody(id);
    // One step gives 0, while any other count, such as 10 or 0, gives 1; the number itself is not
    // sent.
    body["autoflag"] = times == 1 ? 0 : 1;
    send(kStrengthen, body);
    return 0;
}

void SmithyController::handleQH_HorseBook(int id, const std::vector<int>* templates) {
    Json::Value body = itemBody(id);
    if (templates != nullptr) {
        // Repeats matter: {5, 5, 8} offers two units of 5 and one of 8. A null or empty list
        // leaves the key out.
        for (const int templateId : *templates) body["itemList"].append(templateId);
    }
    send(kStrengthenHorseBook, body);
}

int SmithyController::handleJJ(int id, int skip) {
    const int code = skip == 0 ? SmithyModel::getInstance()->isEquJJValid(id) : 0;
    if (code != 0) return code;
    send(kAdvance, itemBody(id));
    return 0;
}

bool SmithyController::handleCL(int id) {
    send(kRefine, itemBody(id));
    m_eCLType = OBS_PARAM_TYPE_SM_CL;
    return true;
}

bool SmithyController::handleCLDegrade(int id, int gold) {
    if (MainModel::getInstance()->getMainParam()->gold < gold) return false;
    send(kRefineDegrade, itemBody(id));
    // Changed only once a request goes out, so a refusal for lack of gold leaves the kind of an
    // earlier pending refine alone.
    m_eCLType = OBS_PARAM_TYPE_SM_CL_DEGRADE;
    return true;
}

void SmithyController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kStrengthen:
        case kStrengthenHorseBook: parseStrengthenMsg(command, json); break;
        case kAdvance: parseAdvanceMsg(json); break;
        case kRefine:
        case kRefineDegrade: parseRefineMsg(command, json); break;
        default: break;
    }
}

bool SmithyController::acceptOrTell(int command, const char* json, Json::Value& root) {
    if (acceptReply(json, root)) return true;
    if (!root.isObject()) engine::log("SmithyController: reply %d is not readable", command);
    // The pointer is to this call's own parameter, so an observer must read the command during the
    // notice.
    SmithyModel::getInstance()->notifyChange(kCommandRefused, &command);
    return false;
}

void SmithyController::parseStrengthenMsg(int command, const char* json) {
    Json::Value root;
    if (!acceptOrTell(command, json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    std::vector<tagTOOL_Change_INFO> changes = applyReply(data);
    if (!changes.empty()) {
        changes.front().reserved = reply::toInt(data, "prbFlag") == 1 ? 1 : 0;
        SmithyModel* smithy = SmithyModel::getInstance();
        // Tells of the first changed item that is held as equipment, then stops; getEquType gives
        // 0 for others, such as used materials.
        for (const tagTOOL_Change_INFO& change : changes) {
            if (smithy->getEquType(change.id) == 0) continue;
            smithy->onEquQHResult(&change);
            break;
        }
    }
    // Sent even when no item changed, and under the plain strengthen id for both strengthen
    // commands.
    noticeHeroCommand(kStrengthen);
}

void SmithyController::parseAdvanceMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kAdvance, json, root)) return;
    const std::vector<tagTOOL_Change_INFO> changes = applyReply(reply::object(root, "data"));
    for (const tagTOOL_Change_INFO& change : changes) {
        if (isEquipmentTemplate(change.templateId)) SmithyModel::getInstance()->onEquJJResult(&change);
    }
    noticeHeroCommand(kAdvance);
}

void SmithyController::parseRefineMsg(int command, const char* json) {
    Json::Value root;
    if (!acceptOrTell(command, json, root)) return;
    const std::vector<tagTOOL_Change_INFO> changes = applyReply(reply::object(root, "data"));
    for (const tagTOOL_Change_INFO& change : changes) {
        if (isEquipmentTemplate(change.templateId)) SmithyModel::getInstance()->onEquCLResult(&change, m_eCLType);
    }
    noticeHeroCommand(kRefine);
}
