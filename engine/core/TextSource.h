#pragma once
// Implemented by every component that shows text, so tools (the automation
// script's expect-text) can read what an object says without knowing how it
// is drawn.
#include <string>

namespace engine {

class ITextSource {
public:
    virtual ~ITextSource() = default;
    virtual std::string GetText() const = 0;
};

}  // namespace engine
