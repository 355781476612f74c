#pragma once

#include "Widget/GuideHook.h"

#include <vector>

// What the shared pop-ups offer the tutorial while it lives: the interface ids started at
// once and those started on the next frame.
struct GuideHookRecorder {
    GuideHookRecorder() {
        GuideHook::set([this](int interfaceId) { now.push_back(interfaceId); },
                       [this](int interfaceId) { nextFrame.push_back(interfaceId); });
    }
    ~GuideHookRecorder() { GuideHook::set(nullptr, nullptr); }
    GuideHookRecorder(const GuideHookRecorder&) = delete;
    GuideHookRecorder& operator=(const GuideHookRecorder&) = delete;

    std::vector<int> now;
    std::vector<int> nextFrame;
};
