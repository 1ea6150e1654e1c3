#pragma once
// The problem-report mail: what we need to know about the player's device
// and progress, as a mail link to support with subject and body
// percent-encoded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kSupportMailAddress = "support@dwellory.example";

struct HiddenObjectReportFacts {
    int levelsPlayed = 0;
    std::string sceneName;
    std::string modeName;
};

struct ProblemReportFacts {
    std::string deviceModel;
    std::string deviceName;
    std::string platform;
    std::string operatingSystem;
    std::string appVersion;
    std::string facebookID;
    std::vector<int> roomLevels;  // by RoomID
    int currentLevelPlayed = 0;
    // Only while a hidden-object round is the active scene.
    std::optional<HiddenObjectReportFacts> hiddenObject;
};

class ProblemReport {
public:
    // The hidden-object round fills these in while it runs; unset, the
    // report leaves the round lines out.
    static inline std::function<std::optional<HiddenObjectReportFacts>()> hiddenObjectFacts;

    static std::string Body(const ProblemReportFacts& facts);
    static std::string MailLink(const ProblemReportFacts& facts);
};
