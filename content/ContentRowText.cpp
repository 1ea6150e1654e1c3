/*
 * Finds columns by a linear scan and builds a row's text through its virtual accessor, so
 * columnIds must list the ids in the same order as the row's column indexes.
 */
#include "content/ContentRowText.h"

int ContentRowText::FindColumn(std::span<const std::string_view> columnIds, std::string_view colID) {
    for (size_t i = 0; i < columnIds.size(); ++i) {
        if (columnIds[i] == colID) return static_cast<int>(i);
    }
    return -1;
}

std::string ContentRowText::Join(const IContentRow& row, std::span<const std::string_view> columnIds) {
    std::string text;
    for (size_t i = 0; i < columnIds.size(); ++i) {
        text += '{';
        text += columnIds[i];
        text += " : ";
        text += row.GetStringDataByIndex(static_cast<int>(i));
        text += "} ";
    }
    return text;
}
