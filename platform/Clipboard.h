#pragma once
// The system clipboard. The desktop build uses SDL's, which needs the video
// system; without it (headless runs) the text goes to the application's own
// clipboard, so a copy is never lost silently.
#include <string>
#include <vector>

#include "platform/PlatformService.h"

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

class SdlClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;
};

class RecordingClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { copies.push_back(text); }
    std::string GetText() const override { return copies.empty() ? std::string() : copies.back(); }
    std::vector<std::string> copies;
};

using Clipboard = PlatformService<IClipboard, SdlClipboard>;
