#pragma once
// Reads a sheet file: "#" comment lines, then the header line ("ID" and the
// column ids), the kind line ("kind" and one kind per column), then one line
// per row (row name and cells), all separated by tabs. A cell in double
// quotes may hold tabs, line breaks and doubled quotes.
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/generator/Sheet.h"

class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SheetReader {
public:
    // Throws SheetError with the line number for a malformed sheet.
    static Sheet Read(std::string_view text, const std::string& sheetName);
    // Splits the text into lines of cells by the quoting rule alone.
    static std::vector<std::vector<std::string>> ReadRecords(std::string_view text);
    static bool IsIdentifier(std::string_view text);
};
