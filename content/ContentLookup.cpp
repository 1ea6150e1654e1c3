#include "content/ContentLookup.h"

#include "engine/core/Log.h"

std::optional<std::size_t> ContentLookup::FindRowName(const std::vector<std::string>& rowNames,
                                                      std::string_view in_RowString) {
    // Tables are small and looked up by name rarely; a scan keeps the table
    // free of a second index.
    for (std::size_t i = 0; i < rowNames.size(); ++i) {
        if (rowNames[i] == in_RowString) return i;
    }
    engine::Log::Error(std::string(in_RowString) + " is not a member of the rowIds enumeration.");
    return std::nullopt;
}

bool ContentLookup::CheckRowId(int32_t in_RowID, std::size_t rowCount) {
    if (in_RowID >= 0 && static_cast<std::size_t>(in_RowID) < rowCount) return true;
    // An id outside the rows is never a member of rowIds, so it shows as
    // its number.
    std::string message = std::to_string(in_RowID) + " not found: ";
    message += rowCount == 0 ? "the table has no rows"
                             : "row position outside 0 to " + std::to_string(rowCount - 1);
    engine::Log::Error(message);
    return false;
}
