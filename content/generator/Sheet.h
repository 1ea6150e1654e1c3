#pragma once
// One design sheet as read from its tab-separated file.
#include <string>
#include <vector>

enum class ColumnKind { Text, Int, Float, Bool, TextList, IntList, FloatList, Vector2 };

struct SheetColumn {
    std::string header;  // the column id, "Sprite"
    ColumnKind kind = ColumnKind::Text;
};

struct SheetRow {
    std::string name;                // the rowIds member name
    std::vector<std::string> cells;  // one per column, raw text
};

struct Sheet {
    std::string name;  // the table class name, "AchievementData"
    std::vector<SheetColumn> columns;
    std::vector<SheetRow> rows;
};
