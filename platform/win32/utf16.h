// The form layer's texts are UTF-8; the backend talks to Windows in UTF-16. These two are the
// only conversions between them.
#pragma once

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace forms::win32
