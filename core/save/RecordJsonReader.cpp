#include "core/save/RecordJsonReader.h"

#include <cmath>
#include <limits>

namespace recordjson {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

double ReadFloating(const nlohmann::json& j) {
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    throw RecordJsonError("expected a number");
}

}  // namespace

const nlohmann::json* FindMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it != object.end()) return &*it;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (EqualsIgnoringCase(member.key(), name)) return &*member;
    return nullptr;
}

void Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) throw RecordJsonError("expected true or false");
    out = j.get<bool>();
}

void Read(const nlohmann::json& j, int32_t& out) {
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v > uint64_t(std::numeric_limits<int32_t>::max())) throw RecordJsonError("integer out of range");
        out = int32_t(v);
    } else if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw RecordJsonError("integer out of range");
        out = int32_t(v);
    } else if (j.is_number_float()) {
        // A whole number written with a fraction part still counts.
        double v = j.get<double>();
        if (!(v == std::trunc(v)) || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            throw RecordJsonError("expected an integer");
        out = int32_t(v);
    } else {
        throw RecordJsonError("expected an integer");
    }
}

void Read(const nlohmann::json& j, double& out) { out = ReadFloating(j); }

void Read(const nlohmann::json& j, float& out) {
    double v = ReadFloating(j);
    // Beyond the float range the value is infinite, not undefined.
    if (std::isfinite(v) && std::fabs(v) > double(std::numeric_limits<float>::max()))
        out = std::copysign(std::numeric_limits<float>::infinity(), float(v > 0 ? 1 : -1));
    else
        out = static_cast<float>(v);
}

void Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) throw RecordJsonError("expected a text");
    out = j.get<std::string>();
}

void Read(const nlohmann::json& j, engine::DateTime& out) {
    if (!j.is_string()) throw RecordJsonError("expected a date-time text");
    std::optional<engine::DateTime> t = engine::DateTime::ParseIso(j.get_ref<const std::string&>());
    if (!t) throw RecordJsonError("not a date-time: " + j.get<std::string>().substr(0, 40));
    out = *t;
}

}  // namespace recordjson
