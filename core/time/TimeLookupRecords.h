#pragma once
// The records of a network time lookup: the receive state of one answer and
// the addresses a host name resolved to. The clock reads the device's time
// in this build, so no lookup runs yet; they are kept for when one does.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct StateObject {
    static constexpr int BufferSize = 48;  // one time-protocol answer

    int workSocket = -1;  // the socket descriptor; -1 while none is open
    std::array<uint8_t, BufferSize> buffer{};
    std::string sb;
};

class ResolveState {
public:
    explicit ResolveState(std::string hostName) : hostName(std::move(hostName)) {}

    const std::string& host() const { return hostName; }
    void host(std::string value) { hostName = std::move(value); }
    const std::vector<std::string>& IPs() const { return resolvedIPs; }
    void IPs(std::vector<std::string> value) { resolvedIPs = std::move(value); }

private:
    std::string hostName;
    std::vector<std::string> resolvedIPs;
};
