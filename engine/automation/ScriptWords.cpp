/*
 * Cuts a script line into words in one left-to-right pass and can put a range of them back
 * together as one text. Each word keeps its position in the line, which lets joining copy the
 * original characters, so the join must be given the same line that was split.
 */
#include "engine/automation/ScriptWords.h"

namespace engine {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error) {
    // On failure the words completed before the error stay in the list.
    words.clear();
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return true;
        ScriptWord w;
        w.begin = i;
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) ++i;
            w.text = std::string(line.substr(w.begin, i - w.begin));
        } else {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                } else if (c != '\\') {
                    w.text += c;
                } else if (i >= line.size()) {
                    // A backslash at the very end leaves the quote open, so this reports the
                    // unclosed-quote error.
                    break;
                } else {
                    char e = line[i++];
                    if (e == 'n') w.text += '\n';
                    else if (e == '"' || e == '\\') w.text += e;
                    else {
                        error = std::string("unknown escape '\\") + e + "' (use \\n, \\\" or \\\\)";
                        return false;
                    }
                }
            }
            if (!closed) {
                error = "the quote opened at column " + std::to_string(w.begin + 1) + " is not closed";
                return false;
            }
            if (i < line.size() && !IsBlank(line[i])) {
                // i is the 0-based index after the quote, which equals the quote's 1-based column:
                // for "a"b it is 3.
                error = "a blank must follow the closing quote at column " + std::to_string(i);
                return false;
            }
        }
        w.end = i;
        words.push_back(std::move(w));
    }
}

bool JoinScriptWords(std::string_view line, const std::vector<ScriptWord>& words, std::size_t from, std::size_t to,
                     std::string& out, std::string& error) {
    out.clear();
    if (from >= to) return true;
    // A lone word uses its text, so escapes are already applied; the longer case copies raw line
    // characters.
    if (to - from == 1) {
        out = words[from].text;
        return true;
    }
    for (std::size_t i = from; i < to; ++i)
        if (words[i].quoted) {
            error = "a quoted text must stand alone: quote the whole name or text";
            return false;
        }
    out = std::string(line.substr(words[from].begin, words[to - 1].end - words[from].begin));
    return true;
}

}  // namespace engine
