/*
 * Hands out input as UTF-8 text, pulling bytes from a source function. The first Read sniffs the
 * encoding and keeps the bytes it took in text_; from then on UTF-16 goes through Decode into
 * text_, while UTF-8 is read straight into the caller's buffer once text_ is used up. Buffered
 * text goes out before an end or an error is reported.
 */
#include "text_input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

constexpr std::size_t kRawChunk = std::size_t{64} << 10;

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
    bool bigEndian = false;
    // The source may give one byte at a time, so the tests run again after each read and ask for
    // more only while a mark is still possible: 'A' settles it at once, EF needs a second byte, EF
    // BB a third.
    for (;;) {
        const unsigned char b0 = have > 0 ? Byte(first[0]) : 0;
        if (have >= 1 && b0 != 0xEF && b0 != 0xFF && b0 != 0xFE) {
            encoding_ = Encoding::Utf8;
        } else if (have >= 2 && (b0 == 0xFF || b0 == 0xFE)) {
            bigEndian = b0 == 0xFE;
            encoding_ = Byte(first[1]) == (bigEndian ? 0xFF : 0xFE) ? Encoding::Utf16 : Encoding::Utf8;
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
            failed_ = read;
            return;
        }
        if (read.bytes == 0) {
            ended_ = true;
            encoding_ = Encoding::Utf8; // too short for a mark: the bytes are the text
            break;
        }
        have += read.bytes;
    }
    if (encoding_ == Encoding::Utf8) {
        text_.assign(first + mark, first + have);
        return;
    }
    decoder_ = utf::Utf16Decoder(bigEndian);
    // Three bytes may have come in, so one byte past the two-byte mark can be half of a UTF-16
    // unit; the decoder must get it before the next block.
    decoder_.Feed(std::string_view(first + 2, have - 2), text_);
}

void TextInput::Decode() {
    while (textAt_ == text_.size() && !ended_ && failed_.error == 0) {
        text_.clear();
        textAt_ = 0;
        raw_.resize(kRawChunk);
        const Transfer read = source_(raw_.data(), raw_.size());
        if (read.error != 0) {
            failed_ = read;
        } else if (read.bytes == 0) {
            ended_ = true;
            decoder_.Finish(text_);
        } else {
            decoder_.Feed(std::string_view(raw_.data(), read.bytes), text_);
        }
    }
}

Transfer TextInput::Read(char* data, std::size_t size) {
    if (encoding_ == Encoding::Unknown) {
        Sniff();
        if (encoding_ == Encoding::Unknown) {
            return failed_;
        }
    }
    if (encoding_ == Encoding::Utf16) {
        Decode();
    }
    if (textAt_ < text_.size()) {
        const std::size_t n = std::min(size, text_.size() - textAt_);
        std::memcpy(data, text_.data() + textAt_, n);
        textAt_ += n;
        return {n, 0};
    }
    // Decode stops without text only at the end or on an error, so UTF-16 is never passed on raw
    // by the last line.
    if (failed_.error != 0 || ended_) {
        return failed_;
    }
    return source_(data, size); // UTF-8 past its first bytes: no copy
}

} // namespace cli
