#include "text_input.h"

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

constexpr std::size_t kRawChunk = std::size_t{64} << 10;
constexpr std::uint32_t kReplacement = 0xFFFD; // for half a character: dropped, or invalid in a check

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

ReadFunction ReadingFrom(int fd) {
    return [fd](char* data, std::size_t size) { return ReadSome(fd, data, size); };
}

void TextInput::Sniff() {
    // A byte at a time beyond the first would cost nothing here, but a mark is at most three
    // bytes, and a person at a terminal must not wait for more than the line typed.
    char first[3];
    std::size_t have = 0;
    std::size_t mark = 0;
    for (;;) {
        const unsigned char b0 = have > 0 ? Byte(first[0]) : 0;
        if (have >= 1 && b0 != 0xEF && b0 != 0xFF && b0 != 0xFE) {
            encoding_ = Encoding::Utf8;
        } else if (have >= 2 && b0 == 0xFF) {
            encoding_ = Byte(first[1]) == 0xFE ? Encoding::Utf16Le : Encoding::Utf8;
        } else if (have >= 2 && b0 == 0xFE) {
            encoding_ = Byte(first[1]) == 0xFF ? Encoding::Utf16Be : Encoding::Utf8;
        } else if (have >= 2 && Byte(first[1]) != 0xBB) {
            encoding_ = Encoding::Utf8;
        } else if (have == 3) {
            encoding_ = Encoding::Utf8;
            mark = Byte(first[2]) == 0xBF ? 3 : 0;
        }
        if (encoding_ != Encoding::Unknown) {
            break;
        }
        const Transfer read = source_(first + have, sizeof first - have);
        if (read.error != 0) {
            read_ = read;
            return;
        }
        if (read.bytes == 0) {
            ended_ = true;
            encoding_ = Encoding::Utf8; // too short for a mark: the bytes are the text
            break;
        }
        have += read.bytes;
    }
    if (encoding_ != Encoding::Utf8) {
        mark = 2;
    }
    std::vector<char>& into = encoding_ == Encoding::Utf8 ? text_ : raw_;
    into.assign(first + mark, first + have);
}

void TextInput::Append(std::uint32_t c) {
    if (c < 0x80) {
        text_.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text_.push_back(static_cast<char>(0xC0 | c >> 6));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text_.push_back(static_cast<char>(0xE0 | c >> 12));
        text_.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text_.push_back(static_cast<char>(0xF0 | c >> 18));
        text_.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// UTF-16 to UTF-8 by hand: the standard library's converter (codecvt_utf8_utf16) is deprecated,
// and iconv is not part of Windows' C runtime; the rule itself is a few lines.
void TextInput::Decode() {
    const bool little = encoding_ == Encoding::Utf16Le;
    while (read_.error == 0) {
        std::size_t i = 0;
        for (; i + 1 < raw_.size(); i += 2) {
            const unsigned lo = Byte(raw_[little ? i : i + 1]);
            const unsigned hi = Byte(raw_[little ? i + 1 : i]);
            const auto unit = static_cast<std::uint16_t>(hi << 8 | lo);
            if (highSurrogate_ != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
                Append(0x10000 + ((std::uint32_t{highSurrogate_} - 0xD800) << 10) + (unit - 0xDC00u));
                highSurrogate_ = 0;
                continue;
            }
            if (highSurrogate_ != 0) {
                Append(kReplacement); // a first half without its second
                highSurrogate_ = 0;
            }
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                highSurrogate_ = unit;
            } else {
                Append(unit >= 0xDC00 && unit <= 0xDFFF ? kReplacement : unit);
            }
        }
        raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(i)); // an odd byte stays
        if (ended_) {
            if (highSurrogate_ != 0) {
                Append(kReplacement);
                highSurrogate_ = 0;
            }
            if (!raw_.empty()) { // an odd byte
                Append(kReplacement);
                raw_.clear();
            }
            return;
        }
        if (textAt_ < text_.size()) {
            return;
        }
        const std::size_t kept = raw_.size();
        raw_.resize(kept + kRawChunk);
        const Transfer read = source_(raw_.data() + kept, kRawChunk);
        raw_.resize(kept + read.bytes);
        if (read.error != 0) {
            read_ = read;
            return;
        }
        ended_ = read.bytes == 0;
    }
}

Transfer TextInput::Read(char* data, std::size_t size) {
    if (encoding_ == Encoding::Unknown) {
        Sniff();
        if (encoding_ == Encoding::Unknown) {
            return read_;
        }
    }
    if (encoding_ != Encoding::Utf8 && textAt_ == text_.size()) {
        text_.clear();
        textAt_ = 0;
        Decode();
    }
    if (textAt_ < text_.size()) {
        const std::size_t n = std::min(size, text_.size() - textAt_);
        std::memcpy(data, text_.data() + textAt_, n);
        textAt_ += n;
        return {n, 0};
    }
    if (read_.error != 0 || ended_) {
        return read_;
    }
    return source_(data, size); // UTF-8 past its first bytes: no copy
}

} // namespace cli
