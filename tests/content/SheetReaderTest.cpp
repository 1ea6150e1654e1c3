// The sheet file format and the names the generator gives fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/generator/CodeWriter.h"
#include "content/generator/SheetReader.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

TEST(SheetReaderTest, QuotedCellsHoldTabsBreaksAndQuotes) {
    struct Case {
        const char* text;
        Records records;
    };
    // The cases cover the rules one by one: a doubled quote inside quotes stands for one quote, a
    // last line needs no line break, and CR LF ends a record like LF. Outside quotes, spaces are
    // kept and a backslash followed by n stays two characters. A quoted empty cell still makes a
    // record with one cell.
    const Case cases[] = {
        {"a\tb\n", {{"a", "b"}}},
        {"a\t\tc", {{"a", "", "c"}}},
        {"\"She said \"\"hi\"\"\"\tx\n", {{"She said \"hi\"", "x"}}},
        {"\"two\nlines\"\tx\n", {{"two\nlines", "x"}}},
        {"\"tab\there\"\n", {{"tab\there"}}},
        {"\"\"\"quoted start\"\n", {{"\"quoted start"}}},
        {"Get\\n1,000\n", {{"Get\\n1,000"}}},
        {"  padded  \tx\n", {{"  padded  ", "x"}}},
        {"a\r\nb\r\n", {{"a"}, {"b"}}},
        {"\"\"\n", {{""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetReader::ReadRecords(c.text), c.records) << c.text;
}

TEST(SheetReaderTest, MalformedQuotingIsRejected) {
    // In order: a quote left open, text after the closing quote, and a quote inside an unquoted
    // cell.
    for (const char* text : {"\"never closed\n", "\"closed\"tail\n", "in\"side\n"}) {
        EXPECT_THROW(SheetReader::ReadRecords(text), SheetError) << text;
    }
}

// The comment line and the blank line produce no rows. Four header cells give three columns, since
// the ID cell only heads the row names and is not stored as a column.
TEST(SheetReaderTest, ReadsHeaderKindsAndRows) {
    const char* text =
        "# a comment\n"
        "ID\tSprite\tTarget\tgame\n"
        "kind\ttext\tint\ttext[]\n"
        "row1\tmerchant\t1000\ta|b\n"
        "\n"
        "row2\tshort\n";
    Sheet sheet = SheetReader::Read(text, "Example");
    ASSERT_EQ(sheet.columns.size(), 3u);
    EXPECT_EQ(sheet.columns[0].header, "Sprite");
    EXPECT_EQ(sheet.columns[1].kind, ColumnKind::Int);
    EXPECT_EQ(sheet.columns[2].kind, ColumnKind::TextList);
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Cells stay raw text at this stage: the number is not converted and "a|b" is not split.
    EXPECT_EQ(sheet.rows[0].cells, (std::vector<std::string>{"merchant", "1000", "a|b"}));
    EXPECT_EQ(sheet.rows[1].name, "row2");
    // The second row has one of three cells; the absent ones are filled with empty text, so each
    // row keeps the width of the header.
    EXPECT_EQ(sheet.rows[1].cells, (std::vector<std::string>{"short", "", ""}));
}

TEST(SheetReaderTest, RejectsSheetsTheGeneratorCannotName) {
    // A heading with one int column. The row cases append to it, so that only the appended rows
    // are at fault.
    const char* head = "ID\tA\nkind\tint\n";
    const std::vector<std::string> bad = {
        "ID\tA\n",                              // no kind line
        "Key\tA\nkind\tint\n",                  // first header cell
        "ID\tA\nkinds\tint\n",                  // first kind cell
        "ID\tA\nkind\tinteger\n",               // unknown kind
        "ID\tA\tB\nkind\tint\n",                // kind count
        "ID\tA\tA\nkind\tint\tint\n",           // column twice
        "ID\t1A\nkind\tint\n",                  // column id
        std::string(head) + "r1\t1\nr1\t2\n",   // row twice
        std::string(head) + "row 1\t1\n",       // row name
        std::string(head) + "class\t1\n",       // keyword
        std::string(head) + "r1\t1\t2\n",       // cell count
    };
    for (const auto& text : bad) EXPECT_THROW(SheetReader::Read(text, "Example"), SheetError) << text;
    // The sheet's own name is checked too, and one with a space is refused.
    EXPECT_THROW(SheetReader::Read(head, "bad name"), SheetError);
}

// For a capitalised header the underscore goes in front for the field and behind for the member.
// For "game" both calls give "_game".
TEST(CodeWriterTest, FieldAndMemberNames) {
    EXPECT_EQ(CodeWriter::FieldName("Sprite"), "_Sprite");
    EXPECT_EQ(CodeWriter::MemberName("Sprite"), "Sprite_");
    EXPECT_EQ(CodeWriter::MemberName("Goal_1"), "Goal_1_");
    EXPECT_EQ(CodeWriter::MemberName("game"), "_game");
    EXPECT_EQ(CodeWriter::FieldName("game"), "_game");
}

// Bytes C2 and A4 become \302 and \244, and the 5 after them stays a plain digit. The input is
// written as two adjacent literals because a hex escape has no length limit and would otherwise
// take the 5 as well.
TEST(CodeWriterTest, LiteralsEscapeEveryByte) {
    EXPECT_EQ(CodeWriter::Literal("plain"), "\"plain\"");
    EXPECT_EQ(CodeWriter::Literal("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
    // "¤" then a digit: octal escapes end after three digits.
    EXPECT_EQ(CodeWriter::Literal("\xC2\xA4" "5"), "\"\\302\\2445\"");
}

}  // namespace
