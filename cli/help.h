// The texts that pozmod-cli prints for --help and --version.
#pragma once

#include <string_view>

namespace cli {

std::string_view HelpText() noexcept;
std::string_view VersionText() noexcept;

} // namespace cli
