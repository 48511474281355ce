// The program's icon for its windows and the task bar.
#pragma once

#include "win32_api.h"

namespace forms::win32 {

// The first icon among the program's resources, whatever its name; Windows' application icon
// when the program carries none.
HICON ApplicationIcon();

} // namespace forms::win32
