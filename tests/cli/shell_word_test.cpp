// A file's name in a command printed for the user: the shell must hand the program the name as
// it stands. The forms are written out by hand for each shell.
#include "shell_word.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cli::Shell;

TEST(CommandWithWord, QuotesTheWordForTheUsersShell) {
    const struct {
        Shell shell;
        std::string word;
        std::string command;
    } cases[] = {
        {Shell::Posix, "invoices.txt", "c invoices.txt"},
        {Shell::Posix, "dir/sub-1_A.txt", "c dir/sub-1_A.txt"},
        {Shell::Posix, "invoices 2026.txt", "c 'invoices 2026.txt'"},
        {Shell::Posix, "it's", "c 'it'\\''s'"},
        {Shell::Posix, "$HOME `x` \\ \" ; & | < > * ?", "c '$HOME `x` \\ \" ; & | < > * ?'"},
        {Shell::Posix, "C:\\in.txt", "c 'C:\\in.txt'"},
        {Shell::Posix, "\xC4\x8D.txt", "c '\xC4\x8D.txt'"}, // "č.txt"
        {Shell::Posix, "", "c ''"},
        {Shell::CmdAndPowerShell, "C:\\Users\\A\\in-1_2.txt", "c C:\\Users\\A\\in-1_2.txt"},
        {Shell::CmdAndPowerShell, "invoices 2026.txt", "c \"invoices 2026.txt\""},
        {Shell::CmdAndPowerShell, "it's & (1); 50%.txt", "c \"it's & (1); 50%.txt\""},
        {Shell::CmdAndPowerShell, "a$b.txt", "c \"a$b.txt\" (in cmd), c 'a$b.txt' (in PowerShell)"},
        {Shell::CmdAndPowerShell, "it's `x`", "c \"it's `x`\" (in cmd), c 'it''s `x`' (in PowerShell)"},
        // PowerShell takes the typographic quotes for its own: “ ends a double-quoted word, and
        // ‘ and ’ are doubled in a single-quoted one.
        {Shell::CmdAndPowerShell, "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x98s\xE2\x80\x99",
         "c \"\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x98s\xE2\x80\x99\" (in cmd), "
         "c '\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x98\xE2\x80\x98s\xE2\x80\x99\xE2\x80\x99' (in PowerShell)"},
        {Shell::CmdAndPowerShell, "", "c \"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(cli::CommandWithWord("c", c.word, c.shell), c.command);
    }
}

// Each of PowerShell's typographic quotes alone, so that none is served by another in the same
// name: “ ” „ end a double-quoted word, ‘ ’ ‚ ‛ are doubled in a single-quoted one. To a POSIX
// shell they are characters like any other.
TEST(CommandWithWord, QuotesEachOfPowerShellsTypographicQuotesAlone) {
    const struct {
        const char* quote;
        bool doubleQuote;
    } quotes[] = {
        {"\xE2\x80\x9C", true},  {"\xE2\x80\x9D", true},  {"\xE2\x80\x9E", true},  {"\xE2\x80\x98", false},
        {"\xE2\x80\x99", false}, {"\xE2\x80\x9A", false}, {"\xE2\x80\x9B", false},
    };
    for (const auto& q : quotes) {
        const std::string quote = q.quote;
        SCOPED_TRACE(quote);
        // A single quote needs the PowerShell form only beside something it would expand.
        const std::string word = q.doubleQuote ? "a" + quote + ".txt" : "a" + quote + "$.txt";
        const std::string forPowerShell = q.doubleQuote ? word : "a" + quote + quote + "$.txt";
        EXPECT_EQ(cli::CommandWithWord("c", word, Shell::CmdAndPowerShell),
                  "c \"" + word + "\" (in cmd), c '" + forPowerShell + "' (in PowerShell)");
        EXPECT_EQ(cli::CommandWithWord("c", word, Shell::Posix), "c '" + word + "'");
    }
}

} // namespace
