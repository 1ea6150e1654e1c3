#include "flow/start/ManagerRegistry.h"

ManagerRegistry& ManagerRegistry::Instance() {
    static ManagerRegistry registry;
    return registry;
}

void ManagerRegistry::Run(const Step& step, Core& core) {
    if (step) step(core);
}
