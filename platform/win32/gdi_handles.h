// The owner of a font the backend creates, so that each is deleted exactly once.
#pragma once

#include "win32_api.h"

#include <memory>
#include <type_traits>

namespace forms::win32 {

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

} // namespace forms::win32
