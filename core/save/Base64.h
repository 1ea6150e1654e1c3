#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string Encode(std::string_view bytes);
// Blanks and line breaks anywhere are skipped, as a hand-edited file may
// have them; nullopt for anything else that is not base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
