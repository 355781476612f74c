// The mail list comes from the server: any text, read twice as the list, adds its dated
// mails each time and never lowers the box's size, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Mail/MailController.h"
#include "Mail/MailModel.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    MailModel* mails = MailModel::getInstance();
    MailController::getInstance()->onRecvMessage(MailController::kGetMails, text.c_str());
    const size_t once = mails->getMails().size();
    const int boxSize = mails->getMailCountMax();
    MailController::getInstance()->onRecvMessage(MailController::kGetMails, text.c_str());
    if (mails->getMails().size() != 2 * once || mails->getMailCountMax() != boxSize) __builtin_trap();
    MailController::destroyInstance();
    MailModel::destroyInstance();
    return 0;
}
