#pragma once
// The log mirror into the developer panel's overlay. Seam: the mirror comes
// with the developer-tools work; start-up adds it in every build.
#include "core/start/SeamComponent.h"

class GlobalLogHandler : public SeamComponent<GlobalLogHandler> {
public:
    static constexpr const char* kTypeName = "GlobalLogHandler";
};
