/*
 * Answers questions about the system and carries out requests to it through one replaceable
 * object. Application::Current hands out the object held in Slot, which starts as a plain
 * IApplication; Set swaps it, so a reference taken earlier may dangle afterwards.
 */
#include "engine/services/Application.h"

#include <cstdlib>
#include <string_view>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string IApplication::Version() const { return DWELLORY_VERSION; }

std::string IApplication::SystemLanguage() const {
    // LANG looks like "de_DE.UTF-8"; the game wants the language's name.
    const char* lang = std::getenv("LC_ALL");
    // An empty variable counts as unset, so the next one is asked.
    if (!lang || !*lang) lang = std::getenv("LC_MESSAGES");
    if (!lang || !*lang) lang = std::getenv("LANG");
    // Two letters decide: de_DE.UTF-8 gives de and so German, while C or nothing set ends at
    // English.
    std::string_view code = lang ? std::string_view(lang).substr(0, 2) : "en";
    if (code == "nl") return "Dutch";
    if (code == "fr") return "French";
    if (code == "de") return "German";
    if (code == "it") return "Italian";
    if (code == "pt") return "Portuguese";
    if (code == "es") return "Spanish";
    return "English";
}

void IApplication::OpenURL(const std::string& url) {
    // No shell: the link goes to xdg-open as one argument, whatever it holds.
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("[Application] Could not open a link");
        return;
    }
    // A finished child stays a zombie until it is waited for; a detached thread does that without
    // holding up the caller.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void IApplication::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit(0);
}

namespace {
std::shared_ptr<IApplication>& Slot() {
    static std::shared_ptr<IApplication> app = std::make_shared<IApplication>();
    return app;
}
}  // namespace

IApplication& Application::Current() { return *Slot(); }

void Application::Set(std::shared_ptr<IApplication> application) {
    // Null gets a new object, so dataPath and clipboard start empty again.
    Slot() = application ? std::move(application) : std::make_shared<IApplication>();
}

}  // namespace engine
