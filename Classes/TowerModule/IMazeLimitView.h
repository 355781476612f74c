#pragma once

#include <vector>

#include "ToolModule/tagTOOL_INFO.h"

// The offer pop-up, told once the stores hold the purchase reply.
class IMazeLimitView {
public:
    virtual void onLimitBuyResult(const int& result, const std::vector<tagTOOL_New_INFO>& items) = 0;

protected:
    ~IMazeLimitView() = default;
};
