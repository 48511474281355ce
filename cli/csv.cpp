#include "csv.h"

#include "char_class.h"
#include "check.h"
#include "subr.h"
#include "utf.h"
#include "writers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace cli {
namespace {

constexpr std::string_view kCandidates = ";\t,"; // in the order that wins a tie

// The unquoted values of a whole row (without its line end): for the header only.
std::vector<std::string> SplitFields(std::string_view row, char delimiter) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    bool atStart = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c != '"') {
                fields.back().push_back(c);
            } else if (i + 1 < row.size() && row[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == delimiter) {
            fields.emplace_back();
            atStart = true;
            continue;
        } else if (c == '"' && atStart) {
            quoted = true;
        } else {
            fields.back().push_back(c);
        }
        atStart = false;
    }
    return fields;
}

class CsvRun {
public:
    CsvRun(const CsvSettings& settings, const ReadFunction& source, Output& out, std::size_t rowLimit)
        : settings_(settings), input_(source), out_(out), rowLimit_(rowLimit) {
        delimiter_ = settings.delimiter;
        for (const char c : kCandidates) {
            // The header is read with every candidate as a delimiter until it shows which it uses.
            isDelimiter_[static_cast<unsigned char>(c)] = delimiter_ == 0 || c == delimiter_;
        }
        MakeEndsUnquoted();
    }

    RunResult Run(std::size_t bufferSize) {
        std::vector<char> buffer(bufferSize > 0 ? bufferSize : 1);
        for (;;) {
            out_.Flush(); // before a read that may wait, as the line modes do
            if (out_.failed() || result_.usage) {
                break;
            }
            const Transfer read = input_.Read(buffer.data(), buffer.size());
            if (read.error == kNotText) {
                result_.notText = input_.refusedNul() ? "row " + std::to_string(rowNumber_ + 1) + ": " : "";
                result_.notText += input_.refusal();
                break;
            }
            if (read.error != 0) {
                result_.readError = read.error;
                break;
            }
            if (read.bytes == 0) {
                End();
                break;
            }
            Feed(std::string_view(buffer.data(), read.bytes));
            if (row_.size() > rowLimit_) {
                Overlong();
            }
        }
        result_.invalid = invalid_;
        return result_;
    }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool IsDelimiter(char c) const { return isDelimiter_[static_cast<unsigned char>(c)]; }

    void MakeEndsUnquoted() {
        endsUnquoted_ = isDelimiter_;
        endsUnquoted_['\n'] = true;
    }

    void Feed(std::string_view bytes) {
        const char* const data = bytes.data();
        const std::size_t n = bytes.size();
        std::size_t rowStart = 0;
        std::size_t i = 0;
        while (i < n && !result_.usage) {
            if (passThrough_) {
                const auto* nl = static_cast<const char*>(std::memchr(data + i, '\n', n - i));
                if (nl == nullptr) {
                    break;
                }
                i = static_cast<std::size_t>(nl - data) + 1;
                Emit(bytes.substr(rowStart, i - rowStart));
                rowStart = i;
                passThrough_ = false;
                continue;
            }
            bool rowEnds = false;
            switch (state_) {
            case State::FieldStart:
                if (data[i] == '"') {
                    state_ = State::Quoted;
                    ++i;
                    break;
                }
                state_ = State::Unquoted;
                [[fallthrough]];
            case State::Unquoted: {
                // A run of plain bytes at once: most of a row is.
                std::size_t j = i;
                while (j < n && !endsUnquoted_[static_cast<unsigned char>(data[j])]) {
                    ++j;
                }
                if (field_ == target_) {
                    value_.append(data + i, j - i);
                }
                i = j;
                if (j < n) {
                    ++i;
                    if (data[j] == '\n') {
                        rowEnds = true;
                    } else {
                        EndField(data[j]);
                    }
                }
                break;
            }
            case State::Quoted: {
                const auto* quote = static_cast<const char*>(std::memchr(data + i, '"', n - i));
                const std::size_t j = quote != nullptr ? static_cast<std::size_t>(quote - data) : n;
                if (field_ == target_) {
                    value_.append(data + i, j - i);
                }
                i = j;
                if (quote != nullptr) {
                    state_ = State::QuoteInQuoted;
                    ++i;
                }
                break;
            }
            case State::QuoteInQuoted: {
                const char c = data[i++];
                if (c == '"') {
                    state_ = State::Quoted; // "" inside quotes: one quote
                    if (field_ == target_) {
                        value_.push_back(c);
                    }
                } else if (IsDelimiter(c)) {
                    EndField(c);
                } else if (c == '\n') {
                    rowEnds = true;
                } else {
                    // Text after a closing quote breaks RFC 4180; it is kept as part of the value,
                    // as spreadsheets read it.
                    state_ = State::Unquoted;
                    if (field_ == target_) {
                        value_.push_back(c);
                    }
                }
                break;
            }
            }
            if (rowEnds) {
                const std::string_view piece = bytes.substr(rowStart, i - rowStart);
                if (row_.empty()) {
                    Row(piece);
                } else {
                    row_.append(piece);
                    Row(row_);
                }
                rowStart = i;
            }
        }
        if (result_.usage) {
            return;
        }
        if (passThrough_) {
            Emit(bytes.substr(rowStart));
        } else {
            row_.append(bytes.substr(rowStart));
        }
    }

    void EndField(char delimiter) {
        ++field_;
        state_ = State::FieldStart;
        if (header_) {
            ++counts_[kCandidates.find(delimiter)];
        }
    }

    void ResetRow() {
        row_.clear();
        value_.clear();
        field_ = 0;
        state_ = State::FieldStart;
        counts_ = {};
    }

    // A whole row, with its line end if it has one.
    void Row(std::string_view row) {
        ++rowNumber_;
        std::string_view end = ""; // never a null view: the output copies it
        if (row.ends_with("\r\n")) {
            end = "\r\n";
        } else if (row.ends_with("\n")) {
            end = "\n";
        }
        const std::string_view body = row.substr(0, row.size() - end.size());
        if (!value_.empty() && value_.back() == '\r' && end == "\r\n" && field_ == target_) {
            value_.pop_back(); // the line end's, not the value's
        }
        if (header_) {
            Header(body, end);
        } else if (subr::chars::TrimBlanks(body).empty()) {
            Emit(row); // a line with nothing on it, as spreadsheets leave at the end
        } else {
            Answer(body, end);
        }
        ResetRow();
    }

    void Header(std::string_view body, std::string_view end) {
        header_ = false;
        if (delimiter_ == 0) {
            const auto most = std::max_element(counts_.begin(), counts_.end());
            // The first of the most used; a header of one column uses none, and gets the first,
            // ';', as spreadsheets in Serbia save.
            delimiter_ = kCandidates[static_cast<std::size_t>(most - counts_.begin())];
            isDelimiter_ = {};
            isDelimiter_[static_cast<unsigned char>(delimiter_)] = true;
            MakeEndsUnquoted();
        }
        for (const char c : {delimiter_, '"', '\r', '\n'}) {
            mustQuote_[static_cast<unsigned char>(c)] = true;
        }
        const std::vector<std::string> names = SplitFields(body, delimiter_);
        const std::string_view column = settings_.column;
        if (!column.empty() && std::all_of(column.begin(), column.end(), subr::chars::IsDigit)) {
            const std::size_t number = column.size() > 6 ? 0 : std::stoul(std::string(column));
            if (number == 0 || number > names.size()) {
                Usage("column " + std::string(column) + ": the header has " + std::to_string(names.size()) +
                      " column(s), numbered from 1");
                return;
            }
            target_ = number - 1;
        } else {
            const auto named = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
                return subr::chars::TrimBlanks(n) == subr::chars::TrimBlanks(column);
            });
            if (named == names.end()) {
                std::string list;
                for (const std::string& n : names) {
                    list += (list.empty() ? "'" : ", '") + n + "'";
                }
                Usage("no column '" + std::string(column) + "' in the header; its columns: " + list);
                return;
            }
            target_ = static_cast<std::size_t>(named - names.begin());
        }
        WriteRow(body, settings_.mode == Mode::Check ? "Provera" : "Poziv na broj", end);
    }

    void Answer(std::string_view body, std::string_view end) {
        if (field_ < target_) {
            Problem(RowName() + std::to_string(field_ + 1) + " field(s), too few for column " +
                    std::to_string(target_ + 1));
            WriteRow(body, "", end);
            return;
        }
        if (settings_.mode == Mode::Ordinary && !Utf16() && WriteReferenceRow(body, end)) {
            return;
        }
        answer_.clear();
        if (settings_.mode == Mode::Check) {
            if (!subr::chars::TrimBlanks(value_).empty()) {
                const subr::CheckResult checked = subr::CheckReference(value_);
                invalid_ = invalid_ || !checked.valid();
                subr::DescribeCheckTo(checked, [this](std::string_view piece) { answer_.append(piece); });
            }
        } else {
            answer_.resize(value_.size() + 2);
            const std::size_t n = subr::WriteReference(value_, {answer_.data(), answer_.size()});
            answer_.resize(n == 2 ? 0 : n);
        }
        if (answer_.empty()) {
            Problem(RowName() + "no letter or digit in column " + std::to_string(target_ + 1) +
                    " to make a reference of");
        }
        WriteRow(body, answer_, end);
    }

    // The common case written straight into the output, as the line mode does: false, with
    // nothing written, when the value has no letter or digit.
    bool WriteReferenceRow(std::string_view body, std::string_view end) {
        WriteMark();
        const std::size_t room = body.size() + 1 + value_.size() + 2 + end.size();
        char* const at = out_.Reserve(room);
        const std::size_t n = subr::WriteReference(value_, {at + body.size() + 1, value_.size() + 2});
        if (n == 2) {
            return false;
        }
        std::memcpy(at, body.data(), body.size());
        at[body.size()] = delimiter_;
        std::memcpy(at + body.size() + 1 + n, end.data(), end.size());
        out_.Advance(body.size() + 1 + n + end.size());
        return true;
    }

    std::string RowName() const { return "row " + std::to_string(rowNumber_) + ": "; }

    // The row as it came, the delimiter, the field (quoted when it must be), the line end.
    void WriteRow(std::string_view body, std::string_view field, std::string_view end) {
        const bool plain = std::none_of(field.begin(), field.end(),
                                        [this](char c) { return mustQuote_[static_cast<unsigned char>(c)]; });
        if (plain && !Utf16()) {
            WriteMark();
            out_.Write(body);
            out_.Write(std::string_view(&delimiter_, 1));
            out_.Write(field);
            out_.Write(end);
            return;
        }
        std::string& line = line_;
        line.assign(body);
        line.push_back(delimiter_);
        if (plain) {
            line.append(field);
        } else {
            line.push_back('"');
            for (const char c : field) {
                line.append(c == '"' ? 2 : 1, c);
            }
            line.push_back('"');
        }
        line.append(end);
        Emit(line);
    }

    bool Utf16() const {
        return input_.mark() == TextInput::Mark::Utf16LittleEndian ||
               input_.mark() == TextInput::Mark::Utf16BigEndian;
    }

    // The byte-order mark the input came with, before the first row.
    void WriteMark() {
        if (!markWritten_) {
            markWritten_ = true;
            switch (input_.mark()) {
            case TextInput::Mark::Utf8:
                out_.Write("\xEF\xBB\xBF");
                break;
            case TextInput::Mark::Utf16LittleEndian:
                out_.Write("\xFF\xFE");
                break;
            case TextInput::Mark::Utf16BigEndian:
                out_.Write("\xFE\xFF");
                break;
            case TextInput::Mark::None:
                break;
            }
        }
    }

    void Emit(std::string_view bytes) {
        WriteMark();
        if (bytes.empty()) {
            return;
        }
        if (Utf16()) {
            encoded_.clear();
            utf::AppendUtf16(bytes, input_.mark() == TextInput::Mark::Utf16BigEndian, encoded_);
            out_.Write(encoded_);
        } else {
            out_.Write(bytes);
        }
    }

    void Problem(const std::string& message) {
        out_.Flush(); // the answers before it come first under 2>&1
        std::fputs(("pozmod-cli: " + message + "\n").c_str(), stderr);
        std::fflush(stderr);
        invalid_ = true;
    }

    void Usage(const std::string& message) {
        std::fputs(("pozmod-cli: " + message + "\n").c_str(), stderr);
        result_.usage = true;
    }

    // A quote that never closed, seen at the end of the input or when the row outgrew its limit:
    // the row is its first line, and the rest is read again as rows, so that one stray quote
    // costs one row, not the rest of the file.
    void Unclosed(const char* how) {
        std::string held;
        held.swap(row_);
        const std::size_t nl = held.find('\n');
        const std::string_view first =
            std::string_view(held).substr(0, nl == held.npos ? held.size() : nl + 1);
        const bool crlf = first.ends_with("\r\n");
        const std::string_view end = crlf ? "\r\n" : first.ends_with("\n") ? "\n" : "";
        ++rowNumber_;
        const bool wasHeader = header_;
        ResetRow();
        if (wasHeader) {
            Usage(std::string("row 1, the header: a quote that never closes (") + how + ")");
            return;
        }
        Problem(RowName() + "a quote that never closes (" + how + ")");
        WriteRow(first.substr(0, first.size() - end.size()), "", end);
        if (nl != held.npos) {
            Feed(std::string_view(held).substr(nl + 1));
        }
    }

    void Overlong() {
        if (row_.find('\n') != std::string::npos) {
            Unclosed("the row runs past its limit");
            return;
        }
        // One line longer than any spreadsheet's row: passed through untouched to its end.
        ++rowNumber_;
        Problem(RowName() + "longer than " + std::to_string(rowLimit_) +
                " bytes; passed through without an answer");
        Emit(row_);
        ResetRow();
        passThrough_ = true;
    }

    void End() {
        while (!row_.empty() && !result_.usage) {
            if (state_ == State::Quoted) {
                Unclosed("the input ends inside it");
            } else {
                std::string last;
                last.swap(row_);
                Row(last);
            }
        }
    }

    const CsvSettings& settings_;
    TextInput input_;
    Output& out_;
    std::size_t rowLimit_;
    RunResult result_;
    bool invalid_ = false;

    char delimiter_ = 0;
    std::array<bool, 256> isDelimiter_{};
    std::array<bool, 256> endsUnquoted_{}; // a delimiter or the line end
    std::array<std::size_t, 3> counts_{};  // the header's delimiters outside quotes, by candidate
    bool header_ = true;
    std::size_t target_ = 0; // the column, from 0
    std::size_t rowNumber_ = 0;

    State state_ = State::FieldStart;
    std::size_t field_ = 0;    // the field being read, from 0
    std::string row_;          // the row so far, where it spans reads
    std::string value_;        // the target field's value so far, unquoted
    bool passThrough_ = false; // inside a line too long to be a row
    bool markWritten_ = false;

    std::array<bool, 256> mustQuote_{}; // what a field cannot hold unquoted
    std::string answer_;
    std::string line_;
    std::string encoded_;
};

} // namespace

RunResult RunCsv(const CsvSettings& settings, const ReadFunction& source, Output& out, std::size_t rowLimit,
                 std::size_t bufferSize) {
    return CsvRun(settings, source, out, rowLimit).Run(bufferSize);
}

} // namespace cli
