#pragma once
// A sprite folder: a text resource that lists one sprite name a line ("#"
// starts a comment). The sprites themselves are drawn by the sprite provider
// from the manifests under "Art/". A missing folder throws ResourceError.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

std::vector<engine::Sprite> LoadSpriteFolder(const std::string& path);
