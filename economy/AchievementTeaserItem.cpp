/*
 * Fills one teaser slot with an achievement's icon, name, bar and per cent. Each widget handle is
 * tested on its own, so a missing one doesn't stop the rest from being filled. From 100 per cent
 * on, the fill sprite, the text and its colour all switch to their finished look.
 */
#include "economy/AchievementTeaserItem.h"

#include "economy/AchievementTeaserSlots.h"
#include "economy/AchievementsManager.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"

namespace {
// A name that isn't in the atlas leaves the image with the sprite it already has.
void SetSprite(engine::Image* image, const std::string& name) {
    Core* core = Singleton<Core>::Instance();
    if (!image || !core) return;
    auto it = core->windowAtlas.find(name);
    if (it != core->windowAtlas.end()) image->sprite = it->second;
}
}  // namespace

void AchievementTeaserItem::showAchievement(int newIdx, int newPercent) {
    Core* core = Singleton<Core>::Instance();
    const AchievementsManager* achievements = core ? core->achievementsManager.get() : nullptr;
    const std::string sprite = achievements ? achievements->GetAchievementTexture(newIdx) : std::string();
    engine::Log::Info("[AchievementTeaserItem] " + sprite);
    SetSprite(fillImage.Get(), AchievementTeaserSlots::FillSprite(newPercent));
    SetSprite(achievementIcon.Get(), sprite);
    if (engine::Text* name = achivementName.Get())
        name->SetText(engine::Localization::Instance().Translate(AchievementsManager::LocalisationKey(newIdx)));
    max = -1;
    // ProgressText serves only values below 100, since its finished wording is fixed English; 40
    // gives "40 %".
    if (engine::Text* text = progressText.Get()) {
        // "Complete!" in the player's language.
        text->SetText(newPercent >= 100 ? engine::Localization::Instance().Translate("teaser_complete")
                                        : AchievementTeaserSlots::ProgressText(newPercent));
        text->color = newPercent >= 100 ? engine::Color::White() : engine::Color::RGBA8(92, 58, 33);
    }
    idx = newIdx;
    percent = newPercent;
    // Anything above 100 is cut to a full bar: 130 gives 1.0, while 40 gives 0.4.
    if (engine::Slider* bar = progress.Get()) bar->SetValue(float(std::min(newPercent, 100)) / 100.0f, false);
    isStarting = true;
}
