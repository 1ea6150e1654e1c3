#pragma once
// The announcement service: holds one announcement and decides whether its
// window may show (the "announcement" bundle at the record's version, the
// application's version, once or once a day), and runs its button's task.
// Nothing fills the record yet, so nothing shows.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

struct AnnouncementData {
    int id = 0;  // 0 or less: none
    std::string titleStr, titleFBStr;
    std::string bodyStr, bodyFBStr;
    std::string btnStr, btnFBStr;
    std::string btnTask;
    std::string btnTaskParam;
    bool showDaily = false;
    bool closeable = false;
    engine::DateTime startDate, endDate;
    std::string minVersion;
    int bundleVersion = 0;
};

class AnnouncementManager : public engine::ComponentOf<AnnouncementManager> {
public:
    static constexpr const char* kTypeName = "AnnouncementManager";
    static constexpr const char* GOTO_LINK = "goto_link";
    static constexpr const char* GIVE_REWARD = "give_reward";
    static constexpr const char* OPEN_WINDOW = "open_window";
    static constexpr const char* SIMULATE_DECOR_CLICKED = "simulate_decor_clicked";

    AnnouncementData currentAnnouncementData;

    // The version check lives with the version manager above the economy;
    // start-up connects it. Without it no announcement passes.
    static inline std::function<bool(const std::string& value, const std::string& version)> versionPassed;

    void Start() override;

    void SetAnnouncementData(const AnnouncementData& data) { currentAnnouncementData = data; }
    const AnnouncementData& Data() const { return currentAnnouncementData; }
    bool AnnouncementAvailableToShow() const;
    void InvokeBtnCallback();
    void SaveAnnouncementShowed();
};
