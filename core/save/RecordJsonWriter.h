#pragma once
// Writes records as the save file's JSON: compact, members in declaration
// order, absent values as null, enumerations as integers, doubles and floats
// in the shortest form that reads back to the same value and always with a
// decimal point (50 is 50.0), date-times in their ISO form with the kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/RecordFields.h"
#include "engine/core/DateTime.h"

namespace recordjson {

// Shortest round-trip text of a number, with ".0" added to whole numbers;
// exponent form ("1E+15", "1E-05") outside the range a person reads as
// plain digits. NaN and the infinities give "NaN", "Infinity", "-Infinity",
// which the writer quotes because JSON has no such numbers.
std::string FormatDouble(double value);
std::string FormatFloat(float value);

// Appends text as a JSON string; bytes that are not UTF-8 become U+FFFD so
// the file always reads back.
void AppendString(std::string& out, std::string_view text);

}  // namespace recordjson

class RecordJsonWriter {
public:
    std::string out;

    void Value(bool b) { out += b ? "true" : "false"; }
    void Value(int32_t i) { out += std::to_string(i); }
    void Value(double d) { Number(recordjson::FormatDouble(d)); }
    void Value(float f) { Number(recordjson::FormatFloat(f)); }
    void Value(const std::string& s) { recordjson::AppendString(out, s); }
    void Value(const engine::DateTime& t) {
        out += '"';
        out += t.ToIsoString();
        out += '"';
    }
    template <class E> requires std::is_enum_v<E>
    void Value(E e) { Value(static_cast<int32_t>(e)); }
    template <class T>
    void Value(const std::optional<T>& o) {
        if (o) Value(*o);
        else out += "null";
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        out += '[';
        bool first = true;
        for (const auto& e : list) {
            if (!first) out += ',';
            first = false;
            Value(static_cast<const T&>(e));
        }
        out += ']';
    }
    template <RecordType R>
    void Value(const R& record) {
        out += '{';
        bool first = true;
        VisitFields(record, [&](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;
            out += "\":";
            Value(field);
        });
        out += '}';
    }

private:
    void Number(const std::string& text) {
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") recordjson::AppendString(out, text);
        else out += text;
    }
};
