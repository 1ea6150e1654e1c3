/*
 * Collects facts about the machine from POSIX calls and turns them into the text blocks the
 * console shows. A fact that cannot be read becomes "unknown", so the formatting needs no special
 * case for failures.
 */
#include "game/devtools/DeviceInfo.h"

#ifdef DWELLORY_DEVELOPMENT

#include <sys/utsname.h>
#include <unistd.h>

namespace {

// Ends with a blank line, so blocks can simply be joined: "VERSION" and "1.0" give
// "VERSION\n1.0\n\n".
std::string Block(const char* title, const std::string& value) { return std::string(title) + "\n" + value + "\n\n"; }

}  // namespace

DeviceInfo CurrentDeviceInfo() {
    DeviceInfo info;
    utsname system{};
    // The result is kept because the fields of `system` are only used when the call succeeded.
    const bool known = uname(&system) == 0;
    info.deviceModel = known ? system.machine : "unknown";
    info.deviceName = known ? system.nodename : "unknown";
    info.deviceType = "Desktop";
    // No identifier of the machine leaves it through a copied log.
    info.deviceUniqueIdentifier = "n/a";
    info.graphicsDeviceName = info.graphicsDeviceType = info.graphicsDeviceVendor = "SDL2";
    info.graphicsDeviceVersion = info.graphicsMemorySize = "unknown";
    info.operatingSystem = known ? std::string(system.sysname) + " " + system.release : "unknown";
    info.operatingSystemFamily = known ? system.sysname : "unknown";
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell, hence both checks. Widening before the
    // multiplication avoids overflow where long has 32 bits: 2097152 pages of 4096 bytes give 8192
    // MiB.
    info.systemMemorySize = pages > 0 && pageSize > 0
                                ? std::to_string(static_cast<long long>(pages) * pageSize / (1024 * 1024))
                                : "unknown";
    return info;
}

// The extra line breaks between some blocks set the device, graphics, system and memory groups
// apart by a second blank line.
std::string FormatDeviceInfo(const DeviceInfo& info) {
    return Block("DEVICE MODEL", info.deviceModel) + Block("DEVICE NAME", info.deviceName) +
           Block("DEVICE TYPE", info.deviceType) + Block("DEVICE UNIQUE IDENTIFIER", info.deviceUniqueIdentifier) +
           "\n" + Block("GRAPHICS DEVICE NAME", info.graphicsDeviceName) +
           Block("GRAPHICS DEVICE TYPE", info.graphicsDeviceType) +
           Block("GRAPHICS DEVICE VENDOR", info.graphicsDeviceVendor) +
           Block("GRAPHICS DEVICE VERSION", info.graphicsDeviceVersion) +
           Block("GRAPHICS MEMORY SIZE", info.graphicsMemorySize) + "\n" +
           Block("OPERATING SYSTEM", info.operatingSystem) +
           Block("OPERATING SYSTEM FAMILY", info.operatingSystemFamily) + "\n" +
           Block("SYSTEM MEMORY SIZE", info.systemMemorySize);
}

std::string FormatProjectInfo(const std::string& companyName, const std::string& productName, const std::string& version) {
    return Block("COMPANY NAME", companyName) + Block("PRODUCT NAME", productName) + Block("VERSION", version);
}

#endif
