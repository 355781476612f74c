#pragma once

#include <string>

// Whether the game's table reader reads a CSV text back as it is written: every line ends
// in a line feed and is UTF-8 without a zero byte, every quote ends on its line, the
// reader's own split of each line gives the cells the text holds, no two columns share a
// name, every row has the header's count of cells and an id of its own in the decimal form
// the reader keys it by, and no byte-order mark or blank line is there. False with
// `error` naming the line and what is wrong with it.
bool checkTableText(const std::string& csv, std::string& error);
