// A small JSON writer for texts that end up inside other texts: with quote
// escapes the result can be pasted into a quoted string as it stands.
#include <nlohmann/json.hpp>

#include "core/utilities/Utilities.h"

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    const std::string q = addQuoteEscapes ? "\\\"" : "\"";
    if (data.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : data.items()) {
            if (!first) out += ",";
            first = false;
            out += q + key + q + ":" + ConvertToJsonString(value, addQuoteEscapes);
        }
        return out + "}";
    }
    if (data.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i > 0) out += ",";
            out += ConvertToJsonString(data[i], addQuoteEscapes);
        }
        return out + "]";
    }
    if (data.is_string()) return q + data.get<std::string>() + q;
    if (data.is_boolean()) return data.get<bool>() ? "true" : "false";
    return data.dump();  // numbers (culture-independent) and null
}
