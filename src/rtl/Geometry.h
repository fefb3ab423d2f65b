/*
 * Plain float points, rectangles and per-side spacing for layout.
 */
#pragma once

struct TPointF {
  float X = 0;
  float Y = 0;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  // Half-open: a point exactly on Right or Bottom lies outside, so two rectangles sharing an edge
  // never both contain it.
  bool Contains(TPointF p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  bool operator==(const TRectF&) const = default;
};

// Margins, padding or inset: space on each side.
struct TBounds {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  bool operator==(const TBounds&) const = default;
};
