/*
 * Picks a table by exact name from the generated list and streams its rows in order. A table is
 * asked for only through the matching entry's instance(), so listing names or giving an unknown
 * one fetches none.
 */
#include "content/DumpTable.h"

#include "content/ContentTableList.h"
#include "engine/core/Log.h"

int DumpTableCommand(const std::string* tableName, std::ostream& out) {
    const auto& tables = ContentTableList::All();
    if (tableName == nullptr) {
        for (const auto& entry : tables) out << entry.name << '\n';
        return 0;
    }
    for (const auto& entry : tables) {
        if (entry.name != *tableName) continue;
        const IContentTable& table = entry.instance();
        for (std::size_t i = 0; i < table.RowCount(); ++i) out << table.RowAt(i).ToString() << '\n';
        return 0;
    }
    engine::Log::Error("[DumpTable] No content table named \"" + *tableName +
                       "\"; run without a name to list the tables.");
    return 2;
}
