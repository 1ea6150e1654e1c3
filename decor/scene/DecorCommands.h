#pragma once
// Script commands of the house (development builds): `connection off` and
// `connection on` switch the device's network reachability, so a run can
// walk the offline paths.
void RegisterDecorCommands();
