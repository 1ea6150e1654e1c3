/*
 * Fills one achievement row from the content table and the player's progress. Init stores the row
 * index, hides the divider of the last row, sets the icon and then calls UpdateView, which can be
 * called again whenever progress changes. UpdateView reads state and counter, lets
 * MakeAchievementItemView work out texts, stars and bar without touching any widget, and copies
 * the result into the widgets that are set.
 */
#include "economy/windows/AchievementItemController.h"

#include <algorithm>

#include "content/generated/AchievementData.h"
#include "core/utilities/Utilities.h"
#include "economy/AchievementsManager.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "flow/start/Core.h"

namespace {

// An index outside the table gives null, which the callers check before they read the row.
const AchievementDataRow* RowOf(int idx) {
    const auto& rows = AchievementData::Instance().Rows;
    return idx >= 0 && idx < int(rows.size()) ? &rows[size_t(idx)] : nullptr;
}

// Null before Core exists or when the atlas lacks the name. The pointer leads into the atlas map,
// so it must not outlive the entry; the callers copy the sprite at once.
const engine::Sprite* AtlasSprite(const std::string& name) {
    Core* core = Singleton<Core>::Instance();
    if (!core) return nullptr;
    auto it = core->windowAtlas.find(name);
    return it == core->windowAtlas.end() ? nullptr : &it->second;
}

}  // namespace

AchievementItemView MakeAchievementItemView(int state, int counter, int target, int starCount,
                                            const AchievementItemTexts& texts) {
    AchievementItemView view;
    view.unlocked = state > 0;
    // State is the number of stars reached: state 2 with three stars gives two active and one
    // inactive. A state above starCount lights them all.
    for (int i = 0; i < starCount; ++i) view.stars.push_back(i < state ? "star_active" : "star_inactive");
    view.desc = engine::FormatPlaceholders(texts.info, {texts.addCommas(target)});
    // A counter equal to the target is already complete. Below it, 30 of 120 shows "30 / 120" and
    // a bar value of 0.25; a target of 0 with a counter of 0 takes the other branch, so nothing is
    // divided by zero.
    if (counter < target) {
        view.progressText = texts.addCommas(counter) + " / " + texts.addCommas(target);
        view.sliderValue = float(counter) / float(target);
    } else {
        // The bar clamps this to full.
        view.sliderValue = 100;
        view.progressText = texts.complete;
    }
    return view;
}

std::string AchievementItemSpriteName(const std::string& sprite) {
    std::string name = sprite;
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void AchievementItemController::Init(int rowIdx) {
    idx = rowIdx;
    // The size becomes an int before 1 is subtracted, so an empty table gives -1 and not a huge
    // unsigned number.
    if (idx == int(AchievementData::Instance().Rows.size()) - 1)
        if (engine::GameObject* divider = gameObject()->Find("Divider")) divider->SetActive(false);
    if (const AchievementDataRow* row = RowOf(idx)) {
        const std::string name = AchievementItemSpriteName(row->Sprite_);
        if (engine::Image* icon = image.Get()) {
            if (const engine::Sprite* sprite = AtlasSprite(name)) {
                // The sprite is set before SetNativeSize, which takes the size from the current
                // sprite. If the atlas has no such sprite, the icon keeps its old one and a
                // warning is logged.
                icon->sprite = *sprite;
                icon->SetNativeSize();
            } else {
                engine::Log::Warning("[AchievementItemController] No window sprite " + name);
            }
        }
    }
    UpdateView();
}

void AchievementItemController::UpdateView() {
    const AchievementDataRow* row = RowOf(idx);
    if (!row) {
        engine::Log::Warning("[AchievementItemController] No achievement " + std::to_string(idx));
        return;
    }
    const AchievementsManager achievements;
    const int state = achievements.GetAchievementState(idx);
    const int counter = achievements.GetAchievementProgress(idx);
    AchievementItemTexts texts{row->Info_, engine::Localization::Instance().Translate("complete"),
                               [](int n) { return Utilities::AddCommas(n); }};
    const AchievementItemView view = MakeAchievementItemView(state, counter, row->Target_, int(starList.size()), texts);

    // Icon and lock take opposite values, so one of the two shows at a time.
    if (engine::Image* icon = image.Get()) icon->gameObject()->SetActive(view.unlocked);
    if (engine::Image* lock = lockImage.Get()) lock->gameObject()->SetActive(!view.unlocked);
    // starList.size() was passed as the star count above, so view.stars has an entry for every
    // index, including those whose image is not set.
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::Image* star = starList[i].Get();
        if (!star) continue;
        if (const engine::Sprite* sprite = AtlasSprite(view.stars[i])) star->sprite = *sprite;
    }
    if (engine::Text* text = desc.Get()) text->SetText(view.desc);
    if (engine::Text* text = progressText.Get()) text->SetText(view.progressText);
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(view.sliderValue, false);
}
