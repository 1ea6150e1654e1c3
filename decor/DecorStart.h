#pragma once
// Start-up's decor step: the catalogue before the record is installed, its
// requirement keys, the decor reward and what a purchase reports.
class Core;

void StartDecorCatalogue(Core& core);
