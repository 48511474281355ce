// A pasted entry of 1 MiB in the real window (Qt's offscreen platform unless another is set):
// Ctrl+V into the data field, Enter, Enter, as a user does it. The target: the window is drawn
// again with the result within 1 s, and nothing is cut (the whole cleaned text in the data
// field, the whole reference number in the result field). Beside it, what each step of the
// compute costs: the program's own work (cleaning and the control number), each write into a
// field, and drawing the window.
#include "Upozmod.h"
#include "subr.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;

double Milliseconds(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    std::vector<double> ms;
    void Add(double value) { ms.push_back(value); }
    double Median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double Max() const { return *std::max_element(ms.begin(), ms.end()); }
};

// A key as the keyboard delivers it to the focused widget (the window's key handling sees it
// first, as it sees a real one).
void Press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// The whole window drawn at once, as the next frame on screen would be.
void Draw(QWidget& window) {
    window.repaint();
}

// The entry as the window must show it after the compute: letters A to Z and digits, upper-cased.
std::string Cleaned(const std::string& entry) {
    std::string cleaned;
    for (char c : entry) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            cleaned += c;
        }
    }
    return cleaned;
}

} // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::TApplication application;
    application.Initialize();
    TFpozmod form(application);
    form.Show();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() == nullptr && waited.elapsed() < 5000) {
        QApplication::processEvents();
    }
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }

    // A pasted text as people paste one: letters of both cases, digits, blanks and punctuation.
    const std::string pool = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/.,";
    std::mt19937 rng(97);
    std::string entry(1 << 20, ' ');
    for (char& c : entry) {
        c = pool[rng() % pool.size()];
    }
    const std::string cleaned = Cleaned(entry);
    const std::string upper = subr::UpperCase(entry);
    const std::string result = subr::ControlNumber97(cleaned) + cleaned;
    QApplication::clipboard()->setText(QString::fromStdString(entry));

    Figures paste, enterEnter, whole;
    for (int run = 0; run < kRuns; ++run) {
        form.epod->SetText("");
        form.epod->SetFocus();
        Draw(*window);
        const double pasted = Milliseconds([&] {
            Press(Qt::Key_V, Qt::ControlModifier, QString());
            Draw(*window);
        });
        if (form.epod->Text() != entry) {
            std::fprintf(stderr, "the paste was cut: %zu of %zu characters\n", form.epod->Text().size(),
                         entry.size());
            return 1;
        }
        const double computed = Milliseconds([&] {
            Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            Draw(*window);
        });
        if (form.epod->Text() != cleaned || form.epb->Text() != result) {
            std::fprintf(stderr,
                         "the result was cut or wrong: %zu and %zu characters, expected %zu and %zu\n",
                         form.epod->Text().size(), form.epb->Text().size(), cleaned.size(), result.size());
            return 1;
        }
        paste.Add(pasted);
        enterEnter.Add(computed);
        whole.Add(pasted + computed);
    }

    // The compute's steps one by one, on the same window: what the program does, and what each
    // write into a field costs the toolkit.
    Figures own, writeUpper, writeCleaned, writeResult, focus, draw;
    for (int run = 0; run < kRuns; ++run) {
        form.epod->SetText(entry);
        form.epb->SetText("");
        Draw(*window);
        own.Add(Milliseconds([&] {
            const std::string c = subr::LettersAndDigits(subr::UpperCase(entry));
            const std::string r = subr::ControlNumber97(c) + c;
            if (r.size() != result.size()) {
                std::abort();
            }
        }));
        writeUpper.Add(Milliseconds([&] { form.epod->SetText(upper); }));
        writeCleaned.Add(Milliseconds([&] { form.epod->SetText(cleaned); }));
        writeResult.Add(Milliseconds([&] { form.epb->SetText(result); }));
        form.btnIzracunaj->SetFocus();
        focus.Add(Milliseconds([&] { form.epod->SetFocus(); }));
        draw.Add(Milliseconds([&] { Draw(*window); }));
    }

    std::printf("1 MiB entry (%zu characters, %zu after cleaning), %d runs, median and max:\n", entry.size(),
                cleaned.size(), kRuns);
    std::printf("  Ctrl+V, window drawn:                     %8.1f ms  %8.1f ms\n", paste.Median(),
                paste.Max());
    std::printf("  Enter, Enter, window drawn:               %8.1f ms  %8.1f ms  (target: 1000 ms)\n",
                enterEnter.Median(), enterEnter.Max());
    std::printf("  paste, Enter, Enter, window drawn:        %8.1f ms  %8.1f ms\n", whole.Median(),
                whole.Max());
    std::printf("the compute's steps:\n");
    std::printf("  the program's own work (clean, control):  %8.1f ms  %8.1f ms\n", own.Median(), own.Max());
    std::printf("  write the upper-cased entry into epod:    %8.1f ms  %8.1f ms\n", writeUpper.Median(),
                writeUpper.Max());
    std::printf("  write the cleaned entry into epod:        %8.1f ms  %8.1f ms\n", writeCleaned.Median(),
                writeCleaned.Max());
    std::printf("  write the reference number into epb:      %8.1f ms  %8.1f ms\n", writeResult.Median(),
                writeResult.Max());
    std::printf("  focus epod, its text selected:            %8.1f ms  %8.1f ms\n", focus.Median(),
                focus.Max());
    std::printf("  draw the window:                          %8.1f ms  %8.1f ms\n", draw.Median(),
                draw.Max());
    std::printf("nothing cut: epod holds %zu characters, epb %zu, starting %.12s\n", form.epod->Text().size(),
                form.epb->Text().size(), form.epb->Text().c_str());
    return 0;
}
