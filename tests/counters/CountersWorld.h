#pragma once
// A whole start-up on a manual clock, with the counters, their widgets and
// the floating texts; helpers to bind a placed widget, open a window and
// read what the floating texts say.
#include <string>
#include <vector>

#include "economy/CoinsManager.h"
#include "economy/ExperienceManager.h"
#include "economy/GemsManager.h"
#include "economy/counters/CounterPanels.h"
#include "economy/counters/CounterTemplates.h"
#include "economy/counters/ExperiencePanelController.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/TooltipManager.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/tooltips/GotSomethingTextPool.h"

class CountersWorld : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDialogTemplates();
        core = Singleton<Core>::Instance();
        Frames(2);
        record = SaveManager::playerData();
    }

    // The texts of the floating reward lines now on screen.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> shown;
        GotSomethingTextPool* pool = core->tooltipManager->textPool();
        if (!pool || !pool->poolObject()) return shown;
        for (const auto& child : pool->poolObject()->Children())
            if (child->activeSelf())
                if (auto* text = child->GetComponentInChildren<engine::Text>(true)) shown.push_back(text->text);
        return shown;
    }

    // A coins box placed in the scene and bound to the coins counter.
    CoinsPanelController* PlaceCoinsBox(bool aboveBlackBG) {
        engine::GameObject* box = BuildCoinsPanel(core->topLayerCanvas.Get());
        auto* widget = box->GetComponent<CoinsPanelController>();
        widget->isAboveBlackBG = aboveBlackBG;
        core->coinsManager->SetPanel(box, true, true);
        return widget;
    }

    void OpenWindow() { core->windowManager->ShowInfo("message", "title"); }

    engine::GameObject* FirstTopLayerChild() const {
        engine::GameObject* top = core->topLayerCanvas.Get();
        return top->childCount() > 0 ? top->Children().front().get() : nullptr;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }

    Core* core = nullptr;
    PlayerData* record = nullptr;
};
