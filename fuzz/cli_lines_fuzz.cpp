// pozmod-cli's line handling: the input goes through RunStream of each mode, from a file in
// memory into a file in memory, with read and write buffers from tiny (every line in pieces,
// every write a flush) to large (whole blocks of lines). The output is then held against the
// core line by line: one output line per input line, and for each exactly what the core says
// for that line. The input is read as text first (a byte-order mark skipped, UTF-16 with a mark
// decoded), which AsText models plainly, and input that is not text is answered only up to the
// last whole line before the fault (TextEnd).
//
// The first byte picks the mode, the buffer sizes and how many bytes a read of the input gives
// at most (one, a few, or all there is, so that every seam of a mark, a UTF-16 unit and a
// surrogate pair is met), the second tunes them, the rest is the input.
#include "fuzz_check.h"

#include "check.h"
#include "classifiers.h"
#include "input_lines.h"
#include "modes.h"
#include "output.h"
#include "subr.h"

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A file in memory, reused by every run.
class Scratch {
public:
    Scratch() : fd_(memfd_create("cli_lines_fuzz", MFD_CLOEXEC)) { POZMOD_CHECK(fd_ >= 0); }

    int fd() const noexcept { return fd_; }

    void Reset(std::string_view bytes = {}) {
        POZMOD_CHECK(ftruncate(fd_, 0) == 0);
        POZMOD_CHECK(pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
        POZMOD_CHECK(lseek(fd_, 0, SEEK_SET) == 0);
    }

    std::string Contents() const {
        std::string bytes(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        POZMOD_CHECK(pread(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
        return bytes;
    }

private:
    int fd_;
};

// Standard error as the program had it; the runs write theirs into a scratch file instead.
int gStderr = -1;

std::vector<std::string_view> OutputLines(std::string_view output) {
    POZMOD_CHECK(output.empty() || output.back() == '\n');
    std::vector<std::string_view> lines;
    while (!output.empty()) {
        const std::size_t nl = output.find('\n');
        lines.push_back(output.substr(0, nl));
        output.remove_prefix(nl + 1);
    }
    return lines;
}

void AppendUtf8(std::string& text, std::uint32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        text += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                 static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
}

// The input as the tool must read it, written plainly apart from the tool's own reader: a UTF-8
// mark dropped; UTF-16 with a mark as the text it holds, each half character (a lone surrogate,
// an odd last byte) as U+FFFD; anything else as it is.
std::string AsText(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF")) {
        return std::string(input.substr(3));
    }
    const bool little = input.starts_with("\xFF\xFE");
    if (!little && !input.starts_with("\xFE\xFF")) {
        return std::string(input);
    }
    std::vector<std::uint32_t> units;
    for (std::size_t i = 2; i + 1 < input.size(); i += 2) {
        const auto a = static_cast<unsigned char>(input[i]);
        const auto b = static_cast<unsigned char>(input[i + 1]);
        units.push_back(little ? (b << 8 | a) : (a << 8 | b));
    }
    const auto high = [](std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto low = [](std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string text;
    for (std::size_t k = 0; k < units.size(); ++k) {
        if (high(units[k]) && k + 1 < units.size() && low(units[k + 1])) {
            AppendUtf8(text, 0x10000 + ((units[k] - 0xD800) << 10) + (units[k + 1] - 0xDC00));
            ++k;
        } else {
            AppendUtf8(text, high(units[k]) || low(units[k]) ? 0xFFFD : units[k]);
        }
    }
    if (input.size() % 2 == 1) {
        AppendUtf8(text, 0xFFFD);
    }
    return text;
}

// Where the tool must stop reading, written plainly: input that is not text (the signature of a
// spreadsheet or document file, UTF-16 cut in the middle of a unit, a NUL byte in the text) is
// answered only up to the last whole line before the fault. npos when the input is all text.
std::size_t TextEnd(std::string_view input, std::string_view text) {
    for (const std::string_view signature : {"PK\x03\x04", "\xD0\xCF\x11\xE0", "%PDF"}) {
        if (input.starts_with(signature)) {
            return 0;
        }
    }
    std::size_t end = text.find('\0');
    const bool utf16 = input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF");
    if (end == std::string_view::npos && utf16 && input.size() % 2 == 1) {
        end = text.size(); // AsText's U+FFFD for the odd byte stands at the end
    }
    if (end == std::string_view::npos) {
        return end;
    }
    const std::size_t nl = text.substr(0, end).rfind('\n');
    return nl == std::string_view::npos ? 0 : nl + 1;
}

bool IsBlankOnly(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 33) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Validity by the rule itself, apart from the core's check: separators dropped, two control
// digits, data of letters and digits only, and the control those digits call for. A "valid" from
// the tool that fails this would pass a corrupted reference.
bool ValidByTheRule(std::string_view reference) {
    std::string kept;
    for (const char c : reference) {
        if (c != ' ' && c != '-') {
            kept.push_back(c);
        }
    }
    if (kept.size() < 2 || !IsDigit(kept[0]) || !IsDigit(kept[1])) {
        return false;
    }
    const std::string data = kept.substr(2);
    if (data.empty() || subr::LettersAndDigits(data).size() != data.size()) {
        return false;
    }
    return subr::ControlNumber97(data) == kept.substr(0, 2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Sanitizer reports keep going to the real standard error while a run's is redirected.
    gStderr = dup(STDERR_FILENO);
    POZMOD_CHECK(gStderr >= 0);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::uintptr_t>(gStderr)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static Scratch in;
    static Scratch out;
    static Scratch err;

    const cli::Mode mode = bytes[0] % 3 == 0   ? cli::Mode::Ordinary
                           : bytes[0] % 3 == 1 ? cli::Mode::Check
                                               : cli::Mode::Classifiers;
    const std::size_t readBuffer = (bytes[0] / 3) % 3 == 0   ? 1 + bytes[1] % 48
                                   : (bytes[0] / 3) % 3 == 1 ? 64 + bytes[1]
                                                             : std::size_t{1} << 16;
    const std::size_t writeBuffer = (bytes[0] / 9) % 2 == 0 ? 1 + bytes[1] : std::size_t{1} << 16;
    const std::size_t piece = (bytes[0] / 18) % 3 == 0   ? 1
                              : (bytes[0] / 18) % 3 == 1 ? 2 + bytes[1] % 11
                                                         : SIZE_MAX;
    const std::string_view input(reinterpret_cast<const char*>(bytes) + 2, size - 2);

    in.Reset(input);
    out.Reset();
    err.Reset();
    cli::RunResult result;
    bool flushed = false;
    {
        cli::Output output(out.fd(), writeBuffer);
        POZMOD_CHECK(dup2(err.fd(), STDERR_FILENO) == STDERR_FILENO);
        const cli::ReadFunction source = [piece](char* data, std::size_t size) {
            return cli::ReadSome(in.fd(), data, std::min(size, piece));
        };
        result = cli::RunStream(mode, source, output, readBuffer);
        flushed = output.Flush();
        POZMOD_CHECK(dup2(gStderr, STDERR_FILENO) == STDERR_FILENO);
    }
    POZMOD_CHECK(result.readError == 0);
    POZMOD_CHECK(flushed);

    const std::string written = out.Contents();
    std::string text = AsText(input);
    const std::size_t textEnd = TextEnd(input, text);
    POZMOD_CHECK(result.notText.empty() == (textEnd == std::string::npos));
    if (textEnd != std::string::npos) {
        text.resize(textEnd);
    }
    const std::vector<std::string_view> lines = InputLines(text);
    const std::vector<std::string_view> answers = OutputLines(written);
    POZMOD_CHECK(answers.size() == lines.size());

    bool invalid = false;
    std::string messages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string_view answer = answers[i];
        if (IsBlankOnly(line)) { // empty in every mode, silently
            POZMOD_CHECK(answer.empty());
        } else if (mode == cli::Mode::Ordinary) {
            const std::string cleaned = subr::LettersAndDigits(line);
            if (cleaned.empty()) { // no reference of nothing
                POZMOD_CHECK(answer.empty());
                messages += "pozmod-cli: line " + std::to_string(i + 1) +
                            ": no letter or digit to make a reference of\n";
                invalid = true;
            } else {
                POZMOD_CHECK(answer == subr::ControlNumber97(cleaned) + cleaned);
                POZMOD_CHECK(subr::CheckReference(answer).valid());
            }
        } else if (mode == cli::Mode::Check) {
            const subr::CheckResult checked = subr::CheckReference(line);
            POZMOD_CHECK(answer == subr::DescribeCheck(checked));
            POZMOD_CHECK((answer == "valid") == ValidByTheRule(line));
            invalid = invalid || !checked.valid();
        } else {
            const std::vector<std::string_view> fields = PlainClassifierCodes(line);
            if (const std::string fault = PlainClassifierFault(line); fault.empty()) {
                POZMOD_CHECK(answer ==
                             subr::ClassifierReference({TrimBlanks(fields[0]), TrimBlanks(fields[1]),
                                                        TrimBlanks(fields[2]), TrimBlanks(fields[3]),
                                                        TrimBlanks(fields[4])}));
                POZMOD_CHECK(answer.size() == 20 && subr::CheckReference(answer).valid());
            } else {
                POZMOD_CHECK(answer.empty());
                messages += "pozmod-cli: line " + std::to_string(i + 1) + ": " + fault + "\n";
                invalid = true;
            }
        }
    }
    POZMOD_CHECK(result.invalid == invalid);
    POZMOD_CHECK(err.Contents() == messages);
    return 0;
}
