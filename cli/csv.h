// The CSV mode of pozmod-cli: rows as spreadsheets save them, one column's data answered in a
// field appended to each row, every other byte passed through as it came.
//
// Written here rather than taken from a library: the parsers Debian has (libcsv, and
// fast-cpp-csv-parser with its columns fixed at compile time) hand back unquoted values, from
// which the row's own bytes (its quoting, blanks, line ends, encoding) cannot be written back,
// and neither is built for mingw-w64 or emscripten. What is needed is small: RFC 4180's quotes
// to find where fields and rows end, and the one value unquoted.
#pragma once

#include "modes.h"
#include "options.h"
#include "output.h"
#include "text_input.h"

#include <cstddef>
#include <string_view>

namespace cli {

struct CsvSettings {
    Mode mode = Mode::Ordinary; // Ordinary appends the reference, Check the verdict
    std::string_view column;    // the header's text of the column, or its number from 1
    char delimiter = 0;         // ';', ',' or '\t'; 0: the one the header line uses most
};

// The header (the first row) gets the field "Poziv na broj" (with Check: "Provera"), each other
// row its answer, quoted when it must be; a line with nothing on it passes through as it is.
// A row without data in the column, a row with too few fields, and a quote that never closes
// (the row runs to the end of the input or past `rowLimit` bytes: the row is then its first
// line, and what follows is read again as rows) get an empty field, are named by their row
// number on standard error, and make the result invalid. A column the header lacks is a usage
// error, and nothing is written. The output keeps the input's byte-order mark, and UTF-16 input
// gets UTF-16 output. Memory stays within `rowLimit` and the read buffer.
RunResult RunCsv(const CsvSettings& settings, const ReadFunction& source, Output& out,
                 std::size_t rowLimit = std::size_t{1} << 20, std::size_t bufferSize = std::size_t{1} << 20);

} // namespace cli
