// How long the compute command takes on a pasted entry of 1 MB, in the real window (Qt's
// offscreen platform unless another is set): the time from the button press to the window
// drawn again with the result, against one frame at 60 Hz (16.7 ms). Beside it, the part that
// is the program's own work (cleaning and the control number), and the paste itself.
#include "Upozmod.h"
#include "subr.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::TApplication application;
    application.Initialize();
    TFpozmod window(application);
    window.Show();

    // A pasted text as people paste it: letters of both cases, digits, blanks and punctuation.
    const std::string pool = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/.,";
    std::mt19937 rng(97);
    std::string entry(1 << 20, ' ');
    for (char& c : entry) {
        c = pool[rng() % pool.size()];
    }

    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };

    std::vector<double> own;
    for (int run = 0; run < 30; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::string cleaned = subr::LettersAndDigits(subr::UpperCase(entry));
        const std::string result = subr::ControlNumber97(cleaned) + cleaned;
        const auto stop = std::chrono::steady_clock::now();
        own.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        if (result.size() < 2) {
            return 1;
        }
    }

    // Drawing the whole window at once, as the next frame on screen would.
    const auto draw = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible()) {
                top->repaint();
            }
        }
    };

    std::vector<double> ms;
    std::vector<double> pasted;
    QApplication::clipboard()->setText(QString::fromStdString(entry));
    QWidget* field = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        field = field != nullptr ? field : top->findChild<QWidget*>(QStringLiteral("epod"));
    }
    if (field == nullptr) {
        std::fprintf(stderr, "no entry field epod in the window\n");
        return 1;
    }
    for (int run = 0; run < 30; ++run) {
        window.epod->SetText("");
        window.epod->SetFocus();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        auto start = std::chrono::steady_clock::now();
        QApplication::sendEvent(field, &paste);
        draw();
        auto stop = std::chrono::steady_clock::now();
        pasted.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        if (window.epod->Text() != entry) {
            std::fprintf(stderr, "the paste did not arrive whole\n");
            return 1;
        }

        start = std::chrono::steady_clock::now();
        window.btnIzracunajClick(window.btnIzracunaj);
        draw();
        stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::printf("the program's own work on a 1 MiB entry: median %.2f ms\n", median(own));
    std::printf("pasting 1 MiB into the entry, window drawn: median %.2f ms\n", median(pasted));
    const double windowMedian = median(ms);
    std::printf(
        "compute in the window on a 1 MiB entry, window drawn: median %.2f ms, min %.2f ms, max %.2f ms "
        "(one frame: 16.7 ms)\n",
        windowMedian, ms.front(), ms.back());
    std::printf("result: %zu characters, starts %.12s\n", window.epb->Text().size(),
                window.epb->Text().c_str());
    return 0;
}
