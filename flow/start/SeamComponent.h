#pragma once
// Base of the manager components that are still seams: a component that only
// notes its creation. The real class replaces the base with its own behaviour.
#include "flow/start/SeamJournal.h"
#include "engine/core/Component.h"

template <class T>
class SeamComponent : public engine::ComponentOf<T> {
public:
    void Awake() override { SeamJournal::Record(T::kTypeName); }
};
