#pragma once
// The requirement keys of the offers and the feature gate:
// "chained_specialoffer:= N" (offer N was bought at least its restock time
// ago) and "features_unlocked:NAME" (the named feature is unlocked).
void RegisterOfferAndFeatureRequirements();
