// The reward-text parser: one text into reward records, the recognisers
// tried in a fixed order, and the merge of several texts.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "core/ItemRarityID.h"
#include "content/generated/BoosterData.h"
#include "content/generated/CatOutfit.h"
#include "content/generated/ItemCollection.h"
#include "core/ItemRarityID.h"
#include "core/utilities/CoreEnumNames.h"
#include "core/utilities/AdsFreeGift.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RewardTextParts.h"
#include "core/utilities/Utilities.h"

namespace RewardText {

void NotFound(std::string_view text) {
    throw std::invalid_argument("Reward Not Found!\nReward Text: " + std::string(text));
}

// The result has at least one piece, so the first may be read unchecked: "" gives one empty piece,
// and "a++b" gives "a", "" and "b". Two blanks in a row therefore shift the words that follow.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

int ParseAmount(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    // from_chars alone would accept a leading minus and stop quietly at the first non-digit, hence
    // the separate digit test. Overflow shows up in error: "2147483647" passes and "2147483648"
    // throws, while "007" reads as 7.
    const bool digitsOnly = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (!digitsOnly || error != std::errc() || stop != end)
        throw std::invalid_argument("[Utilities] Not an amount: \"" + std::string(word) + "\"");
    return value;
}

// Changes A to Z only, whatever the locale; the bytes of non-ASCII letters pass through untouched.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int SaturatingAdd(int a, int b) {
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 2147483647 + 1 stays
    // 2147483647.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace RewardText

namespace {

using RewardText::NotFound;

// Random rewards are drawn one by one; a text (a remote one, say) asking for
// billions of draws would hold the frame for minutes.
constexpr int kMaxDraws = 1000;

// 1000 draws pass and 1001 throw. Call it before the draw loop, so that a refused text draws
// nothing.
void CheckDraws(int amount, const std::string& text) {
    if (amount > kMaxDraws)
        throw std::invalid_argument("[Utilities] More than " + std::to_string(kMaxDraws) + " draws in: " + text);
}

bool EndsWith(std::string_view s, std::string_view end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    // Past the check above at least one non-blank character exists, so the second search cannot
    // fail.
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

// Leaves additionalData at its default; Chest and PetItemByCategory fill it in afterwards.
RegularData Entry(RegularType type, int amount, std::string name, std::string texture, int idx = 0) {
    RegularData data;
    data.type = type;
    data.amount = amount;
    data.name = std::move(name);
    data.texture = std::move(texture);
    data.idx = idx;
    return data;
}

RegularData Simple(RegularType type, int amount, const std::string& name) {
    return Entry(type, amount, Utilities::ToTitleCase(name), Utilities::TitleCaseToSnakeCase(name));
}

// A draw merged into the result by name: one entry per name, counted up.
void AddDrawn(std::vector<RegularData>& result, RegularData drawn) {
    // Every repeat adds exactly 1 and ignores drawn.amount, so callers must pass entries with
    // amount 1. Three draws that hit the same name end as one entry of amount 3, at the place of
    // the first.
    for (RegularData& existing : result)
        if (existing.name == drawn.name) {
            existing.amount = RewardText::SaturatingAdd(existing.amount, 1);
            return;
        }
    result.push_back(std::move(drawn));
}

// Strikes kinds at random until materialKinds are left. Each survivor gets the full amount, not a
// share: 200 with three kinds left gives three entries of 200.
std::vector<RegularData> Materials(int amount, const ParseRegularParams& params, engine::Random& random) {
    std::vector<std::string> kinds{"lumber", "nails", "brick", "paint", "iron"};
    // A negative setting is raised to 0 before the cast; as a size it would turn into a huge
    // number and keep all five kinds. With 0 the result is an empty list.
    const std::size_t keep = static_cast<std::size_t>(std::max(params.materialKinds, 0));
    while (kinds.size() > keep) kinds.erase(kinds.begin() + random.Range(0, static_cast<int>(kinds.size())));
    // Nothing was struck, so one entry stands for all five. This test must match the length of the
    // list above if a kind is added.
    if (kinds.size() == 5) return {Entry(RegularType::Material, amount, "Materials", "materials")};
    std::vector<RegularData> result;
    for (const std::string& kind : kinds)
        result.push_back(Entry(RegularType::Material, amount, Utilities::ToTitleCase(kind), kind));
    return result;
}

// Reads the second word as the room, the third as the category and the fourth as the variant;
// further words are ignored. The entry's name is made of numbers: room 3, category index 1 and
// variant 2 give "3 1 2". The amount is fixed at 1, whatever the text asked for.
RegularData Decor(const std::string& name, const std::string& text) {
    const std::vector<std::string> words = RewardText::Split(name, ' ');
    if (words.size() < 4) throw std::invalid_argument("[Utilities] A decor reward needs four words: " + text);
    const int room = static_cast<int>(Utilities::ParseEnum<RoomID>(Utilities::SnakeCaseToPascalCase(words[1])));
    const std::vector<std::string>& names = Utilities::GetDecorNames(room);
    const std::string category = RewardText::Lower(words[2]);
    const auto found = std::find(names.begin(), names.end(), category);
    // NotFound does not return, so found can be dereferenced below.
    if (found == names.end()) NotFound(text);
    const int categoryIdx = static_cast<int>(found - names.begin());
    const int variant = RewardText::ParseAmount(words[3]);
    return Entry(RegularType::Decor, 1,
                 std::to_string(room) + " " + std::to_string(categoryIdx) + " " + std::to_string(variant),
                 "icon-" + *found + "_" + std::to_string(variant) + "_icon");
}

// The entry's name comes from the part before the first blank, and additionalData is the number
// after the first underscore. "gold chest_3" is named after "gold" and carries "3"; without an
// underscore it carries "0". Anything but digits after the underscore throws.
RegularData Chest(int amount, const std::string& name) {
    RegularData data = Entry(RegularType::Chest, amount, Utilities::ToTitleCase(name.substr(0, name.find(' '))),
                             Utilities::TitleCaseToSnakeCase(name));
    const auto underscore = name.find('_');
    data.additionalData = underscore == std::string::npos
                              ? std::string("0")
                              : std::to_string(RewardText::ParseAmount(name.substr(underscore + 1)));
    return data;
}

// Rebuilds the enumerator's spelling from the lower-case text, so "cat tree blueprint" becomes
// "Cat_Tree_Blueprint", and compares it exactly. The enum value goes into idx, which the record
// handler uses as the index into the blueprint counts.
RegularData Blueprint(int amount, const std::string& name) {
    std::string member = name;
    std::replace(member.begin(), member.end(), ' ', '_');
    // i == 0 is tested first so that member[i - 1] is not read before the start. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    for (std::size_t i = 0; i < member.size(); ++i)
        if (i == 0 || member[i - 1] == '_')
            member[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(member[i])));
    for (const EnumName<BluePrintId>& entry : kBluePrintIdNames)
        if (entry.name == member) {
            std::string display = member;
            std::replace(display.begin(), display.end(), '_', ' ');
            return Entry(RegularType::Blueprint, amount, display, Utilities::TitleCaseToSnakeCase(name),
                         static_cast<int>(entry.value));
        }
    throw std::invalid_argument("[Utilities] No blueprint named " + member);
}

std::vector<RegularData> RandomItems(int amount, const std::string& name, const std::string& text,
                                     engine::Random& random) {
    int rarity = -1;
    // "uncommon" contains "common", so it has to be tested first. A name with none of the four
    // words keeps -1, which is passed to GetRandomItem as it is.
    if (name.find("uncommon") != std::string::npos) rarity = int(ItemRarityID::Uncommon);
    else if (name.find("common") != std::string::npos) rarity = int(ItemRarityID::Common);
    else if (name.find("rare") != std::string::npos) rarity = int(ItemRarityID::Rare);
    else if (name.find("epic") != std::string::npos) rarity = int(ItemRarityID::Epic);
    CheckDraws(amount, text);
    std::vector<RegularData> result;
    // Each turn is an independent draw, so items can repeat and AddDrawn counts them up. With
    // amount 0 nothing is drawn and the result is empty, even for a rarity that has no items.
    for (int i = 0; i < amount; ++i) {
        std::string item;
        try {
            item = Utilities::GetRandomItem(rarity, random);
        } catch (const std::out_of_range&) {
            // Turns the out_of_range of an empty selection into the parser's own "Reward Not
            // Found!" error, so callers of ParseRegular see invalid_argument.
            NotFound(text);
        }
        AddDrawn(result, Entry(RegularType::Item, 1, item, Utilities::TitleCaseToSnakeCase(item),
                               Utilities::GetItemIDByName(item)));
    }
    return result;
}

std::vector<RegularData> RandomBoosters(int amount, ParseRegularFormat format, const ParseRegularParams& params,
                                        const std::string& text, engine::Random& random) {
    std::vector<const BoosterDataRow*> pool;
    for (const BoosterDataRow& row : BoosterData::Instance().Rows) {
        if (row.IsVariation_) continue;
        // Price limits apply to the Chest format only: the price type must match and the price may
        // equal the maximum but not exceed it. Variations are left out in every format.
        if (format == ParseRegularFormat::Chest &&
            (row.PriceType_ != params.boosterMaxPriceType || row.Price_ > params.boosterMaxPrice))
            continue;
        pool.push_back(&row);
    }
    // Must come before the draws, which need at least one row to index. It throws even when the
    // amount is 0.
    if (pool.empty()) NotFound(text);
    CheckDraws(amount, text);
    std::vector<RegularData> result;
    for (int i = 0; i < amount; ++i) {
        const BoosterDataRow& row = *pool[random.Range(0, static_cast<int>(pool.size()))];
        AddDrawn(result,
                 Entry(RegularType::Amulet, 1, row.Name_, Utilities::TitleCaseToSnakeCase(row.Name_), row.Idx_));
    }
    return result;
}

// The first row with this type and option wins; null means there is none, and both callers turn
// that into NotFound.
const CatOutfitRow* FindOutfit(std::string_view type, int option) {
    for (const CatOutfitRow& row : CatOutfit::Instance().Rows)
        if (Utilities::EqualsIgnoreCase(row.Type_, type) && row.OptionsIdx_ == option) return &row;
    return nullptr;
}

// The name must start with "cat_item ", which Recognise has checked. "cat_item hat 3 blue" looks
// up type "hat", option 3, takes the row's name, sets the texture "hat_3_icon" and puts "blue"
// into additionalData.
RegularData PetItemByCategory(int amount, const std::string& name, const std::string& text) {
    const std::vector<std::string> words = RewardText::Split(name.substr(std::string_view("cat_item ").size()), ' ');
    if (words.size() < 3) throw std::invalid_argument("[Utilities] A pet item needs three words: " + text);
    const int option = RewardText::ParseAmount(words[1]);
    const CatOutfitRow* row = FindOutfit(words[0], option);
    if (!row) NotFound(text);
    RegularData data =
        Entry(RegularType::PetItem, amount, row->Name_, words[0] + "_" + std::to_string(option) + "_icon");
    data.additionalData = words[2];
    return data;
}

// Takes the texture from the text itself: "hat 3 icon" looks up type "hat", option 3 and gives
// "hat_3_icon", the same form PetItemByCategory builds. additionalData is not set here.
RegularData PetItemByIcon(int amount, const std::string& name, const std::string& text) {
    const std::vector<std::string> words = RewardText::Split(name, ' ');
    if (words.size() < 2) throw std::invalid_argument("[Utilities] A pet icon needs a type and a number: " + text);
    const CatOutfitRow* row = FindOutfit(words[0], RewardText::ParseAmount(words[1]));
    if (!row) NotFound(text);
    std::string texture = name;
    std::replace(texture.begin(), texture.end(), ' ', '_');
    return Entry(RegularType::PetItem, amount, row->Name_, texture);
}

// Returns nullopt when the name is no amulet at all, but throws when it is one and no booster row
// carries it. The name must already be in lower case, since only the row's side is lowered for the
// comparison.
std::optional<RegularData> Amulet(int amount, const std::string& name, const std::string& text) {
    const std::string bare = Utilities::RemoveSpacesAndAposthropes(name);
    const bool isAmulet = std::any_of(kAmuletIDNames.begin(), kAmuletIDNames.end(), [&](const auto& entry) {
        return Utilities::EqualsIgnoreCase(entry.name, bare);
    });
    if (!isAmulet) return std::nullopt;
    // The row is looked up by the name as written: a spelling that only
    // matches once its blanks are gone names no row.
    for (const BoosterDataRow& row : BoosterData::Instance().Rows)
        if (RewardText::Lower(row.Name_) == name)
            return Entry(RegularType::Amulet, amount, Utilities::ToTitleCase(name),
                         Utilities::TitleCaseToSnakeCase(name), row.Idx_);
    NotFound(text);
}

// The first match wins, so the order is part of the rules. Exact names come first, then the words
// found anywhere in the name: one containing "decor", "chest" or "blueprint" never reaches the
// item lookup. The name must be in lower case. Each branch returns or throws, except the amulet
// test, which lets unknown names fall through to NotFound.
std::vector<RegularData> Recognise(int n, const std::string& name, const std::string& text,
                                   ParseRegularFormat format, const ParseRegularParams& params,
                                   engine::Random& random) {
    if (name == "money") return {Simple(RegularType::Money, n, name)};
    if (name == "gem") return {Simple(RegularType::Gem, n, name)};
    if (name == "experience" || name == "exp") return {Simple(RegularType::Experience, n, name)};
    if (name == "energy") return {Simple(RegularType::Energy, n, name)};
    if (name == "social energy") return {Simple(RegularType::SocialEnergy, n, name)};
    if (name == "ticket") return {Simple(RegularType::Ticket, n, name)};
    if (name == "influence") return {Simple(RegularType::Influence, n, name)};
    if (name == "storage") return {Simple(RegularType::Storage, n, name)};
    if (name == "materials") return Materials(n, params, random);
    // n is dropped here; a decor reward is a single piece.
    if (name.find("decor") != std::string::npos) return {Decor(name, text)};
    if (name.find("chest") != std::string::npos) return {Chest(n, name)};
    if (name.find("blueprint") != std::string::npos) return {Blueprint(n, name)};
    // Comes before the "item" ending below, so a collection item whose own name ends that way is
    // granted as itself and not as a random draw. Id 0 counts as found, since only -1 means none.
    if (Utilities::GetItemIDByName(name) >= 0) {
        const std::string title = Utilities::ToTitleCase(name);
        return {Entry(RegularType::Item, n, title, Utilities::TitleCaseToSnakeCase(name),
                      Utilities::GetItemIDByName(title))};
    }
    // Matches the bare ending without a blank, so "item" alone gets here too, with no rarity word.
    if (EndsWith(name, "item")) return RandomItems(n, name, text, random);
    if (name == "booster") return RandomBoosters(n, format, params, text, random);
    if (name.starts_with("cat_item ")) return {PetItemByCategory(n, name, text)};
    if (EndsWith(name, " icon")) return {PetItemByIcon(n, name, text)};
    if (name == "ads_free_gift") return AdsFreeGift::Instance().GetReward(n, random);
    if (auto amulet = Amulet(n, name, text)) return {*amulet};
    NotFound(text);
}

}  // namespace

// Kinds without a fixed description give an empty text.
std::string RegularData::GetDescription() const {
    switch (type) {
        case RegularType::Material: return "Material";
        case RegularType::EventItem: return "Event Item";
        case RegularType::Chest: return "Chest";
        case RegularType::PetItem: return "Pet Item Piece";
        default: return "";
    }
}

std::vector<RegularData> Utilities::ParseRegular(std::string_view regularItemText, ParseRegularFormat type,
                                                 const ParseRegularParams* parms, engine::Random& random) {
    static const ParseRegularParams defaults;
    const ParseRegularParams& params = parms ? *parms : defaults;
    // Lowered once here because the recognisers compare with lower-case words. Error messages
    // therefore quote the lowered text.
    const std::string text = RewardText::Lower(regularItemText);
    // These values stand for the formats without an amount: the whole text is the name, and it
    // counts once.
    int amount = 1;
    std::string name = text;
    // "money + 100" splits into "money " and " 100"; both are trimmed, giving 100 of "money".
    // Pieces after a second plus are ignored, so "gem+5+2" gives 5.
    if (type == ParseRegularFormat::NormalWithAmountPlus) {
        const std::vector<std::string> pieces = RewardText::Split(text, '+');
        if (pieces.size() < 2) throw std::invalid_argument("[Utilities] No \"+\" amount in: " + text);
        amount = RewardText::ParseAmount(Trim(pieces[1]));
        name = Trim(pieces[0]);
    } else if (type == ParseRegularFormat::NormalWithAmount) {
        // Cuts at the first blank only, so "20 social energy" keeps the name "social energy".
        // Nothing is trimmed: a leading blank leaves an empty amount, which throws.
        const auto blank = text.find(' ');
        if (blank == std::string::npos) throw std::invalid_argument("[Utilities] No amount in: " + text);
        amount = RewardText::ParseAmount(std::string_view(text).substr(0, blank));
        name = text.substr(blank + 1);
    }
    return Recognise(amount, name, text, type, params, random);
}

// Texts are parsed in order, and one that throws ends the call without a result for the earlier
// ones. A merged entry keeps the place of its first appearance.
std::vector<RegularData> Utilities::ParseRegular(const std::vector<std::string>& regularItemText,
                                                 ParseRegularFormat type, const ParseRegularParams* parms,
                                                 engine::Random& random) {
    std::vector<RegularData> merged;
    for (const std::string& text : regularItemText)
        for (RegularData& entry : ParseRegular(text, type, parms, random)) {
            auto same = std::find_if(merged.begin(), merged.end(), [&](const RegularData& earlier) {
                return earlier.type == entry.type && earlier.name == entry.name;
            });
            if (same == merged.end()) {
                merged.push_back(std::move(entry));
                continue;
            }
            // The sum must be taken before the assignment overwrites the earlier amount: 100 and
            // then 50 give 150. Texture, idx and additionalData come from the later entry.
            const int sum = RewardText::SaturatingAdd(same->amount, entry.amount);
            *same = std::move(entry);
            same->amount = sum;
        }
    return merged;
}

// Walks the whole table for a name that is absent; if two rows share a name, the first one counts.
int Utilities::GetItemIDByName(std::string_view itemName) {
    for (const ItemCollectionRow& row : ItemCollection::Instance().Rows)
        if (EqualsIgnoreCase(row.Name_, itemName)) return row.Id_;
    return -1;
}

// Each candidate row is equally likely. The selection is rebuilt on every call and nothing is
// remembered between calls, so the same item can come up again.
std::string Utilities::GetRandomItem(int rarity, engine::Random& random) {
    const std::vector<int> unlocked = GetUnlockedRoomID();
    std::vector<const ItemCollectionRow*> candidates;
    for (const ItemCollectionRow& row : ItemCollection::Instance().Rows)
        if (row.Rarity_ == rarity && std::find(unlocked.begin(), unlocked.end(), row.ReqRoom_) != unlocked.end())
            candidates.push_back(&row);
    // Checked before the draw, which would otherwise index an empty list. RandomItems relies on
    // this exception type.
    if (candidates.empty())
        throw std::out_of_range("[Utilities] No collection item of rarity " + std::to_string(rarity) +
                                " in an unlocked room");
    return candidates[random.Range(0, static_cast<int>(candidates.size()))]->Name_;
}
