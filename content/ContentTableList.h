#pragma once
// Every generated table by its sheet name, for tools that pick a table by
// name. The list itself is generated with the tables.
#include <string_view>
#include <vector>

#include "content/IContentTable.h"

struct ContentTableEntry {
    std::string_view name;
    const IContentTable& (*instance)();
};

class ContentTableList {
public:
    // In sheet-name order.
    static const std::vector<ContentTableEntry>& All();
};
