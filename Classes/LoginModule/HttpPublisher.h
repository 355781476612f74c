#pragma once

#include <string>

#include "Utils/Model/SingleInstance.h"

// The game's contact with the publisher's own web services: the signed link to its
// customer-service page, and the report hooks of the login flow, which send nothing.
class HttpPublisher : public SingleInstance<HttpPublisher> {
public:
    // The page for the logged-in player; empty when the settings lack the page or key.
    std::string getCustomerServiceSystemUrl();

    void sendOpenGameMsg();
    void sendLoginGameMsg();
    void sendCreateRoleMsg();

    // Setting names (GameSettings::secret).
    static constexpr const char* kPageSetting = "customerServicePage";
    static constexpr const char* kChatPageSetting = "customerServiceChatPage";
    static constexpr const char* kSigningKeySetting = "customerServiceKey";

private:
    friend class SingleInstance<HttpPublisher>;
    HttpPublisher() = default;
};
