// The viewer's work that needs no display, on a list of 401 boards: opening
// (bitmaps, decoding, painting the board), a single step and a full redraw.
#include <benchmark/benchmark.h>

#include "tests/viewer/sample_game.h"
#include "viewer/board_painter.h"
#include "viewer/viewer_board.h"

namespace zenthor::viewer {
namespace {

const BoardList& LongList() {
  static const BoardList list = testing::LongGame();
  return list;
}

void BM_OpenOnLastBoard(benchmark::State& state) {
  for (auto _ : state) {
    const ViewerBitmaps bitmaps = LoadViewerBitmaps();
    ViewerBoard board(&LongList());
    Raster raster(kBoardPixels, kBoardPixels);
    PaintBoard(raster, bitmaps, board.squares());
    benchmark::DoNotOptimize(raster.data());
  }
}
BENCHMARK(BM_OpenOnLastBoard);

// One step: decode, list the changes, flash and repaint the changed squares.
void BM_StepAndRepaintChangedSquares(benchmark::State& state) {
  const ViewerBitmaps bitmaps = LoadViewerBitmaps();
  ViewerBoard board(&LongList());
  Raster raster(kBoardPixels, kBoardPixels);
  PaintBoard(raster, bitmaps, board.squares());
  for (auto _ : state) {
    if (board.currentIndex() == 0) board.GoLast();
    board.StepBack();
    const ChangeList& changes = board.changes();
    for (int i = 0; i < changes.count; ++i) InvertSquare(raster, changes.places[i]);
    for (int i = 0; i < changes.count; ++i) PaintSquareBackground(raster, bitmaps, changes.places[i]);
    for (int i = 0; i < changes.count; ++i) PaintPiece(raster, bitmaps, board.squares(), changes.places[i]);
    benchmark::DoNotOptimize(raster.data());
  }
}
BENCHMARK(BM_StepAndRepaintChangedSquares);

void BM_FullRedraw(benchmark::State& state) {
  const ViewerBitmaps bitmaps = LoadViewerBitmaps();
  const ViewerBoard board(&LongList());
  Raster raster(kBoardPixels, kBoardPixels);
  for (auto _ : state) {
    PaintBoard(raster, bitmaps, board.squares());
    benchmark::DoNotOptimize(raster.data());
  }
}
BENCHMARK(BM_FullRedraw);

}  // namespace
}  // namespace zenthor::viewer

BENCHMARK_MAIN();
