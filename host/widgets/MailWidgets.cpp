/*
 * Destroys the shared mail model on request and, separately, builds the mailbox screen.
 */
#include "widgets/MailWidgets.h"

#include "Mail/MailModel.h"
#include "Mail/Screens/LayerMail.h"

void freshMailbox() { MailModel::destroyInstance(); }

engine::Node* worldMailbox() { return LayerMail::create(); }
