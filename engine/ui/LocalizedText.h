#pragma once
// Keeps the Text on its object in the current language: the translation of
// `key`, with {0}-style arguments filled in, refreshed when the language
// changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class LocalizedText : public ComponentOf<LocalizedText> {
public:
    static constexpr const char* kTypeName = "LocalizedText";
    LocalizedText() = default;
    explicit LocalizedText(std::string k, std::vector<std::string> a = {}) : key(std::move(k)), args(std::move(a)) {}
    LocalizedText(const LocalizedText& o) : ComponentOf<LocalizedText>(o), key(o.key), args(o.args) {}

    std::string key;
    std::vector<std::string> args;

    void SetKey(std::string k, std::vector<std::string> a = {});
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    int token = 0;
};

}  // namespace engine
