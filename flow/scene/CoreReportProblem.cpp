// Core.ReportProblem: gathers the facts of this device and record and opens
// the mail.
#include "core/save/SaveManager.h"
#include "flow/scene/ProblemReport.h"
#include "flow/start/Core.h"
#include "engine/services/Application.h"

void Core::ReportProblem() {
    const engine::IApplication& app = engine::Application::Current();
    const PlayerData* record = SaveManager::playerData();
    ProblemReportFacts facts;
    // The desktop build knows no device model or name of its own; the
    // platform stands in for both.
    facts.deviceModel = app.Platform();
    facts.deviceName = app.ProductName();
    facts.platform = app.Platform();
    facts.operatingSystem = app.Platform();
    facts.appVersion = app.Version();
    facts.facebookID = record->facebookID.value_or("");
    if (record->playerLevel) facts.roomLevels.assign(record->playerLevel->begin(), record->playerLevel->end());
    facts.currentLevelPlayed = record->currentLevelPlayed;
    const engine::Scene* active = engine::Engine::Current().Scenes().GetActiveScene();
    if (active && active->name == "HiddenObjectScene" && ProblemReport::hiddenObjectFacts)
        facts.hiddenObject = ProblemReport::hiddenObjectFacts();
    engine::Application::Current().OpenURL(ProblemReport::MailLink(facts));
}
