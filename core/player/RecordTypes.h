#pragma once
// The value kinds of the player record. Texts and lists may be absent (JSON
// null), which is not the same as empty: the new-game step fills only what is
// absent.
#include <optional>
#include <string>
#include <vector>

using RecordText = std::optional<std::string>;

template <class T>
using RecordList = std::optional<std::vector<T>>;
