#pragma once
// The promotion button and its window. The promotion's window comes only
// from the downloadable bundle "event"; without it the tap does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class SaleEventController : public engine::ComponentOf<SaleEventController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "SaleEventController";
    static constexpr const char* kBundleName = "event";

    void OnButtonClick(const std::string& name) override;
    // True when the promotion window was shown.
    bool OnSaleEventClick();
};

class WPromo : public engine::ComponentOf<WPromo>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WPromo";
    void OnButtonClick(const std::string& btnName) override;
};
