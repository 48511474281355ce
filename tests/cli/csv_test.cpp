// The CSV mode through the real program: rows as spreadsheets save them go out byte for byte
// with one field appended. Expected references are worked out outside the program (Python's big
// integers); tests/cli/csv_oracle_test.py checks a whole file against python3-stdnum.
#include "cli_cases.h"
#include "process.h"
#include "utf16_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the process tests are built as one unit, beside helpers of the same names.
namespace {
namespace csv_rows {

using testing_process::Result;

using cli_cases::RunCli;

// As Serbian Excel saves "CSV (delimited by semicolons)": ';', CRLF, Windows-1250 letters
// (0xE6 'ć', 0x8A 'Š', 0xE8 'č', 0x8E 'Ž'), quotes around fields that hold ';' or '"'.
const std::string kExcel = "Broj fakture;Kupac;Iznos\r\n"
                           "2026-001;\"Petrovi\xE6; d.o.o.\";1.200,00\r\n"
                           "2026-002;\"Radnja \"\"\x8Aljivi\xE8\"\"\";350,50\r\n"
                           "\"2026-003\";\x8Eivkovi\xE6;10\r\n";

TEST(PozmodCliCsv, AppendsTheReferenceAndKeepsEveryOtherByte) {
    const std::string expected = "Broj fakture;Kupac;Iznos;Poziv na broj\r\n"
                                 "2026-001;\"Petrovi\xE6; d.o.o.\";1.200,00;182026001\r\n"
                                 "2026-002;\"Radnja \"\"\x8Aljivi\xE8\"\"\";350,50;152026002\r\n"
                                 "\"2026-003\";\x8Eivkovi\xE6;10;122026003\r\n";
    for (const std::string column : {"Broj fakture", "1"}) {
        SCOPED_TRACE(column);
        const Result r = RunCli({"--csv", "--column", column}, kExcel);
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(PozmodCliCsv, ReadsTheLayoutsSpreadsheetsSave) {
    cli_cases::ExpectEach({
        {"a comma, LF, the data in the last column",
         {"--csv", "--column", "ref"},
         "name,ref\nx,ab-12\n",
         "name,ref,Poziv na broj\nx,ab-12,81AB12\n"},
        {"a tab, found from the header",
         {"--csv", "--column", "2"},
         "a\tb\n1\t2\n",
         "a\tb\tPoziv na broj\n1\t2\t922\n"},
        {"the delimiter the header uses most: ';' over a ',' in a name",
         {"--csv", "--column", "Iznos, RSD"},
         "Broj;Iznos, RSD;Kupac\n1;7;x\n",
         "Broj;Iznos, RSD;Kupac;Poziv na broj\n1;7;x;777\n"},
        {"a delimiter given",
         {"--csv", "--column", "1", "--delimiter", ","},
         "a;b,c\n1;2,3\n",
         "a;b,c,Poziv na broj\n1;2,3,6212\n"},
        {"a field over two lines, a line with nothing on it, no line end at the end",
         {"--csv", "--column", "1"},
         "n;x\r\n\"row\r\n3\";y\r\n\r\n7;z",
         "n;x;Poziv na broj\r\n\"row\r\n3\";y;58ROW3\r\n\r\n7;z;777"},
        {"a UTF-8 mark, kept",
         {"--csv", "--column", "Broj"},
         "\xEF\xBB\xBF"
         "Broj;Kupac\n7;\xC5\xA0ljivi\xC4\x8D\n",
         "\xEF\xBB\xBF"
         "Broj;Kupac;Poziv na broj\n7;\xC5\xA0ljivi\xC4\x8D;777\n"},
        {"UTF-16 with a mark, written back as UTF-16",
         {"--csv", "--column", "1"},
         // two, three and four bytes in UTF-8: U+0160, U+8A9E, U+1F600
         Utf16WithMark(u"n;k\r\n7;\u0160\u8A9E\U0001F600\r\n"),
         Utf16WithMark(u"n;k;Poziv na broj\r\n7;\u0160\u8A9E\U0001F600;777\r\n")},
        {"the verdicts, quoted where they hold the delimiter",
         {"--check", "--csv", "--column", "ref"},
         "ref,x\n2012345,a\n2112345,b\n",
         "ref,x,Provera\n2012345,a,valid\n2112345,b,\"invalid: wrong control number 21, expected 20\"\n",
         "",
         1},
    });
}

// A bad row is named and gets an empty field; the rows around it are answered all the same.
TEST(PozmodCliCsv, NamesABadRowAndAnswersTheOthers) {
    cli_cases::ExpectEach({
        {"no data in the column",
         {"--csv", "--column", "1"},
         "n;k\r\n;x\r\n---;y\r\n7;z\r\n",
         "n;k;Poziv na broj\r\n;x;\r\n---;y;\r\n7;z;777\r\n",
         "pozmod-cli: row 2: no letter or digit in column 1 to make a reference of\n"
         "pozmod-cli: row 3: no letter or digit in column 1 to make a reference of\n",
         1},
        {"too few fields",
         {"--csv", "--column", "k"},
         "n;k\n1\n2;2\n",
         "n;k;Poziv na broj\n1;\n2;2;922\n",
         "pozmod-cli: row 2: 1 field(s), too few for column 2\n",
         1},
        {"a quote that never closes: the row is its first line",
         {"--csv", "--column", "1"},
         "n;k\n\"1;x\n2;y\n7;z\n",
         "n;k;Poziv na broj\n\"1;x;\n2;y;922\n7;z;777\n",
         "pozmod-cli: row 2: a quote that never closes (the input ends inside it)\n",
         1},
        {"no data to check",
         {"--check", "--csv", "--column", "1"},
         "r;k\n ;x\n2012345;y\n",
         "r;k;Provera\n ;x;\n2012345;y;valid\n",
         "pozmod-cli: row 2: no letter or digit in column 1 to make a reference of\n",
         1},
        {"a column the header lacks",
         {"--csv", "--column", "Iznos"},
         "n;k\n1;2\n",
         "",
         "pozmod-cli: no column 'Iznos' in the header; its columns: 'n', 'k'\n",
         2},
        {"a column number beyond the header",
         {"--csv", "--column", "3"},
         "n;k\n1;2\n",
         "",
         "pozmod-cli: column 3: the header has 2 column(s), numbered from 1\n",
         2},
        {"a column number 0",
         {"--csv", "--column", "0"},
         "n;k\n1;2\n",
         "",
         "pozmod-cli: column 0: the header has 2 column(s), numbered from 1\n",
         2},
        {"a spreadsheet file",
         {"--csv", "--column", "1"},
         std::string("PK\x03\x04\x14\x00", 6),
         "",
         "pozmod-cli: standard input: looks like a spreadsheet or another zip file (xlsx, ods), not text: "
         "save it "
         "as CSV\n",
         3},
    });
}

} // namespace csv_rows
} // namespace
