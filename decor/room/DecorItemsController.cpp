/*
 * Builds the child objects of a room and switches their looks. LoadDecorItemsPosition must run
 * first: it fills two tables indexed by category and then part, which the other methods rely on. A
 * look is applied in two steps, sprites through ShowLook and then placement through Place.
 * Rendering takes a list of variants, while RestoreDecor asks the manager for a single category.
 */
#include "decor/room/DecorItemsController.h"

#include "core/save/SaveManager.h"
#include "decor/DecorManager.h"
#include "decor/room/DecorBackgroundMaterial.h"
#include "decor/room/DecorLayout.h"
#include "decor/room/DecorRoomRules.h"
#include "decor/room/DecorSpriteMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// A missing record, a missing list and a list too short to hold the tutorial's index all count as
// not shown.
bool FirstDecorTutorialShown() {
    const PlayerData* record = SaveManager::playerData();
    return record && record->dialogueShowed &&
           static_cast<int>(record->dialogueShowed->size()) > kDecorTutorialDialogue &&
           (*record->dialogueShowed)[kDecorTutorialDialogue];
}

}  // namespace

void DecorItemsController::LoadDecorItemsPosition(int roomIdx) {
    room = roomIdx;
    // Cleared before the layout check, so without a layout the tables are empty and later calls
    // stop at their range checks.
    spriteRenderers.clear();
    decorItemContainers.clear();
    // Parts of an earlier build go; new ones are made under fresh names.
    for (const auto& child : gameObject()->Children()) engine::GameObject::Destroy(child.get());
    if (!layout) return;
    const auto names = DecorManager::DECOR_NAMES.find(roomIdx);
    for (std::size_t category = 0; category < layout->items.size(); ++category) {
        // An empty list is added even for a category that is skipped below, so that the index in
        // both tables stays the category number.
        spriteRenderers.emplace_back();
        decorItemContainers.emplace_back();
        const auto& item = layout->items[category];
        if (!item || names == DecorManager::DECOR_NAMES.end() || category >= names->second.size()) continue;
        for (const std::string& partName : DecorPartNames(names->second[category], *item)) {
            // A part name that comes up twice in this build shares one object. Children already
            // marked for destruction are passed over, as they belong to the earlier build and may
            // still be listed.
            engine::GameObject* part = nullptr;
            for (const auto& child : gameObject()->Children())
                if (child->name == partName && !child->IsDestroyRequested()) part = child.get();
            if (!part) {
                part = engine::GameObject::Create(partName, gameObject());
                part->AddComponent<engine::SpriteRenderer>();
            }
            spriteRenderers.back().emplace_back(part->GetComponent<engine::SpriteRenderer>());
            decorItemContainers.back().emplace_back(part);
        }
    }
}

// The index in the list is the category. The living-room pieces are hidden after the loop because
// ShowLook activates every part it touches and would bring them back.
void DecorItemsController::RenderDecorItemsWithData(const std::vector<int>& variants) {
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const int category = static_cast<int>(i);
        const DecorLook look = ChooseDecorLook(variants[i], HasDefault(room, category));
        if (look.kind == DecorLookKind::Variant) ChangeDecor(category, look.variant);
        else if (look.kind == DecorLookKind::Default) ChangeDefaultDecor(category);
        else HideDecor(category);
    }
    if (!decorManager) return;
    DecorManager* manager = decorManager;
    for (const std::string& name : HiddenLivingRoomPieces(room, FirstDecorTutorialShown(), [manager](int category) {
             return manager->GetBoughtDecorCount(category);
         }))
        if (engine::GameObject* piece = gameObject()->Find(name)) piece->SetActive(false);
}

// The flag is read from the row of variant 0; without a manager or such a row the category has no
// default.
bool DecorItemsController::HasDefault(int roomIdx, int category) const {
    if (!decorManager) return false;
    const DecorDataRow* row = decorManager->FindRow(roomIdx, category, 0);
    return row && row->HasDefault_;
}

// Sets the sprites only; position, scale and sorting order come from Place. Parts whose object or
// renderer is gone are skipped.
void DecorItemsController::ShowLook(int category, int variant, bool isDefault) {
    if (category < 0 || category >= static_cast<int>(decorItemContainers.size())) return;
    const auto& parts = decorItemContainers[static_cast<std::size_t>(category)];
    const auto& renderers = spriteRenderers[static_cast<std::size_t>(category)];
    const DecorLook look{isDefault ? DecorLookKind::Default : DecorLookKind::Variant, variant};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        engine::GameObject* part = parts[k].Get();
        engine::SpriteRenderer* renderer = renderers[k].Get();
        if (!part || !renderer) continue;
        part->SetActive(true);
        // A look the room has no drawing for shows nothing.
        renderer->sprite = sprites ? sprites->Find(DecorSpriteName(part->name, look)) : engine::Sprite();
    }
}

void DecorItemsController::ChangeDecor(int category, int variant) {
    ShowLook(category, variant, false);
    SetDecorPosition(category, variant, false);
}

void DecorItemsController::ChangeDefaultDecor(int category) {
    // The -1 stands in for a variant number, as the default look is picked by the flag.
    ShowLook(category, -1, true);
    SetDefaultPosition(category);
}

void DecorItemsController::HideDecor(int category) {
    if (category < 0 || category >= static_cast<int>(decorItemContainers.size())) return;
    for (const auto& part : decorItemContainers[static_cast<std::size_t>(category)])
        if (engine::GameObject* o = part.Get()) o->SetActive(false);
    // The living room's background carries the floor's and the flower's
    // shading; with the piece gone its shading goes too, until the scene
    // is built again.
    DecorBackgroundMaterial* material = backgroundMaterial.Get();
    // Only room 0 has shading to switch off: category 0 clears one value and category 6 clears
    // two. Hiding any other category leaves the background alone.
    if (room != 0 || !material) return;
    if (category == 0) material->SetFloat("_Opacity1", 0);
    if (category == 6) {
        material->SetFloat("_Opacity2", 0);
        material->SetFloat("_Opacity3", 0);
    }
}

// Does not check the category itself, so callers must have tested it against decorItemContainers.
// Each array is matched to the parts by index: with three parts and two positions, the third part
// stays where it was but can still take a scale or sorting order.
void DecorItemsController::Place(int category, const DecorItemProperty& property) {
    const auto& parts = decorItemContainers[static_cast<std::size_t>(category)];
    const auto& renderers = spriteRenderers[static_cast<std::size_t>(category)];
    for (std::size_t k = 0; k < parts.size(); ++k) {
        engine::GameObject* part = parts[k].Get();
        if (!part) continue;
        if (property.sorting_order && k < property.sorting_order->size())
            if (engine::SpriteRenderer* renderer = renderers[k].Get()) renderer->sortingOrder = (*property.sorting_order)[k];
        if (property.pos && k < property.pos->size())
            part->transform()->SetPosition({(*property.pos)[k].x, (*property.pos)[k].y, 0});
        if (property.scale && k < property.scale->size())
            part->transform()->localScale = {(*property.scale)[k].x, (*property.scale)[k].y, 0};
    }
}

void DecorItemsController::SetDecorPosition(int category, int variant, bool) {
    if (!layout || category < 0 || category >= static_cast<int>(layout->items.size())) return;
    const auto& item = layout->items[static_cast<std::size_t>(category)];
    if (!item || category >= static_cast<int>(decorItemContainers.size())) return;
    // ChangeDecor has already set the sprites by now, so a variant without a placement shows its
    // look at the parts' present positions.
    if (variant < 0 || variant >= static_cast<int>(item->decorItemProperty.size())) {
        engine::Log::Warning("[DecorItemsController] No placement for variant " + std::to_string(variant) +
                             " of category " + std::to_string(category));
        return;
    }
    Place(category, item->decorItemProperty[static_cast<std::size_t>(variant)]);
}

void DecorItemsController::SetDefaultPosition(int category) {
    if (!layout || category < 0 || category >= static_cast<int>(layout->items.size())) return;
    const auto& item = layout->items[static_cast<std::size_t>(category)];
    // Without a default placement the parts keep the position they had, for instance that of the
    // variant shown before.
    if (!item || !item->defaultPos || category >= static_cast<int>(decorItemContainers.size())) return;
    Place(category, *item->defaultPos);
}

void DecorItemsController::RestoreDecor(int category) {
    if (!decorManager) return;
    const int variant = decorManager->GetVariantInUse(category);
    // Variant 0 counts as in use only when it is owned. A 2 is drawn directly; a 0 that is not
    // owned, or a negative value, falls through to the default look, or hides the category if
    // there is none.
    if (variant > 0 || (variant == 0 && decorManager->IsOwned(category, 0))) ChangeDecor(category, variant);
    else if (HasDefault(room, category)) ChangeDefaultDecor(category);
    else HideDecor(category);
}
