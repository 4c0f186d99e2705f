// Resizing a 4000 × 3000 photograph to its print size (1181 × 886): our cubic resampler against
// Cairo's best filter on the same picture, in the same run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "app/system/Image.h"

namespace {

const qv::TImage& Photo() {
  static const qv::TImage LPhoto = [] {
    qv::TImage L(4000, 3000);
    for (int32_t Y = 0; Y < L.Hauteur(); ++Y)
      for (int32_t X = 0; X < L.Largeur(); ++X)
        L.SetPixel(X, Y, qv::PixelDeCouleur(qv::RGBCouleur(uint8_t(X * 7 + Y), uint8_t(X ^ Y), uint8_t(Y * 3))));
    return L;
  }();
  return LPhoto;
}

void BM_RedimensionnementCubique(benchmark::State& AEtat) {
  const qv::TImage& LPhoto = Photo();
  for (auto _ : AEtat) benchmark::DoNotOptimize(qv::Reechantillonner(LPhoto, 1181, 886, qv::iiCubique));
}
BENCHMARK(BM_RedimensionnementCubique)->Unit(benchmark::kMillisecond);

void BM_RedimensionnementFant(benchmark::State& AEtat) {
  const qv::TImage& LPhoto = Photo();
  for (auto _ : AEtat) benchmark::DoNotOptimize(qv::Reechantillonner(LPhoto, 1181, 886, qv::iiFant));
}
BENCHMARK(BM_RedimensionnementFant)->Unit(benchmark::kMillisecond);

void BM_RedimensionnementCairoBest(benchmark::State& AEtat) {
  const qv::TImage& LPhoto = Photo();
  cairo_surface_t* LSource = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(LPhoto.Pixels())), CAIRO_FORMAT_ARGB32, LPhoto.Largeur(),
      LPhoto.Hauteur(), LPhoto.Largeur() * 4);
  for (auto _ : AEtat) {
    qv::TImage LCible(1181, 886);
    cairo_surface_t* LSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(LCible.Pixels()),
                                                                    CAIRO_FORMAT_ARGB32, 1181, 886, 1181 * 4);
    cairo_t* C = cairo_create(LSurface);
    cairo_scale(C, 1181.0 / 4000, 886.0 / 3000);
    cairo_set_source_surface(C, LSource, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(C), CAIRO_FILTER_BEST);
    cairo_paint(C);
    cairo_destroy(C);
    cairo_surface_destroy(LSurface);
    benchmark::DoNotOptimize(LCible);
  }
  cairo_surface_destroy(LSource);
}
BENCHMARK(BM_RedimensionnementCairoBest)->Unit(benchmark::kMillisecond);

}  // namespace
