// A randomized, model-based test of the calculator window: a seeded random user types, presses
// Enter, Tab and the arrows, clicks, pastes and switches to another program, on the real window
// (Qt's offscreen platform) and on a model of the window written from its documented
// behaviour; after every event both must show the same texts, enabled controls, mode, focus
// and selection, and no handler may have failed.
//
// Settings (environment): POZMOD_MODEL_SEED, the seed of the first window (default 20240611);
// POZMOD_MODEL_EVENTS, the events of the whole run (default 100000); POZMOD_MODEL_RUNS, the
// windows they are shared among (default 20), window r using seed + r. A failure prints its
// seed, the events that led to it and the command that replays it.
//
// A soak of a million events, about three minutes on two busy cores (one command line):
//   QT_QPA_PLATFORM=offscreen POZMOD_MODEL_SEED=$(date +%s) POZMOD_MODEL_EVENTS=1000000
//   POZMOD_MODEL_RUNS=100 build/release/tests/model/window_model_tests randomEventsAgreeWithTheModel
#include "model_texts.h"
#include "random_events.h"
#include "recording_backend.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "window_model.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

namespace {

forms::TApplication* application = nullptr;
RecordingBackend* backend = nullptr;

// Qt's warnings while the window runs: a handler that trips over the toolkit shows here.
QStringList warnings;
QtMessageHandler testLogHandler = nullptr;

void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        warnings << message;
    }
    testLogHandler(type, context, message);
}

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(value, &end, 10);
    if (*end != '\0') {
        qFatal("%s is not a whole number: %s", name, value);
    }
    return parsed;
}

// The last events of a run, for the failure report.
class RecentEvents {
public:
    void Add(qint64 number, const QString& description) {
        if (lines_.size() == kKept) {
            lines_.pop_front();
        }
        lines_.push_back(QStringLiteral("  #%1 %2").arg(number).arg(description));
    }
    QString Lines() const { return QStringList(lines_.begin(), lines_.end()).join(u'\n'); }

private:
    static constexpr std::size_t kKept = 80;
    std::deque<QString> lines_;
};

} // namespace

class WindowModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void modelControlNumberMatchesTheWorkedExamples_data();
    void modelControlNumberMatchesTheWorkedExamples();
    void randomEventsAgreeWithTheModel_data();
    void randomEventsAgreeWithTheModel();
};

void WindowModelTest::initTestCase() {
    testLogHandler = qInstallMessageHandler(RecordMessage);
}

void WindowModelTest::cleanupTestCase() {
    qInstallMessageHandler(testLogHandler);
}

// The model's arithmetic is its own; these are the documented examples it must reproduce.
void WindowModelTest::modelControlNumberMatchesTheWorkedExamples_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("control");
    QTest::newRow("digits only") << "12345"
                                 << "20";
    QTest::newRow("letters count as 10 to 35 after cleaning") << "ab-12 c"
                                                              << "11";
    QTest::newRow("a single letter") << "A"
                                     << "68";
    QTest::newRow("remainder 96 keeps the leading zero") << "32"
                                                         << "02";
    QTest::newRow("the classifier example") << "000014231000101001"
                                            << "69";
    QTest::newRow("empty data") << ""
                                << "98";
}

void WindowModelTest::modelControlNumberMatchesTheWorkedExamples() {
    QFETCH(QString, data);
    QFETCH(QString, control);
    QCOMPARE(model::ControlNumber(data), control);
}

void WindowModelTest::randomEventsAgreeWithTheModel_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qint64>("events");
    const std::uint64_t seed = Setting("POZMOD_MODEL_SEED", 20240611);
    const std::uint64_t events = Setting("POZMOD_MODEL_EVENTS", 100000);
    const std::uint64_t runs = std::max<std::uint64_t>(1, Setting("POZMOD_MODEL_RUNS", 20));
    for (std::uint64_t r = 0; r < runs; ++r) {
        const std::uint64_t share = events / runs + (r < events % runs ? 1 : 0);
        QTest::addRow("random user on a window with seed %llu", static_cast<unsigned long long>(seed + r))
            << static_cast<quint64>(seed + r) << static_cast<qint64>(share);
    }
}

void WindowModelTest::randomEventsAgreeWithTheModel() {
    QFETCH(quint64, seed);
    QFETCH(qint64, events);
    QElapsedTimer timer;
    timer.start();
    WindowFixture window;
    model::WindowDriver driver(window);
    model::WindowModel expected;
    model::EventSource source(seed);
    RecentEvents recent;
    const std::size_t errorsBefore = backend->Errors().size();
    warnings.clear();

    for (qint64 i = 0; i <= events; ++i) {
        // Step 0 is the window as it first became active.
        if (i > 0) {
            const model::Event e = source.Next();
            recent.Add(i, model::Describe(e));
            driver.Apply(e);
            model::ApplyTo(expected, e);
        }
        model::WindowState actual = driver.Observe();
        if (!expected.KnowsSelection() && actual.selection && actual.focus == expected.State().focus) {
            expected.AdoptSelection(*actual.selection);
        }
        QStringList problems = model::Differences(expected.State(), actual) + driver.Troubles();
        for (std::size_t k = errorsBefore; k < backend->Errors().size(); ++k) {
            problems << QStringLiteral("a handler failed, error box: %1")
                            .arg(QString::fromStdString(backend->Errors()[k]));
        }
        for (const QString& warning : warnings) {
            problems << QStringLiteral("Qt warned: %1").arg(warning);
        }
        if (!problems.isEmpty()) {
            const QString report =
                QStringLiteral("window with seed %1, after event #%2 of %3:\n  - %4\nthe last events:\n%5\n"
                               "replay: QT_QPA_PLATFORM=offscreen POZMOD_MODEL_SEED=%1 POZMOD_MODEL_RUNS=1 "
                               "POZMOD_MODEL_EVENTS=%2 %6 randomEventsAgreeWithTheModel")
                    .arg(seed)
                    .arg(i)
                    .arg(events)
                    .arg(problems.join(QStringLiteral("\n  - ")), recent.Lines(),
                         QCoreApplication::applicationFilePath());
            QFAIL(qPrintable(report));
        }
    }
    const model::Reached& r = expected.Counts();
    qInfo("seed %llu: %lld events agreed in %.1f s; %ld computes, %ld mode changes, %ld fields "
          "normalised on leaving, %ld characters refused by a full field, longest entry %ld",
          static_cast<unsigned long long>(seed), static_cast<long long>(events),
          static_cast<double>(timer.elapsed()) / 1000.0, r.computes, r.modeChanges, r.normalisedOnLeaving,
          r.refusedByWidth, r.longestEntry);
}

forms::TApplication& TestApplication() {
    return *application;
}

int main(int argc, char** argv) {
    // An application of the test's own, whose error box is a record the runs check.
    forms::TApplication app;
    auto recording = std::make_unique<RecordingBackend>();
    backend = recording.get();
    app.UseBackend(std::move(recording));
    application = &app;
    WindowModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_model_test.moc"
