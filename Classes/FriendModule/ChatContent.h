#pragma once

#include <string>

// One chat line as shown: "strContent" is the sender's name (or the own-name label), ": "
// and the message.
struct CHAT_CONTENT {
    int userId = 0;
    int type = 0;
    int vipLvl = 0;
    int lvl = 0;
    int resId = 0;
    std::string strTime;
    std::string strName;
    std::string strContent;
    // Measured when the line is stored.
    int disHeight = 0;
    int disFirstLineLen = 0;
    bool isRead = false;
    bool isShow = false;
    int toId = 0;
    bool isFriend = false;
};
