#pragma once
// The slot through which the game reaches one platform service. The desktop
// build gets its stand-in on first use; tests install a recording fake and
// put the stand-in back with Set(nullptr).
#include <memory>
#include <utility>

template <class Interface, class DesktopService>
class PlatformService {
public:
    static Interface& Current() {
        auto& slot = Slot();
        if (!slot) slot = std::make_shared<DesktopService>();
        return *slot;
    }
    static void Set(std::shared_ptr<Interface> service) { Slot() = std::move(service); }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        return slot;
    }
};
