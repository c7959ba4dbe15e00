// The whole portable frame of a 1920 x 1080 main window with our skin: painting (the four pieces
// with the caption buttons drawn on them) and building the window region from the mask, each
// against a memcpy of the same number of pixels, in the same run. Prints the best of ROUNDS.
//
//   bench_frame [FILE [ROUNDS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"

using namespace tavlox::skin;
using Clock = std::chrono::steady_clock;

namespace {

// Each timed body stores a result here; being volatile, the store keeps the compiler from removing
// the work as unused.
volatile uint32_t g_sink;

// Runs body the given number of times and keeps the shortest wall time in microseconds, so a round
// slowed by scheduling does not count.
template <typename F>
double Best(int rounds, F&& body) {
  double fastest = 1e30;
  for (int i = 0; i < rounds; ++i) {
    const auto t0 = Clock::now();
    body();
    fastest = std::min(fastest, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return fastest;
}

// The baseline: copying the same number of 32-bit pixels, so each ratio reads as cost per pixel
// against plain copying.
double CopyTime(size_t pixels, int rounds) {
  std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
  return Best(rounds, [&] {
    std::memcpy(to.data(), from.data(), pixels * sizeof(uint32_t));
    g_sink = to[pixels / 2];
  });
}

// Sums width times height over the four pieces in size_t, so a large frame cannot overflow int.
size_t PixelsOf(const FramePieces& p) {
  size_t n = 0;
  for (const SkinPicture* s : {&p.top, &p.bottom, &p.left, &p.right})
    n += static_cast<size_t>(s->Width()) * static_cast<size_t>(s->Height());
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : TAVLOX_SKIN_COMPRESSED_FILE;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
  TskSkinData data;
  data.LoadCompressed(ReadFileBytes(file));
  const int w = 1920, h = 1080;
  SkinFrameModel model;
  model.SetConfig(FrameConfigFor(FrameForm::Main));
  model.SetSkinData(&data);
  model.SetSize(w, h);

  // An untimed run before the timing gives the pixel count and also warms caches and allocations.
  const FramePieces sample = RenderFramePieces(model);
  const size_t framePixels = PixelsOf(sample);
  const double paint = Best(rounds, [&] {
    const FramePieces p = RenderFramePieces(model);
    g_sink = p.top.Pixel(0, 0);
  });
  // The layout and the piece build are done once outside the timing; only MaskRegionRects is
  // timed, and runs counts the rectangles it returns.
  const PieceLayout maskLayout = MaskPieceLayout(data.FormInfo, data.Mask());
  const size_t runs = MaskRegionRects(data.Mask(), maskLayout, w, h).size();
  const FramePieces maskPieces = BuildFramePieces(data.Mask(), maskLayout, w, h);
  const size_t maskPixels = PixelsOf(maskPieces);
  const double region = Best(rounds, [&] {
    const std::vector<SkinRect> r = MaskRegionRects(data.Mask(), maskLayout, w, h);
    g_sink = static_cast<uint32_t>(r.size());
  });
  const double copyFrame = CopyTime(framePixels, rounds);
  const double copyMask = CopyTime(maskPixels, rounds);
  // The whole window's copy gives a third scale: how paint and region compare with moving every
  // pixel once.
  const double copyWindow = CopyTime(static_cast<size_t>(w) * h, rounds);

  std::printf("window %d x %d, best of %d rounds\n", w, h, rounds);
  // A ratio above 1 means the work costs more than copying as many pixels.
  std::printf("paint: four pieces and objects, %zu pixels: %.1f us; memcpy of %zu pixels: %.1f us; ratio %.2f\n",
              framePixels, paint, framePixels, copyFrame, paint / copyFrame);
  std::printf("region: %zu rectangles from %zu mask pixels: %.1f us; memcpy of %zu pixels: %.1f us; ratio %.2f\n",
              runs, maskPixels, region, maskPixels, copyMask, region / copyMask);
  std::printf("memcpy of the whole window (%d pixels): %.1f us; paint / that %.3f, region / that %.3f\n", w * h,
              copyWindow, paint / copyWindow, region / copyWindow);
  return 0;
}
