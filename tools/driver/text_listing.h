#pragma once

#include <ostream>
#include <string>
#include <string_view>

// One line of the text listing: the language's number, a tab, the slot ("STR_shop[3]"), a tab and
// the text, with its line ends and tabs written as \n, \r and \t so that it stays on one line.
std::string TextListingLine(int language, std::string_view slot, std::string_view text);

// Every composed text of every language, one line each, in the order of the language numbers and
// then of the slots.
void ListTexts(std::ostream& out);
