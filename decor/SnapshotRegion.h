#pragma once
// Reads a rectangle of a picture file into RGB pixels (the snapshot's read
// back). Pixels outside the picture read black.
#include <optional>
#include <string>

struct SnapshotTexture;

std::optional<SnapshotTexture> ReadRegion(const std::string& picture, float x, float y, int width, int height);
