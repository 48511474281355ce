// A command for the user to type, with a word in it (a file's name) quoted so that the shell the
// user types into hands the program the word exactly as it stands.
#pragma once

#include <string>
#include <string_view>

namespace cli {

enum class Shell {
    Posix,            // sh, bash, dash, zsh
    CmdAndPowerShell, // Windows: either of the two, which quote differently
};

// The shells of the system the program was built for.
#if defined(_WIN32)
inline constexpr Shell kUsersShell = Shell::CmdAndPowerShell;
#else
inline constexpr Shell kUsersShell = Shell::Posix;
#endif

// `command`, a blank and `word`, quoted where it needs to be. A word of letters, digits and
// "._-/" (and '\' and ':' on Windows) stands bare. In a POSIX shell any other word stands in
// single quotes, a quote in it as '\''. On Windows double quotes serve both shells, unless the
// word holds what PowerShell expands or ends them with inside ('$', '`', its typographic double
// quotes): then no one form serves both, and the command is given once for each, double-quoted
// for cmd and single-quoted for PowerShell.
std::string CommandWithWord(std::string_view command, std::string_view word, Shell shell);

} // namespace cli
