#pragma once
// What the console tells about the device it runs on.
#include <string>

#ifdef DWELLORY_DEVELOPMENT

struct DeviceInfo {
    std::string deviceModel, deviceName, deviceType, deviceUniqueIdentifier;
    std::string graphicsDeviceName, graphicsDeviceType, graphicsDeviceVendor, graphicsDeviceVersion;
    std::string graphicsMemorySize;
    std::string operatingSystem, operatingSystemFamily;
    std::string systemMemorySize;
};

DeviceInfo CurrentDeviceInfo();

// The console's device text: a title, the value and a blank line per fact.
std::string FormatDeviceInfo(const DeviceInfo& info);
std::string FormatProjectInfo(const std::string& companyName, const std::string& productName, const std::string& version);

#endif
