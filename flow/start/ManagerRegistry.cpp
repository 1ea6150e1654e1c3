/*
 * Holds the one process-wide registry and runs its slots; a step is journalled before its call, so
 * one that throws is still recorded.
 */
#include "flow/start/ManagerRegistry.h"

#include "flow/start/StartJournal.h"

ManagerRegistry& ManagerRegistry::Instance() {
    static ManagerRegistry registry;
    return registry;
}

void ManagerRegistry::Run(const char* name, const Step& step, Core& core) {
    if (!step) return;
    StartJournal::Record(std::string("step ") + name);
    step(core);
}
