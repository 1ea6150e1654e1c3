#pragma once
// Opening the information window in one call. These are the window
// manager's ShowInfo and CreateAndShowMessageDialog, kept here beside the
// window they open.
#include <functional>
#include <string>

class WindowManager;
class WInfo;

// Opens "AllScene/WInfo" with a WInfoData made of the arguments; a button
// without an action closes the window. Always animated (useAnim is kept for
// the callers' sake).
WInfo* ShowInfo(WindowManager& manager, const std::string& message, const std::string& title = "",
                const std::string& posButtonText = "", std::function<void()> positiveAction = {},
                bool negButtonActive = true, std::function<void()> negativeAction = {}, bool isLoading = false,
                bool closeable = true, bool useAnim = true);

// A message window without data: no title, the message, closeable or not,
// optionally loading.
WInfo* CreateAndShowMessageDialog(WindowManager& manager, const std::string& message, bool closeable = true,
                                  bool isLoading = false);
