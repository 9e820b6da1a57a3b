// The draw window: start-up to the first paint, a click, and the failure report for the longest
// count, each beside a bare Qt reference measured in the same run and reported as a ratio.
#include "BareWindow.h"

#include "ErrorMessageBox.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QMessageBox>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

double secondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class PaintWatcher : public QObject {
    Q_OBJECT

public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Creates a window and shows it until its first paint.
template <typename Window> double secondsToFirstPaint()
{
    Window* window = nullptr;
    PaintWatcher watcher;
    const double seconds = secondsFor([&] {
        window = new Window;
        window->installEventFilter(&watcher);
        window->show();
        while (!watcher.painted)
            QCoreApplication::processEvents();
    });
    delete window;
    return seconds;
}

// Times `measured` and `reference` alternately; reports the measured time per iteration and
// the ratio of the totals.
void compare(benchmark::State& state, const std::function<double()>& measured,
    const std::function<double()>& reference)
{
    double measuredTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double seconds = measured();
        measuredTotal += seconds;
        referenceTotal += reference();
        state.SetIterationTime(seconds);
    }
    state.counters["reference_us"]
        = benchmark::Counter(referenceTotal * 1e6 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(measuredTotal / referenceTotal);
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    compare(state, secondsToFirstPaint<TForm1>, secondsToFirstPaint<BareWindow>);
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// One draw through the dispatch point, before any repaint; a fresh series after the eleventh.
class ClickSeries {
public:
    double drawForm()
    {
        if (draws_ == 11)
            restart();
        ++draws_;
        return secondsFor([&] { form_->Button1->click(); });
    }

    double drawBare()
    {
        if (bareDraws_ == 11)
            restartBare();
        ++bareDraws_;
        return secondsFor([&] { bare_->button.click(); });
    }

private:
    void restart()
    {
        form_ = std::make_unique<TForm1>();
        form_->EditAnzahl->setText(QStringLiteral("250"));
        draws_ = 0;
    }

    // The same work in plain Qt: read the counter and count, draw, add the line, count down.
    void restartBare()
    {
        bare_ = std::make_unique<BareWindow>();
        bare_->count.setText(QStringLiteral("250"));
        BareWindow* window = bare_.get();
        QObject::connect(&window->button, &QPushButton::clicked, window, [window] {
            const QString counter = window->counter.text();
            const int count = window->count.text().toInt();
            window->count.setEnabled(false);
            const int r = int(QRandomGenerator::global()->bounded(count));
            window->list.addItem(QStringLiteral("Ziehung ") + counter + QStringLiteral(": ")
                + QString::number(r + 1));
            window->counter.setText(QString::number(counter.toInt() - 1));
            window->counter.adjustSize();
        });
        bareDraws_ = 0;
    }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<BareWindow> bare_;
    int draws_ = 11;
    int bareDraws_ = 11;
};

void BM_Click(benchmark::State& state)
{
    ClickSeries series;
    compare(
        state, [&] { return series.drawForm(); }, [&] { return series.drawBare(); });
}
BENCHMARK(BM_Click)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Building and laying out the report for the longest count, without waiting for a person.
void BM_FailureReportForTheLongestCount(benchmark::State& state)
{
    const QString message
        = u'\'' + QString(32767, u'9') + QStringLiteral("' ist kein gültiger Integerwert.");
    compare(
        state,
        [&] {
            return secondsFor([&] {
                ErrorMessageBox box(QStringLiteral("Auslosung"), message);
                box.adjustSize();
            });
        },
        [&] {
            return secondsFor([&] {
                QMessageBox box(
                    QMessageBox::Critical, QStringLiteral("Auslosung"), message, QMessageBox::Ok);
                box.adjustSize();
            });
        });
}
BENCHMARK(BM_FailureReportForTheLongestCount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_Window.moc"
