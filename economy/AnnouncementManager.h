#pragma once
// The announcements. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class AnnouncementManager : public SeamComponent<AnnouncementManager> {
public:
    static constexpr const char* kTypeName = "AnnouncementManager";
};
