#pragma once
// The shared part of the generated GetRow lookups: finding a row name and
// the messages of a failed lookup.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentLookup {
public:
    // Position of the row with exactly that name (letter case significant);
    // logs "<name> is not a member of the rowIds enumeration." when none.
    static std::optional<std::size_t> FindRowName(const std::vector<std::string>& rowNames,
                                                  std::string_view in_RowString);
    // Whether the id is a row position; logs "<id> not found: ..." when not.
    static bool CheckRowId(int32_t in_RowID, std::size_t rowCount);
};
