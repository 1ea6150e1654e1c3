#pragma once
// What every generated row class offers without knowing its sheet: the text
// views of its columns.
#include <string>
#include <string_view>

class IContentRow {
public:
    virtual ~IContentRow() = default;

    // The whole row as "{Id : value} " per column.
    virtual std::string ToString() const = 0;
    // One column as value text by its column id (the header, no underscore);
    // empty for an id that names no column.
    virtual std::string GetStringData(std::string_view colID) const = 0;
    // One column as value text by position; empty past the last column.
    virtual std::string GetStringDataByIndex(int index) const = 0;

protected:
    IContentRow() = default;
    IContentRow(const IContentRow&) = default;
    IContentRow(IContentRow&&) = default;
    IContentRow& operator=(const IContentRow&) = default;
    IContentRow& operator=(IContentRow&&) = default;
};
