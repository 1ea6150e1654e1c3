#pragma once
// The special offers: time-limited bundles from the SpecialOfferData table.
// An offer starts when its requirements pass, runs for _Duration hours, may
// come back _RestockDuration days after it ended unbought, and can be chained
// to the purchase of an earlier offer. Each offer's state lives in the
// record's specialOffers; all times are the device's UTC time (utcNow).
#include <functional>
#include <string>
#include <vector>

#include "core/player/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Events.h"

class SpecialOfferDataRow;

enum class SpecialOfferButtonID : int { Special = 0 };
const char* SpecialOfferButtonName(SpecialOfferButtonID id);

class SpecialOfferManager : public engine::ComponentOf<SpecialOfferManager> {
public:
    static constexpr const char* kTypeName = "SpecialOfferManager";
    static constexpr const char* CHECK_FROM_CODE = "CHECK_FROM_CODE";

    SpecialOfferManager() = default;
    SpecialOfferManager(const SpecialOfferManager&) = delete;
    SpecialOfferManager& operator=(const SpecialOfferManager&) = delete;

    static inline int storedTotalOffer = -1;
    // The number of distinct offer ids of the table.
    static int TOTAL_OFFER();

    // The device's UTC time; tests set it.
    std::function<engine::DateTime()> utcNow = [] { return engine::DateTime::UtcNow(); };

    engine::EventChannel<const SpecialOfferDataRow&> OnSpecialOfferActivated{"SpecialOfferManager.OnSpecialOfferActivated"};
    engine::EventChannel<const SpecialOfferDataRow&> OnSpecialOfferBought{"SpecialOfferManager.OnSpecialOfferBought"};

    void Awake() override;

    void CleanUnusedOffers();
    bool ActivateAvailableOfferForButtonID();
    bool ActivateOfferIfMetRequirement(const SpecialOfferDataRow& data, bool checkFromCode);
    bool ActivateOfferIfMetRequirement(int offerID);
    bool ValidateOffer(const SpecialOfferDataRow& data, bool activateIfValid);
    void ActivateOffer(const SpecialOfferDataRow& data);
    // Seconds left in the current run, negative after its end; 0 for an
    // offer that never started.
    double GetOfferTimeLeft(const SpecialOfferDataRow& data) const;
    // Records a purchase; an offer without an entry gets one.
    void BoughtOffer(const SpecialOfferDataRow& data);
    bool IsBought(int offerID) const;
    bool IsAnyOfferActiveForButtonID(SpecialOfferButtonID id);
    bool IsAnyOfferJustEndedInHoursBefore(float hours) const;
    bool CheckForChainedSpecialOffer(int offerID) const;
    void ResetData() {}

    // The first row with this id and a button: the one every lookup means.
    static const SpecialOfferDataRow* MainRow(int offerID);
    // The row that sells this store product.
    static const SpecialOfferDataRow* RowForPurchase(const std::string& productID);
    // The chained-offer rule for a record at a time.
    static bool ChainedOfferReady(const PlayerData& record, int offerID, engine::DateTime now);

private:
    static PlayerData* Record();
    static SpecialOfferSaveData* Entry(PlayerData& record, int offerID);
};
