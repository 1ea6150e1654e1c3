/*
 * Decides how much a find pays and at which moment, and when wrong clicks have earned a notice.
 */
#include "hidden_object/rules/HOFindRules.h"

#include "hidden_object/rules/MoneyWorth.h"

HOFindPay HOFindRules::PayFor(HOObjectType type, const HOFindContext& context) {
    HOFindPay pay;
    bool normal = type == HOObjectType::Normal;
    if (normal && context.mode == HOGameMode::MemoryFlash && !context.rewardChest) pay.atFind += context.moneyModifier;
    // Memory and item hunts pay every find at once, loose coins included.
    if (context.mode == HOGameMode::Memory || context.mode == HOGameMode::ItemHunt) pay.atFind += context.moneyModifier;
    // Set apart from atFind, so in Memory and item hunts a loose coin pays at both moments.
    if (type == HOObjectType::Coin) pay.atComplete = MoneyWorth::LOOSE_COIN;
    if (normal && context.tweenItemToCustomer)
        pay.customerPaysNow = (context.mode == HOGameMode::Memory && !context.extrasMode) ||
                              context.mode == HOGameMode::Express || context.oneByOneMode;
    return pay;
}

bool HOPenaltyCounter::WrongClick(bool dialogueShowing) {
    ++missClicks;
    ++penaltyCounter;
    // A dialogue holds the notice back without clearing the count, so the first wrong click after
    // it shows the notice.
    if (penaltyCounter < kWrongClicksForNotice || dialogueShowing) return false;
    penaltyCounter = 0;
    return true;
}
