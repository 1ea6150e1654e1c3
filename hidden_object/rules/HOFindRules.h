#pragma once
// What a find pays and when, and the wrong-click count that shows the
// penalty notice: the rule side of a tap on the play field.
#include "hidden_object/rules/HOItemList.h"
#include "hidden_object/rules/HOModes.h"

struct HOFindPay {
    float atFind = 0;          // added to the round's coins the moment the object is found
    float atComplete = 0;      // added when its exit animation ends (loose coins)
    bool customerPaysNow = false;  // the customer pays at once instead of leaving a coin to tap
};

struct HOFindContext {
    HOGameMode mode = HOGameMode::Classic;  // after the round's switches (one-by-one reads as Classic)
    bool oneByOneMode = false;
    bool rewardChest = false;
    bool tweenItemToCustomer = true;
    bool extrasMode = false;
    float moneyModifier = 0;  // HOUtilities::GetMoneyModifier of the round
};

class HOFindRules {
public:
    HOFindRules() = delete;
    static HOFindPay PayFor(HOObjectType type, const HOFindContext& context);
};

// Wrong clicks since the last correct find; ten in a row show the penalty
// notice (not while a dialogue line shows) and start the count again.
class HOPenaltyCounter {
public:
    static constexpr int kWrongClicksForNotice = 10;

    // True when this click shows the notice.
    bool WrongClick(bool dialogueShowing);
    void CorrectClick() { penaltyCounter = 0; }

    int penaltyCounter = 0;
    int missClicks = 0;
};
