#pragma once
// The game assembly's part of start-up: fills the manager registry that
// Core.Init calls (flow/start/ManagerRegistry.h). app/main.cpp calls it before
// start-up, and so does every test that runs a whole start-up. Calling it
// again refills the same slots.
void RegisterGameManagers();
