#pragma once
// Reads records from the save file's JSON. A member matches a field by exact
// name, else ignoring case; unknown members are ignored and fields without a
// member keep their construction value. A member of the wrong kind throws
// RecordJsonError, so a damaged file never loads half-read.
//
// Any nlohmann tree reads: the ordinary one, and the scratch tree the save
// loader parses into (ScratchJson.h).
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/RecordFields.h"
#include "engine/core/DateTime.h"

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace recordjson {

template <class J>
concept JsonTree = nlohmann::detail::is_basic_json<J>::value;

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// "NaN", "Infinity" and "-Infinity" as the writer spells them; else throws.
double SpecialNumber(std::string_view text);
engine::DateTime DateTimeFrom(std::string_view text);

// The member for a field name: exact match first, else ignoring ASCII case.
template <JsonTree J>
const J* FindMember(const J& object, const char* name) {
    auto it = object.find(name);
    if (it != object.end()) return &*it;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (EqualsIgnoringCase(member.key(), name)) return &*member;
    return nullptr;
}

template <JsonTree J>
double ReadFloating(const J& j) {
    if (j.is_number()) return j.template get<double>();
    if (j.is_string()) return SpecialNumber(j.template get_ref<const typename J::string_t&>());
    throw RecordJsonError("expected a number");
}

template <JsonTree J>
void Read(const J& j, bool& out) {
    if (!j.is_boolean()) throw RecordJsonError("expected true or false");
    out = j.template get<bool>();
}

template <JsonTree J>
void Read(const J& j, int32_t& out) {
    if (j.is_number_unsigned()) {
        uint64_t v = j.template get<uint64_t>();
        if (v > uint64_t(std::numeric_limits<int32_t>::max())) throw RecordJsonError("integer out of range");
        out = int32_t(v);
    } else if (j.is_number_integer()) {
        int64_t v = j.template get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw RecordJsonError("integer out of range");
        out = int32_t(v);
    } else if (j.is_number_float()) {
        // A whole number written with a fraction part still counts.
        double v = j.template get<double>();
        if (!(v == std::trunc(v)) || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            throw RecordJsonError("expected an integer");
        out = int32_t(v);
    } else {
        throw RecordJsonError("expected an integer");
    }
}

template <JsonTree J>
void Read(const J& j, double& out) {
    out = ReadFloating(j);
}

template <JsonTree J>
void Read(const J& j, float& out) {
    double v = ReadFloating(j);
    // Beyond the float range the value is infinite, not undefined.
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        out = std::copysign(std::numeric_limits<float>::infinity(), float(v > 0 ? 1 : -1));
    else
        out = static_cast<float>(v);
}

template <JsonTree J>
void Read(const J& j, std::string& out) {
    if (!j.is_string()) throw RecordJsonError("expected a text");
    const auto& text = j.template get_ref<const typename J::string_t&>();
    out.assign(text.data(), text.size());
}

template <JsonTree J>
void Read(const J& j, engine::DateTime& out) {
    if (!j.is_string()) throw RecordJsonError("expected a date-time text");
    out = DateTimeFrom(j.template get_ref<const typename J::string_t&>());
}

template <JsonTree J, class E> requires std::is_enum_v<E>
void Read(const J& j, E& out) {
    int32_t v = 0;
    Read(j, v);
    out = static_cast<E>(v);
}

template <JsonTree J, class T>
void Read(const J& j, std::optional<T>& out);
template <JsonTree J, class T>
void Read(const J& j, std::vector<T>& out);
template <JsonTree J, RecordType R>
void Read(const J& j, R& out);

template <JsonTree J, class T>
void Read(const J& j, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    T value{};
    Read(j, value);
    out = std::move(value);
}

// A null element of a list of lists or records reads as an empty one; a null
// number or flag is an error, as it is for a single field.
template <JsonTree J, class T>
void Read(const J& j, std::vector<T>& out) {
    if (!j.is_array()) throw RecordJsonError("expected an array");
    out.clear();
    out.reserve(j.size());
    for (const auto& element : j) {
        T value{};
        if (!(element.is_null() && (RecordType<T> || requires { typename T::value_type; })))
            Read(element, value);
        out.push_back(std::move(value));
    }
}

template <JsonTree J, RecordType R>
void Read(const J& j, R& out) {
    if (!j.is_object()) throw RecordJsonError("expected an object");
    VisitFields(out, [&](const char* name, auto& field) {
        if (const J* member = FindMember(j, name)) {
            try {
                Read(*member, field);
            } catch (const RecordJsonError& e) {
                throw RecordJsonError(std::string(name) + ": " + e.what());
            }
        }
    });
}

}  // namespace recordjson
