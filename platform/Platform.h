#pragma once
// The platform services the game asks for, each behind its own interface in
// this folder; the desktop build installs stand-ins, tests install fakes.
#include "platform/BundleCache.h"
#include "platform/Clipboard.h"
#include "platform/Links.h"
#include "platform/LocalNotifications.h"
#include "platform/RemoteSettings.h"
#include "platform/ReviewService.h"
