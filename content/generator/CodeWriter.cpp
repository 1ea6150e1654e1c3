#include "content/generator/CodeWriter.h"

#include <cstdio>
#include <sstream>

namespace {

struct KindCode {
    const char* type;
    const char* initialiser;  // for plain values, so a field never reads as garbage
    const char* parse;        // ContentCell function
    bool takesField;          // whether the parse logs with the field name
};

KindCode CodeOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Text: return {"std::string", "", "Text", false};
        case ColumnKind::Int: return {"int32_t", " = 0", "Int", true};
        case ColumnKind::Float: return {"float", " = 0.0f", "Float", true};
        case ColumnKind::Bool: return {"bool", " = false", "Bool", true};
        case ColumnKind::TextList: return {"std::vector<std::string>", "", "TextList", false};
        case ColumnKind::IntList: return {"std::vector<int32_t>", "", "IntList", true};
        case ColumnKind::FloatList: return {"std::vector<float>", "", "FloatList", true};
        case ColumnKind::Vector2: return {"Vector2", "", "Vector", true};
    }
    return {"std::string", "", "Text", false};
}

std::string RowClass(const Sheet& sheet) { return sheet.name + "Row"; }

const char* kBanner = "// Generated from content/sheets/%s.tsv by content_gen; edit the sheet, not this file.\n";

std::string Banner(const Sheet& sheet) {
    char line[512];
    std::snprintf(line, sizeof line, kBanner, sheet.name.c_str());
    return line;
}

}  // namespace

std::string CodeWriter::FieldName(const std::string& header) { return "_" + header; }

std::string CodeWriter::MemberName(const std::string& header) {
    if (!header.empty() && header[0] >= 'A' && header[0] <= 'Z') return header + "_";
    return "_" + header;
}

std::string CodeWriter::Literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    // Octal escapes stop after three digits, so a following
                    // digit cannot run into them.
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\%03o", c);
                    out += escape;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string CodeWriter::Header(const Sheet& sheet) {
    const std::string row = RowClass(sheet);
    const std::string nested = "Nested" + sheet.name;
    std::ostringstream h;
    h << Banner(sheet) << "#pragma once\n\n"
      << "#include <cstddef>\n#include <cstdint>\n#include <span>\n#include <string>\n"
      << "#include <string_view>\n#include <vector>\n\n"
      << "#include \"content/ContentTypes.h\"\n#include \"content/IContentRow.h\"\n"
      << "#include \"content/IContentTable.h\"\n\n";

    h << "class " << row << " : public IContentRow {\npublic:\n"
      << "    static constexpr int Length = " << sheet.columns.size() << ";\n\n";
    for (const auto& column : sheet.columns) {
        auto code = CodeOf(column.kind);
        h << "    " << code.type << ' ' << MemberName(column.header) << code.initialiser << ";\n";
    }
    h << "\n    // The row name is not kept; cells come in column order and missing\n"
      << "    // ones read as empty.\n"
      << "    " << row << "(std::string_view rowName, std::span<const std::string_view> cells);\n\n"
      << "    std::string operator[](int index) const { return GetStringDataByIndex(index); }\n"
      << "    std::string GetStringDataByIndex(int index) const override;\n"
      << "    std::string GetStringData(std::string_view colID) const override;\n"
      << "    std::string ToString() const override;\n};\n\n";

    h << "class " << sheet.name << " final : public IContentTable {\npublic:\n"
      << "    enum class rowIds : int32_t {\n";
    for (size_t i = 0; i < sheet.rows.size(); ++i) {
        h << "        " << sheet.rows[i].name << " = " << i << ",\n";
    }
    h << "    };\n\n"
      << "    // Built on the first call, once per process.\n"
      << "    static const " << sheet.name << "& Instance();\n\n"
      << "    std::vector<std::string> rowNames;\n"
      << "    std::vector<" << row << "> Rows;\n\n"
      << "    const " << row << "* GetRow(rowIds in_RowID) const;\n"
      << "    const " << row << "* GetRow(std::string_view in_RowString) const;\n"
      << "    const IContentRow* GetGenRow(rowIds in_RowID) const;\n"
      << "    const IContentRow* GetGenRow(std::string_view in_RowString) const override;\n"
      << "    std::size_t RowCount() const override { return Rows.size(); }\n"
      << "    const IContentRow& RowAt(std::size_t position) const override { return Rows.at(position); }\n\n"
      << "private:\n"
      << "    " << sheet.name << "();\n"
      << "    struct " << nested << ";\n};\n";
    return h.str();
}

std::string CodeWriter::Source(const Sheet& sheet) {
    const std::string row = RowClass(sheet);
    const std::string table = sheet.name;
    const std::string nested = "Nested" + sheet.name;
    const size_t columns = sheet.columns.size();
    std::ostringstream s;
    s << Banner(sheet) << "#include \"content/generated/" << table << ".h\"\n\n"
      << "#include <array>\n#include <iterator>\n\n"
      << "#include \"content/ContentCell.h\"\n#include \"content/ContentLookup.h\"\n"
      << "#include \"content/ContentRowText.h\"\n#include \"content/ContentValueText.h\"\n\n";

    s << "namespace {\n\nconstexpr std::array<std::string_view, " << columns << "> kColumnIds = {";
    for (size_t i = 0; i < columns; ++i) s << (i ? ", " : "") << Literal(sheet.columns[i].header);
    s << "};\n\n}  // namespace\n\n";

    s << row << "::" << row << "(std::string_view, std::span<const std::string_view> cells) {\n"
      << "    auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string_view(); };\n";
    for (size_t i = 0; i < columns; ++i) {
        const auto& column = sheet.columns[i];
        auto code = CodeOf(column.kind);
        s << "    " << MemberName(column.header) << " = ContentCell::" << code.parse << "(cell(" << i << ")";
        if (code.takesField) s << ", " << Literal(FieldName(column.header));
        s << ");\n";
    }
    s << "}\n\n";

    s << "std::string " << row << "::GetStringDataByIndex(int index) const {\n    switch (index) {\n";
    for (size_t i = 0; i < columns; ++i) {
        s << "        case " << i << ": return ContentValueText::Of(" << MemberName(sheet.columns[i].header)
          << ");\n";
    }
    s << "        default: return {};\n    }\n}\n\n";

    s << "std::string " << row << "::GetStringData(std::string_view colID) const {\n"
      << "    return GetStringDataByIndex(ContentRowText::FindColumn(kColumnIds, colID));\n}\n\n";
    s << "std::string " << row << "::ToString() const { return ContentRowText::Join(*this, kColumnIds); }\n\n";

    s << "struct " << table << "::" << nested << " {\n"
      << "    static const " << table << "& Get() {\n"
      << "        static const " << table << " instance;\n"
      << "        return instance;\n    }\n};\n\n";
    s << "const " << table << "& " << table << "::Instance() { return " << nested << "::Get(); }\n\n";

    s << table << "::" << table << "() {\n";
    if (!sheet.rows.empty()) {
        s << "    static constexpr std::string_view kRowNames[] = {\n";
        for (const auto& r : sheet.rows) s << "        " << Literal(r.name) << ",\n";
        s << "    };\n";
        if (columns > 0) {
            s << "    static constexpr std::string_view kCells[][" << columns << "] = {\n";
            for (const auto& r : sheet.rows) {
                s << "        {";
                for (size_t i = 0; i < columns; ++i) s << (i ? ", " : "") << Literal(r.cells[i]);
                s << "},\n";
            }
            s << "    };\n";
        }
        s << "    rowNames.assign(std::begin(kRowNames), std::end(kRowNames));\n"
          << "    Rows.reserve(std::size(kRowNames));\n"
          << "    for (std::size_t i = 0; i < std::size(kRowNames); ++i) {\n";
        if (columns > 0) {
            s << "        Rows.emplace_back(kRowNames[i], kCells[i]);\n";
        } else {
            s << "        Rows.emplace_back(kRowNames[i], std::span<const std::string_view>());\n";
        }
        s << "    }\n";
    }
    s << "}\n\n";

    s << "const " << row << "* " << table << "::GetRow(rowIds in_RowID) const {\n"
      << "    auto id = static_cast<int32_t>(in_RowID);\n"
      << "    return ContentLookup::CheckRowId(id, Rows.size()) ? &Rows[static_cast<std::size_t>(id)] : nullptr;\n"
      << "}\n\n";
    s << "const " << row << "* " << table << "::GetRow(std::string_view in_RowString) const {\n"
      << "    auto position = ContentLookup::FindRowName(rowNames, in_RowString);\n"
      << "    return position ? &Rows[*position] : nullptr;\n}\n\n";
    s << "const IContentRow* " << table << "::GetGenRow(rowIds in_RowID) const { return GetRow(in_RowID); }\n\n";
    s << "const IContentRow* " << table << "::GetGenRow(std::string_view in_RowString) const {\n"
      << "    return GetRow(in_RowString);\n}\n";
    return s.str();
}

std::string CodeWriter::TableList(const std::vector<std::string>& sheetNames) {
    std::ostringstream s;
    s << "// Generated by content_gen from the list of sheets; do not edit.\n"
      << "#include \"content/ContentTableList.h\"\n\n";
    for (const auto& name : sheetNames) s << "#include \"content/generated/" << name << ".h\"\n";
    s << "\nconst std::vector<ContentTableEntry>& ContentTableList::All() {\n"
      << "    static const std::vector<ContentTableEntry> tables = {\n";
    for (const auto& name : sheetNames) {
        s << "        {" << Literal(name) << ", []() -> const IContentTable& { return " << name
          << "::Instance(); }},\n";
    }
    s << "    };\n    return tables;\n}\n";
    return s.str();
}
