#pragma once
// Facts about the application and the few things it asks of the system
// (open a link, the clipboard, quit). The desktop build reads them from the
// real system; tests install a RecordingApplication.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class IApplication {
public:
    virtual ~IApplication() = default;
    virtual std::string Version() const;
    virtual std::string ProductName() const { return "Dwellory"; }
    virtual std::string CompanyName() const { return "Dwellory"; }
    virtual std::string Platform() const { return "Linux"; }
    // The system language in English ("German", "French", ...).
    virtual std::string SystemLanguage() const;
    virtual std::string PersistentDataPath() const { return dataPath; }
    virtual void OpenURL(const std::string& url);
    virtual std::string GetClipboard() const { return clipboard; }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    virtual void Quit();

    std::string dataPath;

protected:
    std::string clipboard;
};

// Records what the game asked for instead of doing it.
class RecordingApplication : public IApplication {
public:
    std::string SystemLanguage() const override { return systemLanguage; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { ++quitCalls; }

    std::string systemLanguage = "English";
    std::vector<std::string> openedUrls;
    int quitCalls = 0;
};

class Application {
public:
    static IApplication& Current();
    // Installs a replacement (a fake for tests); null restores the system one.
    static void Set(std::shared_ptr<IApplication> application);
};

}  // namespace engine
