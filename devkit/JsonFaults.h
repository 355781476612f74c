#pragma once

#include <string>

// Where a hand-written JSON file (a config, a script, a settings file) goes wrong, for the
// line that names it: the host and the tools read such files, the game reads its own.
// Where a text that is no JSON stops parsing and why, as "line 3, column 7: Missing ','
// or '}' in object declaration"; empty when it parses.
std::string whereParseStops(const std::string& text);
// Where a JSON text first gives one object a key twice, as "line 3, column 5: Duplicate key:
// 'size'"; empty when no object does (or it is no JSON). The parse keeps the last value,
// so a hand-written file's first one would be dropped without a word.
std::string whereKeyRepeats(const std::string& text);
// Where text follows the JSON value, as "line 3, column 2"; empty when nothing but space
// does (or it is no JSON).
std::string whereTextFollows(const std::string& text);
