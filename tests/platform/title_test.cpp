#include "title.h"

#include <gtest/gtest.h>

namespace {

TEST(Title, IsTheFileNameUpToItsFirstFullStopWithTheRestInLowerCase) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\TOOLS\\REF.V2.EXE", "Ref"},
        {"/usr/local/bin/Pozmod", "Pozmod"},
        {"/usr/bin/pozmod", "pozmod"}, // the first character keeps its case
        {"POZMOD.EXE", "Pozmod"},
        {"/home/ana/bin/MyTool", "Mytool"},
        {"./build/app/Calc.tar.gz", "Calc"},
        {"/opt/v1.2/Tool", "Tool"}, // a full stop in a folder is no part of the name
        {"C:/Mixed\\Separators/APP", "App"},
        {"x", "x"},
        {"/usr/bin/.hidden", ""},
        {"/usr/bin/", ""},
        {"", ""},
        {"/bin/\xC5\xBD"
         "ABA.EXE",
         "\xC5\xBD"
         "aba"}, // "ŽABA": only ASCII letters change case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(forms::TitleFromProgramFile(c.path), c.title);
    }
}

} // namespace
