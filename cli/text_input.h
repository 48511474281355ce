// The input as text in UTF-8, whatever Windows tools saved it as: a UTF-8 byte-order mark
// (Notepad) is skipped, and UTF-16 with a byte-order mark (what PowerShell 5's '>' writes), little-
// or big-endian, is converted to UTF-8. Any other input passes through untouched, so that a plain
// file costs nothing beyond a look at its first bytes.
//
// The modes work on bytes, and in UTF-16 every character has a byte of its own that they would
// drop or misread (a zero beside each digit): computing from those raw bytes would give
// plausible but wrong references.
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

class TextInput {
public:
    explicit TextInput(ReadFunction source) : source_(std::move(source)) {}

    // As ReadSome: some bytes of the text (at least one), none at its end, or an error.
    Transfer Read(char* data, std::size_t size);

private:
    enum class Encoding { Unknown, Utf8, Utf16 };

    // Reads until the first bytes tell the encoding (or the input ends, or a read fails: failed_).
    void Sniff();
    // Reads and converts UTF-16 until there is text to hand over, or the input has ended or failed.
    void Decode();

    ReadFunction source_;
    Encoding encoding_ = Encoding::Unknown;
    utf::Utf16Decoder decoder_;
    Transfer failed_;        // the failed read, once one has failed
    std::vector<char> raw_;  // a block of UTF-16 as read
    std::string text_;       // text not handed over yet
    std::size_t textAt_ = 0; // how much of text_ has been handed over
    bool ended_ = false;
};

} // namespace cli
