#pragma once
// The shared part of the generated text views of a row.
#include <span>
#include <string>
#include <string_view>

#include "content/IContentRow.h"

class ContentRowText {
public:
    // Position of the column with exactly that id, or -1.
    static int FindColumn(std::span<const std::string_view> columnIds, std::string_view colID);
    // "{Id : value} " for every column, in order.
    static std::string Join(const IContentRow& row, std::span<const std::string_view> columnIds);
};
