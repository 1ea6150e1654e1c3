#pragma once
// The platform services the game asks for, each behind its own interface in
// this folder; the desktop build installs stand-ins, tests install fakes.
