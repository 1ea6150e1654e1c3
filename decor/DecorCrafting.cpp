// The crafting members of the decor catalogue. Every decor item of this build
// is bought with coins, so none asks for materials and none takes any.
#include "decor/DecorManager.h"

std::vector<PairInt> DecorManager::GetRequiredMaterials(int, int) const { return {}; }

std::vector<PairInt> DecorManager::GetMissingRequiredMaterials(int, int) const { return {}; }

void DecorManager::DecreaseMaterialsFor(int category, int variant) const {
    // Where the held materials would be spent once crafting costs any.
    (void)FindRow(CurrentRoom(), category, variant);
}

// The purchase itself already shows its celebration in the house.
void DecorManager::ShowBuyItemCongratulatory(int, int) const {}
