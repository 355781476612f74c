// The mail replies come from the server. The input is text in sections split by lines "%%":
// the texts of a 21001 (read twice), 21002, 21003 and 21004 reply. Whatever comes, a mail id
// is held once, a list read again adds nothing and never lowers the box's size, opening and
// taking remove nothing, a deletion of one mail removes at most that one, and nothing
// escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "engine/Log.h"

namespace {

bool idsOnce(const std::deque<MAIL_INFO>& mails) {
    std::set<int> ids;
    for (const MAIL_INFO& mail : mails) {
        if (!ids.insert(mail.id).second) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 4);
    MailModel* mails = MailModel::getInstance();
    MailController* controller = MailController::getInstance();
    controller->onRecvMessage(MailController::kGetMails, parts[0].c_str());
    const size_t once = mails->getMails().size();
    const int boxSize = mails->getMailCountMax();
    controller->onRecvMessage(MailController::kGetMails, parts[0].c_str());
    if (mails->getMails().size() != once || mails->getMailCountMax() != boxSize || !idsOnce(mails->getMails())) {
        __builtin_trap();
    }
    controller->onRecvMessage(MailController::kOpenMail, parts[1].c_str());
    controller->onRecvMessage(MailController::kGetAccessory, parts[2].c_str());
    if (mails->getMails().size() != once) __builtin_trap();
    Json::Value root;
    const bool oneDeleted = fuzzAccepted(parts[3], root) && reply::toInt(root, "mailId") >= 0;
    controller->onRecvMessage(MailController::kDeleteMail, parts[3].c_str());
    if (oneDeleted && mails->getMails().size() + 1 < once) __builtin_trap();
    DataCollection::clearData();
    return 0;
}
