/*
 * Reads the text in one pass, collecting characters into a cell, cells into a row and rows into
 * the result, with a single flag for being inside quotes.
 */
#include "External/Services/Localizedtext/Runtime/CSVReader.hpp"

namespace CSVReader {

namespace {

struct Reader {
  std::string cell;
  std::vector<std::string> row;
  std::vector<std::vector<std::string>> rows;

  void CloseCell() {
    row.push_back(cell);
    cell.clear();
  }
  void CommitRow() {
    rows.push_back(row);
    row.clear();
  }
};

}  // namespace

std::vector<std::vector<std::string>> ParseFromString(std::string_view text) {
  Reader r;
  bool inQuotes = false;
  bool committed = true;  // nothing pending since the last committed row
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool last = i + 1 == text.size();
    // Skipped before committed changes, so a carriage return after the last newline adds no empty
    // row.
    if (c == '\r') continue;
    committed = false;
    if (c == '"' && !inQuotes) {
      inQuotes = true;
    } else if (c == '"') {
      if (last) {
        r.CloseCell();
        r.CommitRow();
        committed = true;
      } else if (text[i + 1] == '"') {
        r.cell.push_back('"');
        // Steps over the second quote, which would otherwise end the quoting.
        ++i;
      } else {
        inQuotes = false;
      }
    } else if ((c == ',' || c == '\n') && !inQuotes) {
      r.CloseCell();
      // A comma that ends the text also ends the row, without an empty cell after it: "a," gives
      // one cell.
      if (c == '\n' || last) {
        r.CommitRow();
        committed = true;
      }
    } else {
      r.cell.push_back(c);
    }
  }
  if (!committed) {
    r.CloseCell();
    r.CommitRow();
  }
  return r.rows;
}

}  // namespace CSVReader
