#pragma once

// The card drawing's requests.
class TakeCardController {
public:
    static constexpr int kCardInfo = 10010;

    // The draw information (free draws, draw orders), with an empty body.
    static void onGetCardInfo();
};
