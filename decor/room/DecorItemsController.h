#pragma once
// Draws the current room: one child object with a sprite renderer per part
// of every category, each in the variant in use, the category's default
// look, or hidden, placed by the room's layout.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class DecorBackgroundMaterial;
class DecorManager;
class DecorSpriteMap;
struct DecorLayout;
struct DecorItemProperty;

class DecorItemsController : public engine::ComponentOf<DecorItemsController> {
public:
    static constexpr const char* kTypeName = "DecorItemsController";

    // Set by the scene before the room is built; they outlive this component.
    const DecorLayout* layout = nullptr;
    const DecorSpriteMap* sprites = nullptr;
    DecorManager* decorManager = nullptr;
    int room = 0;
    // The background's blend values, which hiding some living-room pieces
    // turns off.
    engine::Handle<DecorBackgroundMaterial> backgroundMaterial;

    std::vector<std::vector<engine::Handle<engine::SpriteRenderer>>> spriteRenderers;
    std::vector<std::vector<engine::Handle<engine::GameObject>>> decorItemContainers;

    void LoadDecorItemsPosition(int roomIdx);
    void RenderDecorItemsWithData(const std::vector<int>& variants);
    void ChangeDecor(int category, int variant);
    bool HasDefault(int roomIdx, int category) const;
    void ChangeDefaultDecor(int category);
    void HideDecor(int category);
    void SetDecorPosition(int category, int variant, bool isDefault);
    void SetDefaultPosition(int category);
    // The category's real look again (after a preview): the variant in use,
    // else its default, else hidden.
    void RestoreDecor(int category);

private:
    void ShowLook(int category, int variant, bool isDefault);
    void Place(int category, const DecorItemProperty& property);
};
