#pragma once

#include <string>

// Facts of the device and of the build, asked of the host activity each time; every
// question has a fixed answer for a host that lacks the method.
class SystemUtils {
public:
    // The Java class of the host activity, as JNI names it.
    static constexpr const char* kActivityClass = "com/kestu/vardel/AppActivity";

    // Ends the game: the director stops at the end of the frame.
    static void quitGame();

    static int getChannelId();
    static int getSubChannel();
    static std::string getCpAppId();
    static std::string getServerId();
    static int getUaid();
    static std::string getLogoImg();
    static std::string getCentralServer();
    static bool isOrvaneConfig();
    static std::string getMAC();
    static std::string getIMEI();
    static void setScreenLight(bool on);
    static std::string getIDFV();
    static std::string getGameVersion();
    static std::string getFontFileName();

    static std::string getLOGIN_SERVER_URL();
    static std::string getREGISTER_URL();
    static std::string getTRY_GAME_URL();
    static std::string getMODIFY_PWD_URL();
    static std::string getACTIVATE_URL();
    static std::string getZONE_LIST_URL();
    static std::string getHistory_ROLE_LIST_URL();
    static std::string getSEND_DEV_ID_URL();
    static std::string getVERSION_INFO_URL();
    static std::string getGAME_BOARD_URL();

    // Forgets the chosen font (a new process in tests).
    static void resetFontForTest();

private:
    static std::string accountUrl(const char* path);

    static std::string fontName;
};
