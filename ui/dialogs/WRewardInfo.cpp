/*
 * Fills an information window from one "title|message" text and can add a list of reward rows.
 * Awake registers the handlers by message name, so a sender passes its text as a std::any.
 * InitWithData splits that text and routes the parts through SetTitle and SetMessage, while
 * SetRegularItems parses reward texts and clones the first row for the rest.
 */
#include "ui/dialogs/WRewardInfo.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/dialogs/DialogKit.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"

namespace {
// Shrinks (never grows) the image into a square, keeping its shape.
void FitInto(engine::Image& image, float side) {
    auto* rect = image.rectTransform();
    const engine::Vector2 size = rect->sizeDelta;
    // An empty side would divide by zero below, so such an image keeps its size.
    if (size.x <= 0 || size.y <= 0) return;
    // The 1.0 stops small images from growing. A 120 x 80 image with side 60 gives min(1, 0.5,
    // 0.75) = 0.5 and ends at 60 x 40.
    const float scale = std::min({1.0f, side / size.x, side / size.y});
    rect->sizeDelta = {size.x * scale, size.y * scale};
}
}  // namespace

void WRewardInfo::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        // The pointer form of any_cast gives null for another payload type, so such a message is
        // ignored instead of throwing.
        if (const auto* text = std::any_cast<std::string>(&data)) InitWithData(*text);
    });
    RegisterMessage("OnWindowClosed", &WRewardInfo::OnWindowClosed);
}

void WRewardInfo::InitWithData(const std::string& titleAndMessage) {
    initialisedWithText = true;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept and an empty text still gives one part, so parts[0] exists whatever
    // comes in.
    for (;;) {
        const std::size_t bar = titleAndMessage.find('|', start);
        parts.push_back(titleAndMessage.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Without a bar the whole text is the message, and the title is blanked.
    if (parts.size() == 1) {
        SetTitle("");
        SetMessage(parts[0]);
        return;
    }
    SetTitle(parts[0]);
    SetMessage(parts[1]);
    if (parts.size() > 2)
        engine::Log::Warning(
            "[WRewardInfo] WRewardInfo:InitWithData() : more than two parts of data being sent into here, only "
            "displays first (as title) and second part (as message)");
}

void WRewardInfo::SetTitle(const std::string& title) { DialogKit::SetFixedText(titleText.Get(), title); }

void WRewardInfo::SetMessage(const std::string& message) { DialogKit::SetFixedText(messageText.Get(), message); }

void WRewardInfo::OnButtonClick(const std::string& name) {
    if (name != "close" && name != "ok") return;
    // CloseWindow() plays the click itself.
    if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
}

void WRewardInfo::OnWindowClosed() {
    // Calling an empty std::function would throw, hence the test.
    if (closedAction) closedAction();
}

void WRewardInfo::SetRegularItems(const std::vector<std::string>& items) {
    engine::GameObject* first = redeemItem.Get();
    if (!first) return;
    std::vector<RegularData> entries;
    for (const auto& text : items) {
        // One text the language cannot read (a package is never parsed)
        // leaves its row out instead of emptying the whole list.
        try {
            for (auto& entry : Utilities::ParseRegular(text, ParseRegularFormat::NormalWithAmount))
                entries.push_back(std::move(entry));
        } catch (const std::exception& e) {
            engine::Log::Error("[WRewardInfo] Reward text \"" + text + "\" left out: " + e.what());
        }
    }
    // The first row's parent is the list itself, so no entries hides it whole.
    if (engine::GameObject* list = first->parent()) list->SetActive(!entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Clones are taken after the first row was filled, so whatever differs between rows must
        // be set again for each one.
        engine::GameObject* row = i == 0 ? first : engine::GameObject::Instantiate(*first, first->parent());
        row->name = first->name;
        row->SetActive(true);
        if (engine::GameObject* border = row->Find("Border")) border->SetActive(i + 1 != entries.size());
        if (engine::GameObject* icon = row->Find("Image"))
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = engine::Sprite(entry.texture);
                // The native size must come first: FitInto only shrinks, and a clone starts with
                // the size already fitted for the first row.
                image->SetNativeSize();
                FitInto(*image, kIconSize);
            }
        if (engine::GameObject* amount = row->Find("Text")) {
            std::string lower = entry.name;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The amount is hidden for packages, matched on the lowercased name so that "Gift
            // Package" counts too.
            amount->SetActive(lower.find("package") == std::string::npos);
            if (auto* text = amount->GetComponent<engine::Text>()) text->SetText(std::to_string(entry.amount));
        }
    }
}
