#pragma once
// The special offers; created after the record is installed because it cleans the record's offers. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class SpecialOfferManager : public SeamComponent<SpecialOfferManager> {
public:
    static constexpr const char* kTypeName = "SpecialOfferManager";
};
