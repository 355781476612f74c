#pragma once

#include <map>
#include <string>

// Analytics reports, each one static call on the analytics class of the Java side.
// A method the Java side lacks makes its report do nothing. Game thread only.
class TalkingData {
public:
    static void loginTalkingData(std::string account, std::string zone, std::string roleName);
    static void setLevel(int level);
    static void onReward(double amount, std::string reason);
    static void onPurchase(std::string item, int count, double price);
    static void onUse(std::string item, int count);
    static void onBegin(std::string mission);
    static void onCompleted(std::string mission);
    static void onFailed(std::string mission, std::string cause);
    // The pairs reach Java as a HashMap filled in key order.
    static void onEvent(std::string name, std::map<std::string, std::string> values);

    static constexpr const char* kJavaClass = "com/u8/sdk/TalkingData";
};
