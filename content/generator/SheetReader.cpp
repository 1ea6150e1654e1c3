/*
 * Turns the text of a tab-separated sheet into a Sheet that CodeWriter can print as C++. Line ends
 * are normalised first, SplitRecords then cuts the text into records by the quoting rule, and Read
 * gives them meaning: leading comments, header, kinds, rows. Each record carries the line it began
 * on, so a later check can still name it. A malformed sheet ends in a SheetError thrown by Fail,
 * so the caller gets a whole sheet or none.
 */
#include "content/generator/SheetReader.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// quotedFirst keeps what the cell text loses: whether the first cell was written in quotes.
// IsBlank and the comment test in Read depend on it.
struct Record {
    int line = 0;
    std::vector<std::string> cells;
    bool quotedFirst = false;
};

// Drops only a \r that stands right before \n, so "a\r\nb" becomes "a\nb" and a lone \r stays in
// its cell. It runs before the split, so it also applies inside quoted cells.
std::string Normalised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw SheetError("line " + std::to_string(line) + ": " + what);
}

std::vector<Record> SplitRecords(std::string_view text) {
    std::vector<Record> records;
    Record record;
    int line = 1;
    record.line = line;
    std::string cell;
    size_t i = 0;
    bool atCellStart = true;
    auto endCell = [&] {
        record.cells.push_back(std::move(cell));
        cell.clear();
        atCellStart = true;
    };
    while (i < text.size()) {
        char c = text[i];
        if (atCellStart && c == '"') {
            if (record.cells.empty()) record.quotedFirst = true;
            int startLine = line;
            ++i;
            while (true) {
                if (i >= text.size()) Fail(startLine, "quoted cell is not closed");
                if (text[i] == '"') {
                    // Two quotes inside a quoted cell stand for one: "a ""b""" reads as a "b".
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                cell += text[i++];
            }
            // The tab or line break stays unread here; the next pass ends the cell with it.
            if (i < text.size() && text[i] != '\t' && text[i] != '\n') {
                Fail(line, "text after the closing quote of a cell");
            }
            atCellStart = false;
            continue;
        }
        // Set before the branches, since endCell turns it back to true for the next cell.
        atCellStart = false;
        if (c == '\t') {
            endCell();
        } else if (c == '\n') {
            endCell();
            records.push_back(std::move(record));
            record = Record{};
            record.line = ++line;
        } else if (c == '"') {
            Fail(line, "a cell with a double quote must be written in double quotes");
        } else {
            cell += c;
        }
        ++i;
    }
    // Keeps a last line that has no line break. After a final break all three tests are false, so
    // no empty record is added; a last line of "a" and a tab still gives two cells.
    if (!atCellStart || !cell.empty() || !record.cells.empty()) {
        endCell();
        records.push_back(std::move(record));
    }
    return records;
}

bool IsBlank(const Record& record) {
    // A line of only "" is not blank, and neither is one with just a tab, which has two cells.
    return record.cells.size() == 1 && record.cells[0].empty() && !record.quotedFirst;
}

ColumnKind KindOf(const std::string& kind, int line) {
    static const std::array<std::pair<std::string_view, ColumnKind>, 8> kinds = {{
        {"text", ColumnKind::Text},
        {"int", ColumnKind::Int},
        {"float", ColumnKind::Float},
        {"bool", ColumnKind::Bool},
        {"text[]", ColumnKind::TextList},
        {"int[]", ColumnKind::IntList},
        {"float[]", ColumnKind::FloatList},
        {"vector2", ColumnKind::Vector2},
    }};
    for (auto& [word, value] : kinds) {
        if (word == kind) return value;
    }
    Fail(line, "unknown column kind \"" + kind + "\"");
}

// Sheet and row names go into the C++ unchanged, as class and enum member names, so keywords must
// be refused.
bool IsKeyword(std::string_view word) {
    static const std::set<std::string_view> keywords = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
        "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
        "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
        "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
        "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
        "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
        "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
        "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
        "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
    return keywords.contains(word);
}

}  // namespace

bool SheetReader::IsIdentifier(std::string_view text) {
    if (text.empty()) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!letter(text[0])) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || digit(c) || c == '_'; });
}

std::vector<std::vector<std::string>> SheetReader::ReadRecords(std::string_view text) {
    std::vector<std::vector<std::string>> out;
    for (auto& record : SplitRecords(Normalised(text))) out.push_back(std::move(record.cells));
    return out;
}

Sheet SheetReader::Read(std::string_view text, const std::string& sheetName) {
    if (!IsIdentifier(sheetName) || IsKeyword(sheetName)) Fail(0, "sheet name is no class name: " + sheetName);
    auto records = SplitRecords(Normalised(text));
    size_t next = 0;
    // cells[0] exists in every record, as SplitRecords ends a cell before it stores one. A quoted
    // "#" is data, not a comment.
    while (next < records.size() && (IsBlank(records[next]) || (!records[next].quotedFirst &&
                                                                 records[next].cells[0].starts_with("#")))) {
        ++next;
    }
    if (next + 1 >= records.size()) Fail(1, "the header line and the kind line are missing");
    const Record& header = records[next];
    const Record& kinds = records[next + 1];
    if (header.cells[0] != "ID") Fail(header.line, "the header line must start with ID");
    if (kinds.cells[0] != "kind") Fail(kinds.line, "the kind line must start with kind");
    if (kinds.cells.size() != header.cells.size()) Fail(kinds.line, "one kind per column is needed");

    Sheet sheet;
    sheet.name = sheetName;
    std::set<std::string> headers;
    for (size_t i = 1; i < header.cells.size(); ++i) {
        const std::string& id = header.cells[i];
        // Keywords may pass here, since MemberName adds an underscore: "class" becomes _class.
        if (!IsIdentifier(id)) Fail(header.line, "column id is no identifier: \"" + id + "\"");
        if (!headers.insert(id).second) Fail(header.line, "column id appears twice: " + id);
        sheet.columns.push_back({id, KindOf(kinds.cells[i], kinds.line)});
    }

    std::set<std::string> names;
    // From here on "#" opens no comment; such a line fails as a row name.
    for (size_t r = next + 2; r < records.size(); ++r) {
        Record& record = records[r];
        if (IsBlank(record)) continue;
        const std::string& name = record.cells[0];
        if (!IsIdentifier(name) || IsKeyword(name)) Fail(record.line, "row name is no identifier: \"" + name + "\"");
        if (!names.insert(name).second) Fail(record.line, "row name appears twice: " + name);
        if (record.cells.size() > sheet.columns.size() + 1) Fail(record.line, "more cells than columns");
        SheetRow row;
        row.name = name;
        row.cells.assign(record.cells.begin() + 1, record.cells.end());
        // Pads a short row with empty cells, as CodeWriter::Source reads one cell per column: with
        // three columns, a row of "Foo" and "5" gets the cells "5", "" and "".
        row.cells.resize(sheet.columns.size());
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}
