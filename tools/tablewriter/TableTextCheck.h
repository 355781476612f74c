#pragma once

#include <string>

// Whether the game's table reader reads a CSV text back as it is written: every line ends
// in a line feed and is UTF-8 without a zero byte, every quote ends on its line, the
// reader's own split of each line gives the cells the text holds, no two columns share a
// name, and every row has the id the reader keys it by. False with `error` naming the
// line and what is wrong with it.
bool checkTableText(const std::string& csv, std::string& error);
