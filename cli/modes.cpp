#include "modes.h"

#include "char_class.h"
#include "check.h"
#include "classifier_line.h"
#include "classifiers.h"
#include "line_reader.h"
#include "shell_word.h"
#include "subr.h"
#include "system_io.h"
#include "writers.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace cli {
namespace {

// A message about the input on standard error. The answers before it are written out first, so
// that under 2>&1 it stands after them, where it belongs.
void Say(Output& out, const std::string& message) {
    out.Flush();
    std::fputs(("pozmod-cli: " + message + "\n").c_str(), stderr);
    std::fflush(stderr); // Windows' C runtime buffers standard error when it is a pipe
}

bool IsBlankOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), subr::chars::IsBlank);
}

// The reference number of the ordinary mode and its line end, written straight into the output;
// false, with nothing written, when the text has no letter or digit: a reference made of
// nothing would stand for a payment that has no data (a missing invoice number).
bool WriteReferenceLine(Output& out, std::string_view text) {
    char* const at = out.Reserve(text.size() + 3);
    const std::size_t n = subr::WriteReference(text, {at, text.size() + 2});
    if (n == 2) {
        return false;
    }
    at[n] = '\n';
    out.Advance(n + 1);
    return true;
}

constexpr std::string_view kNoData = ": no letter or digit to make a reference of";

// The verdict on a reference and its line end, written straight into the output.
void WriteCheckLine(Output& out, const subr::CheckResult& result) {
    subr::DescribeCheckTo(result, [&out](std::string_view piece) { out.Write(piece); });
    out.Write("\n");
}

// Ordinary mode. The control number comes before the cleaned data, so a line longer than the
// read buffer is cleaned piece by piece and held, once, until its end gives the control number.
// A line of blanks only (files often end with one) gives an empty line; any other line without
// a letter or digit gives an empty line too, and is named on standard error.
class OrdinarySink {
public:
    explicit OrdinarySink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { Answer(line); });
    }

    void Line(std::string_view line) {
        if (!long_) {
            Answer(line);
            return;
        }
        Piece(line);
        if (held_.empty()) {
            NoData(blank_);
        } else {
            out_.Write(control_.Control());
            for (const std::string& cleaned : held_) {
                out_.Write(cleaned);
            }
            out_.Write("\n");
        }
        ++answered_;
        held_.clear();
        control_ = {};
        long_ = false;
        blank_ = true;
    }

    void Piece(std::string_view piece) {
        long_ = true;
        blank_ = blank_ && IsBlankOnly(piece);
        std::string cleaned = subr::LettersAndDigits(piece);
        if (!cleaned.empty()) {
            control_.Feed(cleaned);
            held_.push_back(std::move(cleaned));
        }
    }

    void Flush() { out_.Flush(); }
    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return invalid_; }
    std::size_t answered() const { return answered_; }

private:
    void Answer(std::string_view line) {
        if (!WriteReferenceLine(out_, line)) {
            NoData(IsBlankOnly(line));
        }
        ++answered_;
    }

    void NoData(bool blank) {
        if (!blank) {
            Say(out_, "line " + std::to_string(answered_ + 1) + std::string(kNoData));
            invalid_ = true;
        }
        out_.Write("\n");
    }

    Output& out_;
    std::size_t answered_ = 0;
    bool invalid_ = false;
    // The cleaned pieces of a long line, kept apart: one growing text would be copied as it grows.
    std::vector<std::string> held_;
    subr::ControlNumberBuilder control_;
    bool long_ = false; // pieces of the current line have come
    bool blank_ = true; // and they were all blanks
};

class ClassifierSink {
public:
    explicit ClassifierSink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { Line(line); });
    }

    void Line(std::string_view line) {
        line_.Feed(line);
        if (!line_.Blank()) {
            if (const std::string fault = line_.Fault(); fault.empty()) {
                out_.Write(line_.Reference());
            } else {
                Say(out_, "line " + std::to_string(answered_ + 1) + ": " + fault);
                invalid_ = true;
            }
        }
        out_.Write("\n");
        ++answered_;
        line_ = {};
    }

    void Piece(std::string_view piece) { line_.Feed(piece); }
    void Flush() { out_.Flush(); }
    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return invalid_; }
    std::size_t answered() const { return answered_; }

private:
    Output& out_;
    ClassifierLine line_;
    std::size_t answered_ = 0;
    bool invalid_ = false;
};

// One checker for every line, whole or in pieces: CheckReference is that same checker fed once.
class CheckSink {
public:
    explicit CheckSink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { Line(line); });
    }

    void Line(std::string_view line) {
        Piece(line);
        if (blank_) {
            out_.Write("\n"); // as the other modes: the compute step leaves such a line empty
        } else {
            const subr::CheckResult result = checker_.Result();
            invalid_ = invalid_ || !result.valid();
            WriteCheckLine(out_, result);
        }
        checker_ = {};
        blank_ = true;
        ++answered_;
    }

    void Piece(std::string_view piece) {
        blank_ = blank_ && IsBlankOnly(piece);
        checker_.Feed(piece);
    }
    void Flush() { out_.Flush(); }
    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return invalid_; }
    std::size_t answered() const { return answered_; }

private:
    Output& out_;
    subr::ReferenceChecker checker_;
    bool blank_ = true; // the line so far is blanks only
    std::size_t answered_ = 0;
    bool invalid_ = false;
};

template <class Sink> RunResult Stream(const ReadFunction& source, Output& out, std::size_t bufferSize) {
    RunResult result;
    Sink sink(out);
    LineReader reader(source, bufferSize); // out of memory here is no line's fault: main reports it
    try {
        if (!reader.Run(sink)) {
            if (reader.error() == kNotText) {
                // The lines before the NUL are answered; the one it stands in is not.
                result.notText =
                    reader.refusedNul() ? "line " + std::to_string(sink.answered() + 1) + ": " : "";
                result.notText += reader.refusal();
            } else {
                result.readError = reader.error();
            }
        }
    } catch (const std::bad_alloc&) {
        // In practice only a line too long to hold gets here (the modes' other memory is small
        // and fixed): the lines before it are answered whole, and nothing of it has been written,
        // since its answer is written only once it is complete.
        result.outOfMemoryAtLine = sink.answered() + 1;
    }
    result.invalid = sink.invalid();
    return result;
}

} // namespace

RunResult RunOperands(Mode mode, const std::vector<std::string_view>& operands, std::size_t firstAfterDashes,
                      Output& out) {
    RunResult result;
    if (mode == Mode::Classifiers) {
        for (std::size_t i = 0; i < operands.size(); ++i) {
            if (const std::string fault = ClassifierCodeFault(i, operands[i]); !fault.empty()) {
                Say(out, "argument " + std::to_string(i + 1) + ": " + fault);
                result.invalid = true;
            }
        }
        if (!result.invalid) {
            out.Write(
                subr::ClassifierReference({operands[0], operands[1], operands[2], operands[3], operands[4]}));
        }
        out.Write("\n");
        return result;
    }
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string_view operand = operands[i];
        if (i < firstAfterDashes && IsExistingFile(operand)) {
            // Arguments are data, but a user who names a file most likely meant to read it.
            Say(out,
                "note: '" + std::string(operand) +
                    "' is taken as text, but it is also the name of a file; to read the file: " +
                    CommandWithWord(mode == Mode::Check ? "pozmod-cli --check --input" : "pozmod-cli --input",
                                    operand, kUsersShell));
        }
        if (mode == Mode::Check) {
            const subr::CheckResult checked = subr::CheckReference(operand);
            result.invalid = result.invalid || !checked.valid();
            WriteCheckLine(out, checked);
        } else if (!WriteReferenceLine(out, operand)) {
            // No exception for blanks here, unlike a file's last line: an argument is there to be
            // computed.
            Say(out, "argument " + std::to_string(i + 1) + std::string(kNoData));
            out.Write("\n");
            result.invalid = true;
        }
    }
    return result;
}

RunResult RunStream(Mode mode, const ReadFunction& source, Output& out, std::size_t bufferSize) {
    switch (mode) {
    case Mode::Classifiers:
        return Stream<ClassifierSink>(source, out, bufferSize);
    case Mode::Check:
        return Stream<CheckSink>(source, out, bufferSize);
    case Mode::Ordinary:
        break;
    }
    return Stream<OrdinarySink>(source, out, bufferSize);
}

} // namespace cli
