#pragma once

#include <functional>
#include <string>
#include <string_view>

// The text of a variable, or nothing when there is none of that name.
using VariableLookup = std::function<const std::string*(std::string_view name)>;

// Replaces each {...} in the text. Inside stands a variable, or an expression over variables,
// numbers and 'texts' with + - * / %, comparisons, ! && ||, ?: and the functions floor, abs, min,
// max, sin and cos (degrees) and pick(index, a, b, ...). {n:3} pads a whole number with zeros.
// Throws std::invalid_argument.
std::string Substitute(std::string_view text, const VariableLookup& lookup);

// Empty, "0" and "false" are false.
bool IsTrue(std::string_view text);
