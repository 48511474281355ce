/*
 * Sorts a line's characters into its five fields as they arrive. The separator count carries the
 * position from one Feed to the next, so a line may be split anywhere.
 */
#include "classifier_line.h"

#include "char_class.h"
#include "classifiers.h"

namespace cli {

void ClassifierLine::Feed(std::string_view piece) {
    for (const char c : piece) {
        if (c == ';' || c == '\t') {
            // Counts on past the fifth field, whose extra digits are dropped, so that Fields() can
            // show a line with too many.
            ++separators_;
        } else if (subr::chars::IsDigit(c) && separators_ < digits_.size()) {
            const subr::ClassifierField& field = subr::kClassifierFields[separators_];
            std::string& kept = digits_[separators_];
            const auto width = static_cast<std::size_t>(field.width);
            if (field.fill == subr::ClassifierField::Fill::Left) {
                // Drops the oldest digit to keep the last ones: at width 3, 1234 leaves 234, where
                // a field filled on the right keeps 123.
                if (kept.size() == width) {
                    kept.erase(0, 1);
                }
                kept.push_back(c);
            } else if (kept.size() < width) {
                kept.push_back(c);
            }
        }
    }
}

std::string ClassifierLine::Reference() const {
    return subr::ClassifierReference({digits_[0], digits_[1], digits_[2], digits_[3], digits_[4]});
}

} // namespace cli
