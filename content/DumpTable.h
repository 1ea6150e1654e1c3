#pragma once
// The developer command that prints a content table.
#include <ostream>
#include <string>

// With a table name: prints each row's ToString(), one a line, and returns 0;
// an unknown name logs a message and returns 2. Without a name (null): lists
// the table names, one a line, and returns 0. Building the table logs its
// bad cells on the engine log.
int DumpTableCommand(const std::string* tableName, std::ostream& out);
