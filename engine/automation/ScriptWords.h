#pragma once
// One automation-script line split into words. A word is a run of
// non-blanks, or a quoted text: "Coins Panel", with \n, \" and \\ inside.
// Outside quotes a backslash is an ordinary character, so unquoted names and
// texts read as they always did.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptWord {
    std::string text;  // quotes removed, escapes applied
    bool quoted = false;
    std::size_t begin = 0, end = 0;  // where the word stands in the line
};

// False with `error` set on an unterminated quote, an unknown escape or text
// glued to a closing quote.
bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error);

// Words [from, to) as one name or text: a single quoted word is its text;
// unquoted words are the line as written from the first to the last of them,
// blanks between them included. False with `error` set when a quoted word
// stands among others (quote the whole text instead).
bool JoinScriptWords(std::string_view line, const std::vector<ScriptWord>& words, std::size_t from, std::size_t to,
                     std::string& out, std::string& error);

}  // namespace engine
