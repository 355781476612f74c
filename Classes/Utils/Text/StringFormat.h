#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

// The small text formats of the game: list-valued table cells, numbers and countdowns
// shown to the player, hex colours and checks on typed names. Words come from the
// common text table. Every parser appends to the container it is given.
class StringFormat {
public:
    // "a|b|c"; "-1" or "" gives nothing; an empty piece ends the list.
    static void parseCsvStringVec(std::string text, std::vector<int>& out);
    // "a,b,c"; "-1" reads as -1.
    static void parseCsvStringVecByDu(std::string text, std::vector<int>& out);
    // "a;b;c"; "-1" reads as -1.
    static void parseCsvStringVecBySemi(std::string text, std::vector<int>& out);
    // "a|b|c" as floats; "-1" reads as -1.
    static void parseCsvFloatVec(std::string text, std::vector<float>& out);
    static void parseCsvStringVec(std::string text, std::vector<std::string>& out, char separator);
    // "a<separator>b" split at the first separator; a text without it gives the same number twice.
    static std::pair<int, int> parseNumberPair(const std::string& text, char separator);
    // "k,v|k,v"; the first pair of a key wins.
    static void parseCsvStringMap(std::string text, std::map<int, int>& out);
    // "a,b|c,d,e": one vector per group, an empty number inside a group reads as 0.
    static void parseCsvStringVec(std::string text, std::vector<std::vector<int>>& out);

    // Every piece between separators, empty ones included.
    static void split(std::vector<std::string>& out, std::string text, std::string separator);

    // Six hex digits, red, green, blue.
    static engine::Color3B parseCsvStringToColor(const std::string& text);
    static int hex2dec(const char* text);
    static int c2i(char c);

    static std::string intToStr(int value);
    static std::string floatToStr(float value);
    // Plain below 100000 (1000000 when large), else in units of ten thousand.
    static std::string formatNumber(int value, bool large);
    // 0 to 9999 spelled out in words.
    static std::string intNumChangeToCh(int value);
    static int getDigit(int value);
    // "hh:mm:ss", with the days and the day word in front when there are any.
    static std::string convertSecToFormatTime(int seconds);
    // Display columns: ASCII counts one, any other character two.
    static int getStringLenth(std::string text);

    static bool machGroupId(const char* text);
    static bool machString_E_N_UNDERLINE(const char* text);
};
