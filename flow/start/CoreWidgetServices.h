#pragma once
// The answers the window framework's widgets get from the running game.
#include "ui/widgets/WidgetServices.h"

WidgetServiceHooks StartedCoreWidgetServices();
