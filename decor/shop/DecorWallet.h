#pragma once
// The coins the house spends. The coin counter is the owner of the balance;
// until its full counter lands this reads and writes the record's total and
// requests the debounced save, as the counter does.
#include <functional>

struct DecorWallet {
    std::function<double()> value;
    std::function<void(double amount)> subtract;

    bool HasAmount(double amount) const { return value && value() >= amount; }
    static DecorWallet FromRecord();
};
