#pragma once
#include <string>
#include <string_view>
#include <vector>

// Splits comma-separated text into rows of cells: double quotes switch quoting on and off anywhere
// in a cell, two double quotes inside quotes give one, commas and newlines inside quotes are
// text, carriage returns are dropped. The end of the text commits a pending cell and row. Never
// fails; a text without any row gives an empty list.
namespace CSVReader {

std::vector<std::vector<std::string>> ParseFromString(std::string_view text);

}  // namespace CSVReader
