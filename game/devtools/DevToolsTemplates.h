#pragma once
// The developer tools' templates, "AllScene/Debug Panel" and
// "Windows/AllScene/WConsoleMenu". Registering replaces start-up's stand-ins;
// a release build registers nothing, since it makes neither.
void RegisterDevToolsTemplates();
