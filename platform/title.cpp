/*
 * Cuts a path down to a title with plain byte operations, independent of the locale.
 */
#include "title.h"

namespace forms {

std::string TitleFromProgramFile(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Without a full stop, find gives npos and the whole name stays; ".profile" gives an empty
    // title.
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') {
            name[i] = static_cast<char>(name[i] - 'A' + 'a');
        }
    }
    return name;
}

} // namespace forms
