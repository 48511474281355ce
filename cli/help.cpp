/*
 * Supplies two fixed, complete texts as views of string literals. Nothing is built at run time, so
 * a caller can write either view as it stands, last newline included, and keep it for the whole
 * run without owning or freeing anything. The version comes in as a macro from the build, and the
 * guard below stops the compilation with a clear message when it is absent. The help text restates
 * rules that other code carries out, such as the CSV field names, so the two have to change
 * together.
 */
#include "help.h"

#ifndef POZMOD_VERSION
#error "POZMOD_VERSION must be defined by the build"
#endif

namespace cli {

// The view points into static storage, so it outlives every caller. Inside the raw literal a
// backslash is an ordinary character: the printf examples reach the reader with \n and \r\n
// spelled out, and a line break in the source is a line break in the output. The literal ends at
// the first closing parenthesis directly followed by a double quote, so that pair must not occur
// in the text; a quote followed by a parenthesis, as in ("98"), is fine. Usage starts right after
// the opening parenthesis because a break there would print an empty first line.
std::string_view HelpText() noexcept {
    // The sample answers can be recomputed by hand when an example changes. For 12345, append 00:
    // 1234500 leaves 78 when divided by 97, and 98 - 78 = 20, hence 2012345. For AB12C the letters
    // become 10, 11 and 12, giving 10111212; with 00 appended it leaves 87, and 98 - 87 = 11. The
    // classifier codes 1 4231 1 1 1 are first filled to 00001 423100 01 01 001, which leaves 29
    // and so gives 69. Five empty codes are all zeros, leave 0 and give 98, the highest control
    // number.
    return R"(Usage: pozmod-cli [TEXT]...
  or:  pozmod-cli --classifiers [BK EK PEK IZ FUN]
  or:  pozmod-cli --check [REF]...
  or:  pozmod-cli [--classifiers | --check] --input FILE
  or:  pozmod-cli [--check] --csv --column NAME|NUMBER [--delimiter D] [--input FILE]
Compute and check payment reference numbers ("poziv na broj") under model 97.

A reference number is its two-digit control number (02 to 98, ISO 7064 MOD 97-10 with the
letters A to Z counted as 10 to 35) followed by the data it was computed from.

Modes:
  (none)          for each TEXT, print its reference number: the control number followed by
                  the text reduced to the letters A-Z and the digits, upper-cased. A TEXT
                  with no letter A-Z or digit ("", "---", accented letters only) makes no
                  reference: it gives an empty line and is named on standard error. Each
                  TEXT is data, even the name of a file; to read a file, use:
                  pozmod-cli --input FILE
  --classifiers   print the 20-digit reference number of the five budget classifier codes
                  BK (Ind.kor., 5 digits), EK (Ek.konto, 6), PEK (P.ek.kl, 2), IZ (Izv.fin, 2)
                  and FUN (Fun.kl., 3). A code is digits only, at most as many as its field
                  holds; blanks around it are fine, and a shorter code is filled with zeros to
                  its width, on the left, except EK, which is filled on the right (a code may
                  be empty: ""). A code with any other character, or with too many digits,
                  makes no reference: an empty line, and a message naming the argument or
                  line, the field and the fault
  --check         for each REF, written control number first, print "valid", or "invalid:"
                  and the reason: too short, a character that cannot stand in a reference
                  (with its position), no data after the control number ("98"), or a wrong
                  control number with the expected one.
                  Spaces and '-' are separators and are skipped; lower-case letters count as
                  upper-case; any other character (a tab included) makes REF invalid
  --csv           read CSV rows (RFC 4180 quotes, a header line first) and write each back
                  byte for byte with one field appended: the header gets "Poziv na broj"
                  (with --check: "Provera"), each row the reference of its field in the
                  --column (with --check: the verdict on it), quoted when it must be. The
                  line ends, a byte-order mark and the encoding of the other fields are kept
                  (UTF-8, UTF-16 with a mark, Windows-1250 bytes); a line with nothing on it
                  passes through. A row without data in the column, with too few fields or
                  with a quote that never closes gets an empty field and is named by its row
                  number on standard error; the other rows are answered

Other options:
      --input FILE, --input=FILE
                  read the items from FILE, one per line, instead of from standard input
                  (no operands then; '-' is standard input); a FILE that cannot be opened,
                  or a folder, is a read error
      --column NAME|NUMBER, --column=NAME|NUMBER
                  with --csv: the column that holds the data, by its header text or by its
                  number from 1
      --delimiter ';'|','|tab, --delimiter=...
                  with --csv: the delimiter between fields; without it, the one of ';', tab
                  and ',' that the header line has most of outside quotes (';' for a header
                  of one column)
  -h, --help      show this help and exit
      --version   show the version and exit
      --          end of options: every argument after it is a TEXT or REF, even one that
                  starts with '-' (and no note is given for one that names a file)

Without operands, each mode reads standard input (or FILE), one item per line (for
--classifiers, the five codes separated by ';' or a tab, or by blanks when the line has
neither), and writes exactly one line per input line, in order, so that the output can be
pasted beside the input; each answer is written before the next line is waited for, so a
person or a program can send a line and read its answer. The input is UTF-8 (or ASCII); a
UTF-8 byte-order mark (Notepad) is skipped, and UTF-16 with a byte-order mark, little- or
big-endian (PowerShell 5's '>'), is read as the text it holds. CRLF line ends are accepted,
and a last line without a line end is processed. A line of blanks only gives an empty line
in every mode, without a message. Any other line with no letter A-Z or digit (without
--check or --classifiers), and a faulty classifier line, is named by its number on standard
error and gives an empty output line.

Input that is not text is refused with a message that names the file (or standard input)
and says what it looks like: a spreadsheet or document file (xlsx, ods, xls, PDF: save it
as CSV), UTF-16 without a byte-order mark, a NUL byte (with its line), or UTF-16 that ends
in half a character. What was answered before the fault stays answered; the line it stands
in gets no answer, and the exit status is 3.

Exit status:
  0  success (with --check: every reference is valid)
  1  a TEXT, line or row had no letter or digit; with --check, a reference is invalid; with
     --classifiers, a code or line is faulty; with --csv, a row is faulty (every other item
     is still answered)
  2  usage error; with --csv, also a --column that the header lacks (nothing is written)
  3  read or write error (for example a full disk, or a closed pipe: the program does not die
     silently of SIGPIPE but reports the error), input that is not text, or out of memory
     on a line too long to hold (the run stops before it); status 3 wins over status 1

Examples:
  $ pozmod-cli 'ab-12 c' 12345
  11AB12C
  2012345
  $ pozmod-cli --classifiers 1 4231 1 1 1
  69000014231000101001
  $ pozmod-cli --check 2012345 2112345 '20 123-45' 20123/45
  valid
  invalid: wrong control number 21, expected 20
  valid
  invalid: character '/' at position 6 cannot stand in a reference
  $ printf '1;4231;1;1;1\n;;;;\n' | pozmod-cli --classifiers
  69000014231000101001
  98000000000000000000
  $ printf '12345\n---\n' | pozmod-cli
  2012345
  pozmod-cli: line 2: no letter or digit to make a reference of

  $ printf 'Broj;Kupac\r\n2026-001;"Petrovic; d.o.o."\r\n' | pozmod-cli --csv --column Broj
  Broj;Kupac;Poziv na broj
  2026-001;"Petrovic; d.o.o.";182026001
  $ pozmod-cli --input invoices.txt > references.txt
  $ paste references.txt <(pozmod-cli --check --input references.txt)
)";
}

// One line with its own newline, so the caller adds none. As with the help, the view refers to a
// literal and stays valid until the program ends.
std::string_view VersionText() noexcept {
    // The three pieces are joined by the compiler, which works only if POZMOD_VERSION expands to a
    // quoted string literal. The guard above tests just that the macro is defined: a bare number
    // passes it and then fails to compile here.
    return "pozmod-cli " POZMOD_VERSION "\n";
}

} // namespace cli
