// Points, sizes and rectangles of the drawing code, in device pixels. A rectangle holds its
// left and top edges and excludes its right and bottom ones, as the canvas fills it.
#pragma once

#include <cstdint>

namespace qv {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool EstVide() const { return Right <= Left || Bottom <= Top; }
  void Inflate(int32_t ADx, int32_t ADy) {
    Left -= ADx;
    Top -= ADy;
    Right += ADx;
    Bottom += ADy;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) { return {ALeft, ATop, ARight, ABottom}; }
inline TRect RectTaille(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  return {ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}

}  // namespace qv

namespace qv {

// The platform's alignments, by their values.
enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TVerticalAlignment : uint8_t { taAlignTop = 0, taAlignBottom = 1, taVerticalCenter = 2 };

}  // namespace qv
