#pragma once

// The operation sent as "operType" of an astrology request.
enum ASTROLOGY_TYPE { ASTROLOGY_FREE = 1, ASTROLOGY_COIN = 2, ASTROLOGY_BREAK_OUT = 3, ASTROLOGY_ONE_KEY = 4 };

// The star-lighting requests. Each screen that needs the replies owns one; all of them
// share the one listener that stores the replies (StarsSuReplies).
class StarsSuController {
public:
    static constexpr int kGetStarsInfo = 10012;
    static constexpr int kAstrology = 10013;

    StarsSuController();
    StarsSuController(const StarsSuController&) = delete;
    StarsSuController& operator=(const StarsSuController&) = delete;

    void onGetStarsInfo();
    void onAstrologyAndBreakOut(ASTROLOGY_TYPE type);
};
