#pragma once
// Percent-encoding of the parts of an address and reading the query of an
// answer that comes back to the redirect address.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Links.h"

// Every byte but the unreserved letters, digits and "-._~" becomes %XX, so
// the text is safe as a query value or a form field; the same encoding the
// game's own links use.
using Links::PercentEncode;
// "+" reads as a blank; a malformed escape is kept as it stands.
std::string PercentDecode(std::string_view text);
// name=value pairs joined by "&", each side percent-encoded.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
// The query of an address (after "?", before "#"), or of a bare query text;
// a name given twice keeps its first value.
std::map<std::string, std::string> ParseQuery(std::string_view urlOrQuery);
