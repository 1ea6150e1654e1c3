#pragma once
// Reads records from the save file's JSON. A member matches a field by exact
// name, else ignoring case; unknown members are ignored and fields without a
// member keep their construction value. A member of the wrong kind throws
// RecordJsonError, so a damaged file never loads half-read.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

// The member for a field name: exact match first, else ignoring ASCII case.
const nlohmann::json* FindMember(const nlohmann::json& object, const char* name);

void Read(const nlohmann::json& j, bool& out);
void Read(const nlohmann::json& j, int32_t& out);
void Read(const nlohmann::json& j, double& out);
void Read(const nlohmann::json& j, float& out);
void Read(const nlohmann::json& j, std::string& out);
void Read(const nlohmann::json& j, engine::DateTime& out);

template <class E> requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& out) {
    int32_t v = 0;
    Read(j, v);
    out = static_cast<E>(v);
}

template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out);
template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out);
template <RecordType R>
void Read(const nlohmann::json& j, R& out);

template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out) {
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
template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out) {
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

template <RecordType R>
void Read(const nlohmann::json& j, R& out) {
    if (!j.is_object()) throw RecordJsonError("expected an object");
    VisitFields(out, [&](const char* name, auto& field) {
        if (const nlohmann::json* member = FindMember(j, name)) {
            try {
                Read(*member, field);
            } catch (const RecordJsonError& e) {
                throw RecordJsonError(std::string(name) + ": " + e.what());
            }
        }
    });
}

}  // namespace recordjson
