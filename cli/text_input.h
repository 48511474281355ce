// The input as text in UTF-8, whatever Windows tools saved it as: a UTF-8 byte-order mark
// (Notepad) is skipped, and UTF-16 with a byte-order mark (what PowerShell 5's '>' writes), little-
// or big-endian, is converted to UTF-8. Any other input passes through untouched, so that a plain
// file costs nothing beyond a look at its first bytes.
//
// The modes work on bytes, and in UTF-16 every character has a byte of its own that they would
// drop or misread (a zero beside each digit): computing from those raw bytes would give
// plausible but wrong references.
//
// Input that is not text is refused rather than read: a spreadsheet or document file (its
// signature), UTF-16 without a mark, a NUL byte, UTF-16 cut in the middle of a unit. Its bytes
// would make references of nothing the user meant. The text before the fault is handed over; the
// read that reaches it fails with kNotText, and refusal() says what the input looks like.
#pragma once

#include "system_io.h"
#include "utf.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// Where the bytes come from, with ReadSome's contract. A seam: the program reads a descriptor, the
// tests and the fuzzer hand the input over in pieces of the size they choose.
using ReadFunction = std::function<Transfer(char* data, std::size_t size)>;

// ReadSome on `fd`.
ReadFunction ReadingFrom(int fd);

// The error of a read that reached input that is not text: never an errno value.
inline constexpr int kNotText = -1;

class TextInput {
public:
    explicit TextInput(ReadFunction source) : source_(std::move(source)) {}

    // As ReadSome: some bytes of the text (at least one), none at its end, or an error.
    Transfer Read(char* data, std::size_t size);

    // After a read has failed with kNotText: what the input looks like, as "looks like a PDF
    // document, not text".
    const std::string& refusal() const noexcept { return refusal_; }
    // The refusal is for a NUL byte, which stands on the line after the text handed over: the
    // reader, which counts the lines, names it.
    bool refusedNul() const noexcept { return nulByte_; }

    // How the text came, known after the first read: the byte-order mark that was skipped, if
    // any (EF BB BF, FF FE or FE FF), so that output can be written the same way.
    enum class Mark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };
    Mark mark() const noexcept { return mark_; }

private:
    enum class Encoding { Unknown, Utf8, Utf16, Refused };

    // Reads until the first bytes tell the encoding (or the input ends, or a read fails: failed_).
    void Sniff();
    // Reads and converts UTF-16 until there is text to hand over, or the input has ended or failed.
    void Decode();
    // The first `n` bytes of data, up to a NUL among them; the NUL is then refused.
    Transfer UpToNul(const char* data, std::size_t n);
    Transfer Refuse(std::string what);

    ReadFunction source_;
    Encoding encoding_ = Encoding::Unknown;
    utf::Utf16Decoder decoder_;
    Transfer failed_;        // the failed read, once one has failed
    std::vector<char> raw_;  // a block of UTF-16 as read
    std::string text_;       // text not handed over yet
    std::size_t textAt_ = 0; // how much of text_ has been handed over
    bool ended_ = false;
    Mark mark_ = Mark::None;
    std::string refusal_;
    bool nulByte_ = false;
    std::size_t handedOver_ = 0; // bytes handed over so far
    bool oddBytes_ = false;      // UTF-16: an odd number of bytes read after the mark
};

} // namespace cli
