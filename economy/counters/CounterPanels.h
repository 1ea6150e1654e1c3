#pragma once
// The coins and gems boxes: widgets that follow their counter's
// OnDisplayUpdated, so that disabling one box refreshes the others, and
// carry an add button.
#include "economy/counters/GlobalPanelController.h"

class CoinsPanelController : public GlobalPanelControllerOf<CoinsPanelController> {
public:
    static constexpr const char* kTypeName = "CoinsPanelController";
    CoinsPanelController() { type = GlobalPanelType::Money; }
    void OnTappedAdd();

protected:
    GlobalPanelBase* OwnCounter() const override;
};

class GemsPanelController : public GlobalPanelControllerOf<GemsPanelController> {
public:
    static constexpr const char* kTypeName = "GemsPanelController";
    GemsPanelController() { type = GlobalPanelType::Gem; }
    void OnTappedAdd();

protected:
    GlobalPanelBase* OwnCounter() const override;
};
