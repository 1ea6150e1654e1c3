#pragma once
// Whether the device can reach the internet. The desktop stand-in always
// says yes; tests install the switchable fake to walk the offline paths.
#include "platform/PlatformService.h"

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool IsReachable() const = 0;
};

class DesktopReachability : public IReachability {
public:
    bool IsReachable() const override { return true; }
};

class FakeReachability : public IReachability {
public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

using Reachability = PlatformService<IReachability, DesktopReachability>;
