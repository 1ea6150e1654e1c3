#pragma once
// The developer console window, made only in development builds. Seam: filled in by its own subsystem later; start-up only adds it.
#include "core/start/SeamComponent.h"

class ConsoleMenu : public SeamComponent<ConsoleMenu> {
public:
    static constexpr const char* kTypeName = "ConsoleMenu";
};
