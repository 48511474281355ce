// The application title a program takes from its own file.
#pragma once

#include <string>

namespace forms {

// The file name without its folder ('/' and '\' both separate folders) and without everything
// from its first full stop, the first character as it is and the rest in lower case (ASCII
// letters only; other bytes stay): "C:\TOOLS\REF.V2.EXE" gives "Ref", and "/usr/bin/pozmod"
// gives "pozmod", its first letter unchanged.
std::string TitleFromProgramFile(const std::string& path);

} // namespace forms
