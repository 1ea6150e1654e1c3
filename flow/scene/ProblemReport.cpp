/*
 * Turns a filled-in set of facts into the plain text of a support mail and wraps it in a mail
 * link. The code only formats: it gathers nothing itself, so the caller must have filled in the
 * facts before asking for either.
 */
#include "flow/scene/ProblemReport.h"

#include "core/utilities/CoreEnumNames.h"
#include "platform/Links.h"

namespace {
// Searches the name table for the value. An index without an entry is written as its number, so a
// room missing from the table still shows up in the report.
std::string RoomName(int index) {
    for (const auto& entry : kRoomIDNames)
        if (static_cast<int>(entry.value) == index) return std::string(entry.name);
    return std::to_string(index);
}
}  // namespace

std::string ProblemReport::Body(const ProblemReportFacts& facts) {
    std::string rooms;
    // The position in roomLevels is the room's ID, so the list must keep that order; a level of 3
    // at index 0 reads as room 0's name, then " - 3".
    for (std::size_t i = 0; i < facts.roomLevels.size(); ++i)
        rooms += RoomName(static_cast<int>(i)) + " - " + std::to_string(facts.roomLevels[i]) + ", ";

    std::string body = "Information we need regarding your issue:\nDevice Name & Model: " + facts.deviceModel + " " +
                       facts.deviceName + "\n" + facts.platform + " version: " + facts.operatingSystem +
                       "\nApp version: " + facts.appVersion + "\nPlayer Facebook ID: " + facts.facebookID +
                       "\nRoom Level: " + rooms + "\nGame Level: " + std::to_string(facts.currentLevelPlayed);
    // An empty optional drops all three lines, rather than printing them with blank values.
    if (facts.hiddenObject) {
        body += "\nCurrent HO Level: " + std::to_string(facts.hiddenObject->levelsPlayed) +
                "\nCurrent HO Scene: " + facts.hiddenObject->sceneName +
                "\nCurrent HO Mode: " + facts.hiddenObject->modeName;
    }
    // This part closes the body because the player types below the dashed line.
    body +=
        "\n\nInformation we collect:\nWe need to collect information from you to track your issues faster and "
        "provide better experience. Information we collect will not be used for any other commercial purposes, nor "
        "will we transfer it to other companies.\nPlease write your message below:\n" +
        std::string(62, '-') + "\n";
    return body;
}

std::string ProblemReport::MailLink(const ProblemReportFacts& facts) {
    return Links::MailLink(kSupportMailAddress, "Tessivane", Body(facts));
}
