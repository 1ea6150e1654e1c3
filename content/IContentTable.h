#pragma once
// What every generated table class offers without knowing its sheet.
#include <cstddef>
#include <string_view>

#include "content/IContentRow.h"

class IContentTable {
public:
    virtual ~IContentTable() = default;

    // The row of that name (exact, letter case significant), or null after
    // logging "<name> is not a member of the rowIds enumeration.".
    virtual const IContentRow* GetGenRow(std::string_view in_RowString) const = 0;
    // Rows in sheet order, for tools that walk any table.
    virtual std::size_t RowCount() const = 0;
    virtual const IContentRow& RowAt(std::size_t position) const = 0;

protected:
    IContentTable() = default;
    IContentTable(const IContentTable&) = delete;
    IContentTable& operator=(const IContentTable&) = delete;
};
