// Start-up and painting costs, side by side with what they are held against.
// Run: QT_QPA_PLATFORM=offscreen build/bench/settings_bench --benchmark_repetitions=9

#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "app/template.h"
#include "toolkit/forms/Application.h"

#include "SetupCtrls/TPopupForm.h"

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {

// What the main window is held against: an empty window with a menu bar,
// created, shown and painted once.
void EmptyWindowWithMenuBar(benchmark::State &state)
{
  for (auto _ : state) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    bar->addMenu("&Help")->addAction("&Technical Support");
    layout->setMenuBar(bar);
    window.resize(1280, 1024);
    window.showMaximized();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(EmptyWindowWithMenuBar)->Unit(benchmark::kMillisecond);

// The main window from its stored description to its first full paint
// (photograph decoded, circles shaded).
void MainWindowFirstPaint(benchmark::State &state)
{
  for (auto _ : state) {
    TMainForm form;
    form.Show();
    benchmark::DoNotOptimize(form.Surface()->grab());
  }
}
BENCHMARK(MainWindowFirstPaint)->Unit(benchmark::kMillisecond);

// The first paint of the three circles: all their shading.
void CirclesFirstPaint(benchmark::State &state)
{
  TMainForm form;
  form.Show();
  QList<TBoardHighlight *> circles = {form.BaseHighlight, form.IRQHighlight, form.FilterHighlight};
  for (auto _ : state) {
    state.PauseTiming();
    // Fresh circles of the same sizes: their looks are computed at first paint.
    QList<TBoardHighlight *> fresh;
    for (TBoardHighlight *c : circles) {
      auto *copy = new TBoardHighlight(form.BoardImage1);
      copy->SetParent(form.BoardImage1);
      copy->SetBounds(c->Left(), c->Top(), c->Width(), c->Height());
      fresh << copy;
    }
    QImage target(200, 100, QImage::Format_RGB32);
    state.ResumeTiming();
    for (TBoardHighlight *c : fresh)
      c->Surface()->render(&target);
    state.PauseTiming();
    qDeleteAll(fresh);
    state.ResumeTiming();
  }
}
BENCHMARK(CirclesFirstPaint)->Unit(benchmark::kMicrosecond);

// A repaint of a lit circle: one block copy of a finished look.
void LitCircleRepaint(benchmark::State &state)
{
  TMainForm form;
  form.Show();
  TBoardHighlight *circle = form.BaseHighlight;
  QImage target(circle->Surface()->size(), QImage::Format_RGB32);
  circle->Surface()->render(&target);
  circle->PointerEnter(1);
  for (auto _ : state)
    circle->Surface()->render(&target);
}
BENCHMARK(LitCircleRepaint)->Unit(benchmark::kMicrosecond);

// What a popup window's first opening is held against: an empty tool window
// of the same size, created, shown and exposed.
void EmptyToolWindowShow(benchmark::State &state)
{
  for (auto _ : state) {
    QWidget window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    window.resize(217, 272);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
      state.SkipWithError("window not exposed");
    state.PauseTiming();
    window.hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(EmptyToolWindowShow)->Unit(benchmark::kMillisecond);

// The filter panel's window, opened the first time: created, the panel taken
// in, laid out, shown and exposed.
void PopupFirstOpen(benchmark::State &state)
{
  QCursor::setPos(0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto *form = new TMainForm;
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Surface()))
      state.SkipWithError("main window not exposed");
    form->Surface()->grab();
    state.ResumeTiming();
    form->FilterHighlight->PointerEnter(0);
    if (!QTest::qWaitForWindowExposed(form->FilterHighlight->Popup()->Surface()))
      state.SkipWithError("popup not exposed");
    state.PauseTiming();
    delete form;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(PopupFirstOpen)->Unit(benchmark::kMillisecond);

// Opening it again after it was closed: a show.
void PopupReopen(benchmark::State &state)
{
  QCursor::setPos(0, 0);
  TMainForm form;
  form.Show();
  form.Surface()->grab();
  TBoardHighlight *circle = form.FilterHighlight;
  circle->PointerEnter(0);
  if (!QTest::qWaitForWindowExposed(form.Surface()) || !QTest::qWaitForWindowExposed(circle->Popup()->Surface()))
    state.SkipWithError("windows not exposed");
  for (auto _ : state) {
    state.PauseTiming();
    circle->Popup()->Close();
    QApplication::processEvents();
    state.ResumeTiming();
    circle->PointerEnter(0);
    if (!QTest::qWaitForWindowExposed(circle->Popup()->Surface()))
      state.SkipWithError("popup not exposed");
  }
}
BENCHMARK(PopupReopen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  toolkit::TApplication app(qtArgc, argv);
  InitSettings();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
