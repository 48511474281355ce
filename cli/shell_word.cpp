#include "shell_word.h"

#include "char_class.h"

#include <algorithm>

namespace cli {
namespace {

bool StandsBare(std::string_view word, Shell shell) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [shell](char c) {
        return subr::chars::IsDigit(c) || subr::chars::IsLetterAnyCase(c) || c == '.' || c == '_' ||
               c == '-' || c == '/' || (shell == Shell::CmdAndPowerShell && (c == '\\' || c == ':'));
    });
}

// In single quotes, each quote of the shell's own doubled (PowerShell) or written '\'' (POSIX).
std::string SingleQuoted(std::string_view word, Shell shell) {
    // PowerShell takes the typographic single quotes (U+2018 to U+201B) for its quote as well.
    constexpr std::string_view kTypographic[] = {"\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9A",
                                                 "\xE2\x80\x9B"};
    std::string quoted = "'";
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '\'') {
            quoted += shell == Shell::Posix ? "'\\''" : "''";
            continue;
        }
        bool typographic = false;
        for (const std::string_view quote : kTypographic) {
            typographic = typographic || (shell != Shell::Posix && word.substr(i).starts_with(quote));
        }
        if (typographic) {
            quoted += word.substr(i, 3);
            quoted += word.substr(i, 3);
            i += 2;
        } else {
            quoted += word[i];
        }
    }
    return quoted + "'";
}

// Inside double quotes, what PowerShell would still expand or take for the closing quote. (cmd
// would expand a %NAME% of a variable that is set, and nothing quotes that away on its command
// line; such a name is left to the double quotes, which serve every other '%'.)
bool ExpandsInDoubleQuotes(std::string_view word) {
    constexpr std::string_view kSpecial[] = {"$", "`", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E"};
    return std::any_of(std::begin(kSpecial), std::end(kSpecial),
                       [word](std::string_view s) { return word.find(s) != word.npos; });
}

} // namespace

std::string CommandWithWord(std::string_view command, std::string_view word, Shell shell) {
    const std::string head = std::string(command) + " ";
    if (StandsBare(word, shell)) {
        return head + std::string(word);
    }
    if (shell == Shell::Posix) {
        return head + SingleQuoted(word, shell);
    }
    // No file name on Windows holds a double quote.
    const std::string forCmd = head + "\"" + std::string(word) + "\"";
    if (!ExpandsInDoubleQuotes(word)) {
        return forCmd;
    }
    return forCmd + " (in cmd), " + head + SingleQuoted(word, shell) + " (in PowerShell)";
}

} // namespace cli
