#include "modes.h"

#include "check.h"
#include "classifier_line.h"
#include "classifiers.h"
#include "line_reader.h"
#include "subr.h"
#include "writers.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace cli {
namespace {

// The reference number of the ordinary mode and its line end, written straight into the output.
void WriteReferenceLine(Output& out, std::string_view line) {
    char* const at = out.Reserve(line.size() + 3);
    const std::size_t n = subr::WriteReference(line, {at, line.size() + 2});
    at[n] = '\n';
    out.Advance(n + 1);
}

// The verdict on a reference and its line end, written straight into the output.
void WriteCheckLine(Output& out, const subr::CheckResult& result) {
    subr::DescribeCheckTo(result, [&out](std::string_view piece) { out.Write(piece); });
    out.Write("\n");
}

// Ordinary mode. The control number comes before the cleaned data, so a line longer than the
// read buffer is cleaned piece by piece and held, once, until its end gives the control number.
class OrdinarySink {
public:
    explicit OrdinarySink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { WriteReferenceLine(out_, line); });
    }

    void Line(std::string_view line) {
        if (held_.empty()) {
            WriteReferenceLine(out_, line);
            return;
        }
        Piece(line);
        out_.Write(control_.Control());
        for (const std::string& cleaned : held_) {
            out_.Write(cleaned);
        }
        out_.Write("\n");
        held_.clear();
        control_ = {};
    }

    void Piece(std::string_view piece) {
        held_.push_back(subr::LettersAndDigits(piece));
        control_.Feed(held_.back());
    }

    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return false; }

private:
    Output& out_;
    // The cleaned pieces of a long line, kept apart: one growing text would be copied as it grows.
    std::vector<std::string> held_;
    subr::ControlNumberBuilder control_;
};

class ClassifierSink {
public:
    explicit ClassifierSink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { Line(line); });
    }

    void Line(std::string_view line) {
        line_.Feed(line);
        ++number_;
        if (line_.Fields() == subr::kClassifierFields.size()) {
            out_.Write(line_.Reference());
        } else {
            std::fprintf(
                stderr,
                "pozmod-cli: line %zu: expected 5 classifier codes separated by ';' or a tab, found %zu\n",
                number_, line_.Fields());
            invalid_ = true;
        }
        out_.Write("\n");
        line_ = {};
    }

    void Piece(std::string_view piece) { line_.Feed(piece); }
    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return invalid_; }

private:
    Output& out_;
    ClassifierLine line_;
    std::size_t number_ = 0;
    bool invalid_ = false;
};

class CheckSink {
public:
    explicit CheckSink(Output& out) : out_(out) {}

    void Lines(std::string_view block) {
        ForEachLine(block, [this](std::string_view line) { Report(subr::CheckReference(line)); });
    }

    void Line(std::string_view line) {
        if (longLine_) {
            checker_.Feed(line);
            Report(checker_.Result());
            checker_ = {};
            longLine_ = false;
        } else {
            Report(subr::CheckReference(line));
        }
    }

    void Piece(std::string_view piece) {
        checker_.Feed(piece);
        longLine_ = true;
    }

    bool Stopped() const { return out_.failed(); }
    bool invalid() const { return invalid_; }

private:
    void Report(const subr::CheckResult& result) {
        invalid_ = invalid_ || !result.valid();
        WriteCheckLine(out_, result);
    }

    Output& out_;
    subr::ReferenceChecker checker_;
    bool longLine_ = false;
    bool invalid_ = false;
};

template <class Sink> RunResult Stream(int fd, Output& out, std::size_t bufferSize) {
    Sink sink(out);
    LineReader reader(fd, bufferSize);
    RunResult result;
    if (!reader.Run(sink)) {
        result.readError = reader.error();
    }
    result.invalid = sink.invalid();
    return result;
}

} // namespace

RunResult RunOperands(Mode mode, const std::vector<std::string_view>& operands, Output& out) {
    RunResult result;
    if (mode == Mode::Classifiers) {
        out.Write(
            subr::ClassifierReference({operands[0], operands[1], operands[2], operands[3], operands[4]}));
        out.Write("\n");
        return result;
    }
    for (const std::string_view operand : operands) {
        if (mode == Mode::Check) {
            const subr::CheckResult checked = subr::CheckReference(operand);
            result.invalid = result.invalid || !checked.valid();
            WriteCheckLine(out, checked);
        } else {
            WriteReferenceLine(out, operand);
        }
    }
    return result;
}

RunResult RunStream(Mode mode, int fd, Output& out, std::size_t bufferSize) {
    switch (mode) {
    case Mode::Classifiers:
        return Stream<ClassifierSink>(fd, out, bufferSize);
    case Mode::Check:
        return Stream<CheckSink>(fd, out, bufferSize);
    case Mode::Ordinary:
        break;
    }
    return Stream<OrdinarySink>(fd, out, bufferSize);
}

} // namespace cli
