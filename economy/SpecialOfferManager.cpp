/*
 * Decides which offers run by comparing table rows with the entries saved in the player's record.
 * Requirements are tested first, then ValidateOffer starts an offer, lets it run on, restocks it
 * or refuses it. A purchase raises the entry's count, which closes the offer for good and starts
 * the wait for a chained one. Listeners learn of activations and purchases through two event
 * channels. Without a player record, the methods change nothing and report no offer.
 */
#include "economy/SpecialOfferManager.h"

#include <algorithm>
#include <set>

#include "content/generated/SpecialOfferData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "flow/start/Settings.h"

namespace {

// Creates the list on first use, so callers can add to it without a check of their own.
std::vector<SpecialOfferSaveData>* Offers(PlayerData& record) {
    if (!record.specialOffers) record.specialOffers.emplace();
    return &*record.specialOffers;
}

void RequestSave() { SaveManager::SaveGame(true, false, false); }

}  // namespace

const char* SpecialOfferButtonName(SpecialOfferButtonID id) {
    switch (id) {
        case SpecialOfferButtonID::Special: return "Special";
    }
    return "";
}

// Counted once and then kept in the static field, where a negative value means not counted yet.
// Rows with ids 1, 1 and 2 give 2.
int SpecialOfferManager::TOTAL_OFFER() {
    if (storedTotalOffer < 0) {
        std::set<int> ids;
        for (const auto& row : SpecialOfferData::Instance().Rows) ids.insert(row.OfferID_);
        storedTotalOffer = static_cast<int>(ids.size());
    }
    return storedTotalOffer;
}

PlayerData* SpecialOfferManager::Record() { return SaveManager::playerData(); }

// The pointer leads into the record's vector, so adding or erasing entries can invalidate it; look
// the entry up again afterwards.
SpecialOfferSaveData* SpecialOfferManager::Entry(PlayerData& record, int offerID) {
    for (SpecialOfferSaveData& entry : *Offers(record))
        if (entry.offerID == offerID) return &entry;
    return nullptr;
}

const SpecialOfferDataRow* SpecialOfferManager::MainRow(int offerID) {
    for (const auto& row : SpecialOfferData::Instance().Rows)
        if (row.OfferID_ == offerID && !row.ButtonID_.empty()) return &row;
    return nullptr;
}

const SpecialOfferDataRow* SpecialOfferManager::RowForPurchase(const std::string& productID) {
    for (const auto& row : SpecialOfferData::Instance().Rows)
        if (row.PurchaseID_ == productID) return &row;
    return nullptr;
}

void SpecialOfferManager::Awake() { CleanUnusedOffers(); }

// An entry stays if any row carries its id, even one without a button. Erasing it also forgets its
// purchase, so an id that later returns to the table starts as new.
void SpecialOfferManager::CleanUnusedOffers() {
    PlayerData* record = Record();
    if (!record || !record->specialOffers) return;
    const auto& rows = SpecialOfferData::Instance().Rows;
    std::erase_if(*record->specialOffers, [&](const SpecialOfferSaveData& entry) {
        return std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.OfferID_ == entry.offerID; });
    });
}

// With a duration of 24 hours and a restock of 3 days, an unbought offer started on Monday at
// 00:00 is valid until Tuesday 00:00, refused until Friday 00:00, and then begins a new run. A
// bought offer is refused at any time.
bool SpecialOfferManager::ValidateOffer(const SpecialOfferDataRow& data, bool activateIfValid) {
    PlayerData* record = Record();
    if (!record) return false;
    SpecialOfferSaveData* entry = Entry(*record, data.OfferID_);
    // An offer with no entry is valid, but it only starts, and gets its entry, when
    // activateIfValid is set.
    if (!entry) {
        if (activateIfValid) ActivateOffer(data);
        return true;
    }
    if (entry->boughtCount > 0) return false;
    const engine::DateTime now = utcNow();
    if ((now - entry->lastShown).TotalHours() >= data.Duration_) {
        // Zero or a negative restock means the offer never comes back.
        if (data.RestockDuration_ <= 0) return false;
        const engine::DateTime end = entry->lastShown.AddHours(data.Duration_);
        if ((now - end).TotalDays() < data.RestockDuration_) return false;
        // This happens whatever activateIfValid says, so even a plain query such as
        // IsAnyOfferActiveForButtonID can start a new run and request a save.
        entry->lastShown = now;  // restocked: a new run
        RequestSave();
    }
    // Raised for offers already running too, not just new ones, so listeners must cope with
    // hearing of the same offer repeatedly.
    if (activateIfValid) OnSpecialOfferActivated.Raise(data);
    return true;
}

// Call it only for an offer without an entry, as ValidateOffer does. It does not look for one
// itself, and a second entry with the same id would stay hidden behind the first, which is the one
// Entry returns.
void SpecialOfferManager::ActivateOffer(const SpecialOfferDataRow& data) {
    PlayerData* record = Record();
    if (!record) return;
    SpecialOfferSaveData entry;
    entry.offerID = data.OfferID_;
    entry.lastShown = utcNow();
    entry.boughtCount = 0;
    // Added before the event, so a listener that asks for the time left already finds the entry.
    Offers(*record)->push_back(entry);
    OnSpecialOfferActivated.Raise(data);
}

bool SpecialOfferManager::ActivateOfferIfMetRequirement(const SpecialOfferDataRow& data, bool checkFromCode) {
    const PlayerData* record = Record();
    if (!record) return false;
    // Works on a copy, because the token must stay in the table row for later checks.
    std::vector<std::string> requirements = data.Requirement_;
    if (checkFromCode) {
        auto token = std::find(requirements.begin(), requirements.end(), CHECK_FROM_CODE);
        if (token != requirements.end()) requirements.erase(token);
    }
    // The token itself is no registered key, so it fails where it is left.
    if (!Utilities::CheckRequirements(record->currentRoom, requirements)) return false;
    return ValidateOffer(data, true);
}

bool SpecialOfferManager::ActivateOfferIfMetRequirement(int offerID) {
    const SpecialOfferDataRow* row = MainRow(offerID);
    return row && ActivateOfferIfMetRequirement(*row, true);
}

// Works in two steps: rows with a button whose requirements pass are validated, then all saved
// entries are validated without looking at requirements. An offer that has started therefore keeps
// running even if its requirements no longer hold.
bool SpecialOfferManager::ActivateAvailableOfferForButtonID() {
    bool any = false;
    // The call stands left of the or, so it still runs for every such row after one has succeeded.
    for (const auto& row : SpecialOfferData::Instance().Rows)
        if (!row.ButtonID_.empty()) any = ActivateOfferIfMetRequirement(row, false) || any;
    PlayerData* record = Record();
    if (!record) return any;
    // By index: validating may restock, never add, but step one may have added.
    for (std::size_t i = 0; i < Offers(*record)->size(); ++i) {
        const SpecialOfferDataRow* row = MainRow((*record->specialOffers)[i].offerID);
        if (row) any = ValidateOffer(*row, true) || any;
    }
    return any;
}

// A 24-hour offer started 30 hours ago gives -21600. Nothing restocks here, so the value stays
// negative until ValidateOffer begins a new run.
double SpecialOfferManager::GetOfferTimeLeft(const SpecialOfferDataRow& data) const {
    PlayerData* record = Record();
    const SpecialOfferSaveData* entry = record ? Entry(*record, data.OfferID_) : nullptr;
    if (!entry) return 0;
    return (entry->lastShown.AddHours(data.Duration_) - utcNow()).TotalSeconds();
}

void SpecialOfferManager::BoughtOffer(const SpecialOfferDataRow& data) {
    PlayerData* record = Record();
    if (!record) return;
    SpecialOfferSaveData* entry = Entry(*record, data.OfferID_);
    const engine::DateTime now = utcNow();
    if (!entry) {
        // Paid for all the same: keep the purchase so it is never offered again.
        engine::Log::Warning("[SpecialOfferManager] Offer " + std::to_string(data.OfferID_) +
                             " bought without having started; recording it");
        SpecialOfferSaveData started;
        started.offerID = data.OfferID_;
        started.lastShown = now;
        Offers(*record)->push_back(started);
        entry = &Offers(*record)->back();
    }
    // A count above zero makes ValidateOffer refuse the offer, and boughtDate is the moment from
    // which ChainedOfferReady measures its wait.
    entry->boughtCount += 1;
    entry->boughtDate = now;
    RequestSave();
    OnSpecialOfferBought.Raise(data);
}

bool SpecialOfferManager::IsBought(int offerID) const {
    PlayerData* record = Record();
    const SpecialOfferSaveData* entry = record ? Entry(*record, offerID) : nullptr;
    return entry && entry->boughtCount > 0;
}

bool SpecialOfferManager::IsAnyOfferActiveForButtonID(SpecialOfferButtonID id) {
    PlayerData* record = Record();
    if (!record || !record->specialOffers) return false;
    const std::string name = SpecialOfferButtonName(id);
    // The ids are copied first, so the loop does not walk the record's list while ValidateOffer
    // changes entries and requests saves.
    std::vector<int> ids;
    for (const SpecialOfferSaveData& entry : *record->specialOffers) ids.push_back(entry.offerID);
    for (int offerID : ids) {
        const SpecialOfferDataRow* row = MainRow(offerID);
        if (row && row->ButtonID_ == name && ValidateOffer(*row, false)) return true;
    }
    return false;
}

bool SpecialOfferManager::IsAnyOfferJustEndedInHoursBefore(float hours) const {
    PlayerData* record = Record();
    if (!record || !record->specialOffers) return false;
    const engine::DateTime now = utcNow();
    for (const SpecialOfferSaveData& entry : *record->specialOffers) {
        const SpecialOfferDataRow* row = MainRow(entry.offerID);
        if (!row) continue;
        if ((now - entry.lastShown.AddHours(row->Duration_)).TotalHours() < hours) return true;
    }
    return false;
}

// Takes the id of the earlier, bought offer. Its RestockDuration_ serves here as the wait after
// the purchase, while ValidateOffer uses it as the wait after an unbought end. A value of 2 is
// ready 48 hours after buying, or after two minutes with cheats on.
bool SpecialOfferManager::ChainedOfferReady(const PlayerData& record, int offerID, engine::DateTime now) {
    if (!record.specialOffers) return false;
    const auto& offers = *record.specialOffers;
    auto entry = std::find_if(offers.begin(), offers.end(), [&](const auto& e) { return e.offerID == offerID; });
    if (entry == offers.end() || entry->boughtCount <= 0) return false;
    const SpecialOfferDataRow* row = MainRow(offerID);
    if (!row) return false;
    const engine::TimeSpan since = now - entry->boughtDate;
    // Developer cheats count the wait in minutes.
    const double waited = Settings::cheatActivate ? since.TotalMinutes() : since.TotalDays();
    return waited >= row->RestockDuration_;
}

bool SpecialOfferManager::CheckForChainedSpecialOffer(int offerID) const {
    const PlayerData* record = Record();
    return record && ChainedOfferReady(*record, offerID, utcNow());
}
