#pragma once

// The item icon's overlays from the lowest up, and the pictures several of them share.
namespace toolheader {

constexpr int kIconZ = 1;
constexpr int kMaskZ = 4;
constexpr int kFrameZ = 5;
constexpr int kCornerZ = 8;
constexpr int kMarkZ = 9;
constexpr int kTopMarkZ = 10;
constexpr int kGlowZ = 19;
constexpr int kSweepZ = 99;

constexpr int kHeroKind = 4;

inline constexpr const char* kGlobal = "Image/Icon/global/";
inline constexpr const char* kCountBackground = "Image/Icon/global/img_shuliang_di.png";
inline constexpr const char* kJieshuStar = "Image/Icon/global/img_icon_jieshu.png";

}  // namespace toolheader
