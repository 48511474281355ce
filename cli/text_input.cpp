#include "text_input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

constexpr std::size_t kRawChunk = std::size_t{64} << 10;

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// What the first bytes of an input can tell: a byte-order mark, or the signature of a file that
// is not text and that users are likely to hand over by mistake.
struct Signature {
    std::string_view bytes;
    std::string_view refusal; // empty for a byte-order mark
};
constexpr std::array<Signature, 6> kSignatures = {{
    {"\xEF\xBB\xBF", {}},
    {"\xFF\xFE", {}},
    {"\xFE\xFF", {}},
    {"PK\x03\x04", "looks like a spreadsheet or another zip file (xlsx, ods), not text: save it as CSV"},
    {"\xD0\xCF\x11\xE0", "looks like an old Office file (xls, doc), not text: save it as CSV"},
    {"%PDF", "looks like a PDF document, not text"},
}};
constexpr std::size_t kLongestSignature = 4;

} // namespace

ReadFunction ReadingFrom(int fd) {
    return [fd](char* data, std::size_t size) { return ReadSome(fd, data, size); };
}

void TextInput::Sniff() {
    // Only as many bytes as a signature may still need: a person at a terminal must not wait
    // for more than the line typed.
    char first[kLongestSignature];
    std::size_t have = 0;
    const Signature* found = nullptr;
    for (;;) {
        const std::string_view start(first, have);
        bool open = false; // a signature may still follow
        for (const Signature& s : kSignatures) {
            if (have >= s.bytes.size() && start.starts_with(s.bytes)) {
                found = &s;
            } else if (have < s.bytes.size() && s.bytes.starts_with(start)) {
                open = true;
            }
        }
        if (found != nullptr || !open) {
            break;
        }
        const Transfer read = source_(first + have, sizeof first - have);
        if (read.error != 0) {
            failed_ = read;
            return;
        }
        if (read.bytes == 0) {
            ended_ = true;
            break; // too short for a signature: the bytes are the text
        }
        have += read.bytes;
    }
    if (found != nullptr && !found->refusal.empty()) {
        encoding_ = Encoding::Refused;
        failed_ = Refuse(std::string(found->refusal));
        return;
    }
    const std::size_t mark = found != nullptr ? found->bytes.size() : 0;
    if (mark == 2) {
        const bool bigEndian = Byte(first[0]) == 0xFE;
        mark_ = bigEndian ? Mark::Utf16BigEndian : Mark::Utf16LittleEndian;
        encoding_ = Encoding::Utf16;
        decoder_ = utf::Utf16Decoder(bigEndian);
        oddBytes_ = (have - 2) % 2 != 0;
        decoder_.Feed(std::string_view(first + 2, have - 2), text_);
        return;
    }
    mark_ = mark == 3 ? Mark::Utf8 : Mark::None;
    encoding_ = Encoding::Utf8;
    text_.assign(first + mark, first + have);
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
            if (oddBytes_) {
                // Cut short, or not UTF-16 at all: its last half character is no text to answer.
                failed_ =
                    Refuse("ends in the middle of a UTF-16 character (an odd number of bytes): it is cut "
                           "short or not UTF-16");
            } else {
                decoder_.Finish(text_);
            }
        } else {
            oddBytes_ = oddBytes_ != (read.bytes % 2 != 0);
            decoder_.Feed(std::string_view(raw_.data(), read.bytes), text_);
        }
    }
}

Transfer TextInput::Refuse(std::string what) {
    refusal_ = std::move(what);
    return {0, kNotText};
}

Transfer TextInput::UpToNul(const char* data, std::size_t n) {
    const auto* nul = static_cast<const char*>(std::memchr(data, 0, n));
    const std::size_t clean = nul != nullptr ? static_cast<std::size_t>(nul - data) : n;
    handedOver_ += clean;
    if (nul != nullptr) {
        // ASCII text in UTF-16 has a zero beside every character, the first one included: a zero
        // first, or second after a character, with a character after it.
        const std::size_t at = handedOver_;
        const bool nextIsText = clean + 1 < n ? data[clean + 1] != 0 : at == 1;
        const bool utf16 = encoding_ == Encoding::Utf8 && mark_ == Mark::None && nextIsText && at <= 1;
        std::string what = "a NUL byte, so this is not text";
        nulByte_ = !utf16;
        if (utf16) {
            what = std::string("looks like UTF-16 (") + (at == 0 ? "big" : "little") +
                   "-endian) without a byte-order mark: save it as UTF-8, or as UTF-16 with a mark";
        }
        failed_ = Refuse(std::move(what));
        encoding_ = Encoding::Refused;
    }
    if (clean > 0 || nul == nullptr) {
        return {clean, 0};
    }
    return failed_;
}

Transfer TextInput::Read(char* data, std::size_t size) {
    if (encoding_ == Encoding::Refused) {
        return failed_;
    }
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
        const Transfer clean = UpToNul(text_.data() + textAt_, n);
        textAt_ += clean.bytes;
        if (clean.bytes > 0) {
            std::memcpy(data, text_.data() + textAt_ - clean.bytes, clean.bytes);
        }
        return clean;
    }
    if (failed_.error != 0 || ended_) {
        return failed_;
    }
    const Transfer read = source_(data, size); // UTF-8 past its first bytes: no copy
    if (read.bytes == 0) {                     // the end, or an error
        return read;
    }
    return UpToNul(data, read.bytes);
}

} // namespace cli
