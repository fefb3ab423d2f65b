/*
 * Paints a laid-out style tree with QPainter. PaintStyle takes a snapshot of a look laid out in a
 * box, and PaintNode walks it depth first: each element's own shape, then its children, with
 * opacity multiplied down the tree and named texts swapped in. An element with enabled glows,
 * shadows or inner glows among its children is first drawn into an offscreen layer. That layer's
 * alpha is blurred and tinted into effect images, kept in a small cache keyed by a hash of the
 * layer's alpha. gPartBox holds the box of the part being painted so that text can be clipped to
 * it.
 */
#include "qt/StylePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>

#include "qt/QtText.h"
#include "rtl/Names.h"
#include "rtl/Resources.h"
#include "style/ElementLayout.h"

namespace {

// Blur radius in logical pixels per unit of softness.
constexpr qreal kBlurPerSoftness = 12;

// Finds a replacement for a text element by its name, compared with SameText, and the first match
// wins. No table or an unnamed element gives nullptr, so the element keeps its own text.
const String* TextFor(const TStyleTexts* texts, const String& name) {
  if (!texts || name.empty()) return nullptr;
  for (const auto& [part, text] : *texts) {
    if (SameText(part, name)) return &text;
  }
  return nullptr;
}

// Maps the style's dash kinds to Qt pen styles; Solid and any value not listed give a solid line.
Qt::PenStyle PenStyle(TDash dash) {
  switch (dash) {
    case TDash::Dash:
      return Qt::DashLine;
    case TDash::Dot:
      return Qt::DotLine;
    case TDash::DashDot:
      return Qt::DashDotLine;
    case TDash::DashDotDot:
      return Qt::DashDotDotLine;
    case TDash::Solid:
      break;
  }
  return Qt::SolidLine;
}

QPen FramePen(const TStyleFrame& frame) {
  // Frames are always one logical pixel wide with flat caps and mitred joins; the half-pixel
  // insets in the drawing functions below assume that width.
  QPen pen(ToQColor(frame.Color), 1, PenStyle(frame.Dash), Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

// A 1-pixel line lies on the pixel row (or column) just inside the box's edge.
void DrawRectangle(QPainter& p, const TStyleElement& e, const QRectF& box) {
  // The corner radius is capped at half the shorter side: Radius 10 on a 12x30 box gives 6, a
  // fully round end.
  const qreal radius = std::min<qreal>(e.Radius, std::min(box.width(), box.height()) / 2);
  // The fill is drawn first and without a pen, so the frame drawn next lies on top of it.
  if (e.Fill.Kind != TStyleBrush::TKind::None) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQBrush(e.Fill, box));
    if (radius > 0) {
      p.drawRoundedRect(box, radius, radius);
    } else {
      p.drawRect(box);
    }
  }
  if (!e.Frame.Shown) return;
  const TSides& s = e.Frame.Sides;
  p.setBrush(Qt::NoBrush);
  // Only a frame with all four sides is rounded; with any side missing, the corners stay square
  // and the lines or strips below are used.
  if (radius > 0 && s.Left && s.Top && s.Right && s.Bottom) {
    p.setPen(FramePen(e.Frame));
    // The stroke's centre line is inset by half a pixel, so the radius shrinks by as much to keep
    // the curve concentric with the fill.
    const qreal r = std::max<qreal>(radius - 0.5, 0);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    return;
  }
  // Dashed sides are stroked along the half-pixel line across the box's full length, so the dash
  // pattern applies.
  if (e.Frame.Dash != TDash::Solid) {
    const QRectF line = box.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(FramePen(e.Frame));
    if (s.Top) p.drawLine(QLineF(box.left(), line.top(), box.right(), line.top()));
    if (s.Bottom) p.drawLine(QLineF(box.left(), line.bottom(), box.right(), line.bottom()));
    if (s.Left) p.drawLine(QLineF(line.left(), box.top(), line.left(), box.bottom()));
    if (s.Right) p.drawLine(QLineF(line.right(), box.top(), line.right(), box.bottom()));
    return;
  }
  // Solid lines as filled strips: exact pixels, corners covered once, so a
  // translucent frame is as even at its corners as along its sides.
  const QColor color = ToQColor(e.Frame.Color);
  // Side strips start below the top strip and end above the bottom one: on a 10x10 box with every
  // side, top covers y 0 to 1, bottom 9 to 10, and the sides 1 to 9.
  const qreal top = s.Top ? box.top() + 1 : box.top(), bottom = s.Bottom ? box.bottom() - 1 : box.bottom();
  // A box under one pixel tall gets a top strip only as tall as the box, and the bottom strip is
  // skipped because it would be the same row.
  if (s.Top) p.fillRect(QRectF(box.left(), box.top(), box.width(), std::min<qreal>(1, box.height())), color);
  if (s.Bottom && box.height() > 1) p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), color);
  if (bottom > top) {
    if (s.Left) p.fillRect(QRectF(box.left(), top, std::min<qreal>(1, box.width()), bottom - top), color);
    if (s.Right && box.width() > 1) p.fillRect(QRectF(box.right() - 1, top, 1, bottom - top), color);
  }
}

void DrawEllipse(QPainter& p, const TStyleElement& e, const QRectF& box) {
  if (e.Fill.Kind != TStyleBrush::TKind::None) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQBrush(e.Fill, box));
    p.drawEllipse(box);
  }
  if (e.Frame.Shown) {
    p.setBrush(Qt::NoBrush);
    p.setPen(FramePen(e.Frame));
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void DrawPath(QPainter& p, const TStyleElement& e, const QRectF& box) {
  QPolygonF polygon;
  // Points are fractions of the box: (0.5, 0) on a 40x20 box at (10, 10) lands at (30, 10).
  for (const TPointF& pt : e.Points) polygon << QPointF(box.left() + pt.X * box.width(), box.top() + pt.Y * box.height());
  if (e.Fill.Kind != TStyleBrush::TKind::None) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQBrush(e.Fill, box));
    p.drawPolygon(polygon);
  }
  if (e.Frame.Shown) {
    p.setBrush(Qt::NoBrush);
    p.setPen(FramePen(e.Frame));
    p.drawPolygon(polygon);
  }
}

// Qt's flags for a text's place in its box, across and down.
int AlignFlags(TTextAlign horizontal, TTextAlign vertical) {
  // Leading gives left or top, Trailing gives right or bottom, and any other value centres.
  const int h = horizontal == TTextAlign::Leading    ? Qt::AlignLeft
                : horizontal == TTextAlign::Trailing ? Qt::AlignRight
                                                     : Qt::AlignHCenter;
  const int v = vertical == TTextAlign::Leading    ? Qt::AlignTop
                : vertical == TTextAlign::Trailing ? Qt::AlignBottom
                                                   : Qt::AlignVCenter;
  return h | v;
}

// The box of the part being painted: a text that runs beyond its own box may
// use its margins, but it stays within its part.
const QRectF* gPartBox = nullptr;

// Runs inside DrawSelf's save and restore, so the font, pen and clip set here do not reach sibling
// elements.
void DrawText(QPainter& p, const TStyleElement& e, const QRectF& box, const TStyleTexts* texts) {
  const String* replaced = TextFor(texts, e.Name);
  const String& text = replaced ? *replaced : e.Text;
  if (text.empty()) return;
  QFont font = p.font();
  // A size of zero or less keeps the painter's font size; bold and italic can only be switched on
  // here, never off.
  if (e.Font.Size > 0) font.setPointSizeF(e.Font.Size);
  if (e.Font.Bold) font.setBold(true);
  if (e.Font.Italic) font.setItalic(true);
  p.setFont(font);
  p.setPen(ToQColor(e.Color));
  int flags = AlignFlags(e.HAlign, e.VAlign);
  const QString shown = QString::fromStdU16String(text);
  // A text may wrap where its lines then fit the box; lines that would not
  // fit anyway stay one line, whole, rather than two cut in half.
  if (e.WordWrap && p.boundingRect(box, flags | Qt::TextWordWrap, shown).height() <= box.height() + 0.5) {
    flags |= Qt::TextWordWrap;
  }
  // The clip is intersected with any clip already set by a parent element, such as a ClipChildren
  // box.
  if (gPartBox) p.setClipRect(*gPartBox, Qt::IntersectClip);
  p.drawText(box, flags, shown);
}

void DrawImage(QPainter& p, const TStyleElement& e, const QRectF& box) {
  if (e.Source.empty()) return;
  try {
    // A missing resource shows up as EResNotFound; data that QImage cannot decode is skipped the
    // same way, leaving the place empty.
    const std::string_view data = FindResource(e.Source);
    QImage picture;
    if (picture.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()))) {
      // The picture is scaled to fill the whole box, without keeping its aspect ratio.
      p.drawImage(box, picture);
    }
  } catch (const EResNotFound&) {
    // A picture that is not there leaves its place empty.
  }
}

void DrawSelf(QPainter& p, const TStyleElement& e, const TStyleTexts* texts) {
  const QRectF box = ToQRectF(e.Box);
  // An empty box skips only the element's own drawing; DrawBody still paints its children.
  if (box.width() <= 0 || box.height() <= 0) return;
  p.save();
  switch (e.Kind) {
    case TElementKind::Rectangle:
      DrawRectangle(p, e, box);
      break;
    case TElementKind::Ellipse:
      DrawEllipse(p, e, box);
      break;
    case TElementKind::Path:
      DrawPath(p, e, box);
      break;
    case TElementKind::Text:
      DrawText(p, e, box, texts);
      break;
    case TElementKind::Image:
      DrawImage(p, e, box);
      break;
    default:
      break;  // boxes and controls draw nothing of their own
  }
  p.restore();
}

void PaintNode(QPainter& p, const TStyleElement& e, const TStyleTexts* texts);

// Draws the element itself, then its children in order, so later children paint over earlier ones.
void DrawBody(QPainter& p, const TStyleElement& e, const TStyleTexts* texts) {
  DrawSelf(p, e, texts);
  if (e.Children.empty()) return;
  p.save();
  // The clip lasts until the restore below, so only this element's children are cut to its box.
  if (e.ClipChildren) p.setClipRect(ToQRectF(e.Box), Qt::IntersectClip);
  // The look of an embedded control shows its own texts, not its owner's.
  const TStyleTexts* childTexts = e.Kind == TElementKind::Control ? nullptr : texts;
  for (const TStyleElement& child : e.Children) PaintNode(p, child, childTexts);
  p.restore();
}

// Alpha of every pixel, 0 to 1.
std::vector<float> AlphaOf(const QImage& image) {
  // Reads each pixel as a 32-bit QRgb, so the image must be in a 32-bit format such as the
  // ARGB32_Premultiplied layers made here.
  const int w = image.width(), h = image.height();
  std::vector<float> a(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    float* out = &a[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) out[x] = static_cast<float>(qAlpha(line[x])) * (1.0f / 255);
  }
  return a;
}

// One box blur across each row (zero beyond the ends), then one down each
// column, both with running sums over whole rows so that memory is read in order.
void BoxBlur(std::vector<float>& v, int w, int h, int r) {
  // Each output is the mean of 2r+1 neighbours, with those beyond the edge counted as zero: with r
  // = 1, the row 0, 1, 0 becomes 1/3, 1/3, 1/3.
  const float scale = 1.0f / static_cast<float>(2 * r + 1);
  std::vector<float> out(v.size());
  for (int y = 0; y < h; ++y) {
    const float* in = &v[static_cast<size_t>(y) * w];
    float* o = &out[static_cast<size_t>(y) * w];
    float sum = 0;
    // The window for the first pixel covers indexes 0 through r, cut to the row's length.
    for (int i = 0; i <= std::min(r, w - 1); ++i) sum += in[i];
    for (int x = 0; x < w; ++x) {
      o[x] = sum * scale;
      if (x + r + 1 < w) sum += in[x + r + 1];
      if (x - r >= 0) sum -= in[x - r];
    }
  }
  // The vertical pass keeps one running sum per column and adds or removes a whole row at a time,
  // writing the result back into v.
  std::vector<float> sums(static_cast<size_t>(w), 0.0f);
  const auto row = [&](int y) { return &out[static_cast<size_t>(y) * w]; };
  for (int y = 0; y <= std::min(r, h - 1); ++y) {
    const float* in = row(y);
    for (int x = 0; x < w; ++x) sums[x] += in[x];
  }
  for (int y = 0; y < h; ++y) {
    float* o = &v[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) o[x] = sums[x] * scale;
    if (y + r + 1 < h) {
      const float* in = row(y + r + 1);
      for (int x = 0; x < w; ++x) sums[x] += in[x];
    }
    if (y - r >= 0) {
      const float* in = row(y - r);
      for (int x = 0; x < w; ++x) sums[x] -= in[x];
    }
  }
}

// Three box blurs come close to a Gaussian whose reach is `radius` pixels.
void Blur(std::vector<float>& a, int w, int h, qreal radius) {
  // A third of the radius per pass, at least 1: a radius of 24 device pixels gives r = 8.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 3)));
  for (int pass = 0; pass < 3; ++pass) BoxBlur(a, w, h, r);
}

QImage Tinted(const std::vector<float>& mask, int w, int h, qreal dpr, TAlphaColor color, float opacity) {
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(dpr);
  const float red = static_cast<float>((color >> 16) & 0xFF), green = static_cast<float>((color >> 8) & 0xFF),
              blue = static_cast<float>(color & 0xFF);
  const float base = static_cast<float>(color >> 24) / 255 * opacity;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const float* in = &mask[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      const float a = std::clamp(in[x] * base, 0.0f, 1.0f);
      line[x] = qRgba(static_cast<int>(red * a + 0.5f), static_cast<int>(green * a + 0.5f),
                      static_cast<int>(blue * a + 0.5f), static_cast<int>(a * 255 + 0.5f));
    }
  }
  return out;
}

// A running hash over the alpha of every pixel, row by row; layers with identical alpha always
// give identical values.
uint64_t AlphaHash(const QImage& image) {
  uint64_t hash = 14695981039346656037ull;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) hash = (hash ^ qAlpha(line[x])) * 1099511628211ull;
  }
  return hash;
}

// A glow depends only on the outline it is made from and its own values; a
// part repainted with the same outline (a grid scrolled, a memo typed in)
// takes it from here instead of blurring again.
struct EffectKey {
  TElementKind kind;
  // Width and height are in device pixels, the size of the image the glow is painted into.
  int width, height;
  qreal dpr;
  TAlphaColor color;
  float softness, opacity;
  uint64_t outline;
  bool mirrored = false;  // a glow turned inwards: `outline` describes a plain box
  bool operator==(const EffectKey&) const = default;
};

// `layer` makes the outline's image; it runs only when the glow is not kept.
template <class MakeLayer>
QImage EffectImage(const EffectKey& key, MakeLayer&& layer) {
  // A hit is rotated to the back, so the front entry is always the one used least recently.
  static std::vector<std::pair<EffectKey, QImage>> cache;  // most recent last; painting is on one thread
  constexpr size_t kKept = 8;
  for (size_t i = 0; i < cache.size(); ++i) {
    if (cache[i].first == key) {
      std::rotate(cache.begin() + static_cast<std::ptrdiff_t>(i), cache.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  cache.end());
      return cache.back().second;
    }
  }
  const int w = key.width, h = key.height;
  const std::vector<float> alpha = AlphaOf(layer());
  std::vector<float> mask(alpha.size());
  // The inverted alpha is blurred and then multiplied by the alpha, so the glow is strongest just
  // inside the edge and zero outside the shape.
  if (key.kind == TElementKind::InnerGlow || key.mirrored) {
    // The outside blurred inwards, kept within the outline.
    for (size_t i = 0; i < alpha.size(); ++i) mask[i] = 1 - alpha[i];
    // The blur radius is in device pixels, so a screen with twice the pixel density blurs twice as
    // far in image pixels.
    Blur(mask, w, h, kBlurPerSoftness * key.softness * key.dpr);
    for (size_t i = 0; i < alpha.size(); ++i) mask[i] *= alpha[i];
  } else {
    mask = alpha;
    Blur(mask, w, h, kBlurPerSoftness * key.softness * key.dpr);
  }
  QImage image = Tinted(mask, w, h, key.dpr, key.color, key.opacity);
  // When eight entries are kept, the least recently used one at the front is dropped before the
  // new one is added.
  if (cache.size() == kKept) cache.erase(cache.begin());
  cache.emplace_back(key, image);
  return image;
}

// The element drawn into a layer of its own, its glows and shadows under it
// (from the layer's blurred outline), its inner glows over it.
void DrawWithEffects(QPainter& p, const TStyleElement& e, const TStyleTexts* texts,
                     const std::vector<const TStyleElement*>& effects) {
  // The layer must hold the widest effect: softness 1 reaches ceil(12) + 1 = 13, and a shadow at
  // distance 5 adds 5, for 18 on every side.
  qreal reach = 0;
  for (const TStyleElement* fx : effects) {
    reach = std::max(reach, EffectReach(fx->Softness) + (fx->Kind == TElementKind::Shadow ? std::abs(fx->Distance) : 0));
  }
  const QRectF area = ToQRectF(e.Box).adjusted(-reach, -reach, reach, reach);
  // A painter without a device counts as one device pixel per logical pixel.
  const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const int w = static_cast<int>(std::ceil(area.width() * dpr)), h = static_cast<int>(std::ceil(area.height() * dpr));
  if (w <= 0 || h <= 0) return;
  QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(dpr);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHints(p.renderHints());
    lp.setFont(p.font());
    // Shifts the drawing so the element's box lands at the reach offset inside the layer.
    lp.translate(-area.topLeft());
    DrawBody(lp, e, texts);
  }
  // The hash is taken once here and shared by every effect of this element.
  const uint64_t outline = AlphaHash(layer);
  const auto image = [&](const TStyleElement* fx) {
    return EffectImage({fx->Kind, w, h, dpr, fx->Color, fx->Softness, fx->Opacity, outline},
                       [&]() -> const QImage& { return layer; });
  };
  for (const TStyleElement* fx : effects) {
    if (fx->Kind == TElementKind::InnerGlow) continue;
    QPointF at = area.topLeft();
    if (fx->Kind == TElementKind::Shadow) {
      // Direction is in degrees with y pointing down: 0 moves the shadow right, 90 moves it down
      // by Distance.
      const qreal rad = fx->Direction * M_PI / 180;
      at += QPointF(fx->Distance * std::cos(rad), fx->Distance * std::sin(rad));
    }
    p.drawImage(at, image(fx));
  }
  // The element's own layer goes over its glows and shadows; inner glows are then drawn over it.
  p.drawImage(area.topLeft(), layer);
  for (const TStyleElement* fx : effects) {
    if (fx->Kind == TElementKind::InnerGlow) p.drawImage(area.topLeft(), image(fx));
  }
}

void PaintNode(QPainter& p, const TStyleElement& e, const TStyleTexts* texts) {
  // An element that is hidden, not placed, or fully transparent is skipped together with its whole
  // subtree.
  if (!e.Visible || !IsPlaced(e.Kind) || e.Opacity <= 0) return;
  std::vector<const TStyleElement*> effects;
  for (const TStyleElement& child : e.Children) {
    // Effects are children of the element they decorate; disabled or fully transparent ones are
    // ignored.
    if (IsEffect(child.Kind) && child.Enabled && child.Opacity > 0) effects.push_back(&child);
  }
  p.save();
  // Opacity multiplies down the tree: 0.5 inside 0.5 paints at 0.25.
  p.setOpacity(p.opacity() * e.Opacity);
  if (effects.empty()) {
    DrawBody(p, e, texts);
  } else {
    DrawWithEffects(p, e, texts, effects);
  }
  p.restore();
}

}  // namespace

QColor ToQColor(TAlphaColor color) {
  // The colour's 32 bits are taken unchanged as a QRgb, so both use the 0xAARRGGBB layout.
  return QColor::fromRgba(static_cast<QRgb>(color));
}

// Built from two corners, so the width is Right minus Left.
QRectF ToQRectF(const TRectF& r) { return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)); }

QRect ToQRect(const TRectF& r) { return ToQRectF(r).toRect(); }

TRectF ToRectF(const QRectF& r) {
  return {static_cast<float>(r.left()), static_cast<float>(r.top()), static_cast<float>(r.right()),
          static_cast<float>(r.bottom())};
}

QBrush ToQBrush(const TStyleBrush& brush, const QRectF& box) {
  switch (brush.Kind) {
    case TStyleBrush::TKind::None:
      return Qt::NoBrush;
    case TStyleBrush::TKind::Solid:
      return QBrush(ToQColor(brush.Color));
    case TStyleBrush::TKind::Gradient:
      break;
  }
  // A vertical gradient from the box's top to its bottom; stop offsets run from 0 at the top to 1
  // at the bottom.
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  for (const TGradientStop& stop : brush.Stops) gradient.setColorAt(stop.Offset, ToQColor(stop.Color));
  return QBrush(gradient);
}

// Softness 0.5 reaches ceil(6) + 1 = 7 logical pixels outside the element.
qreal EffectReach(float softness) { return std::ceil(kBlurPerSoftness * softness) + 1; }

void PaintStyle(QPainter& painter, const TStyleInstance& instance, const QRectF& box, const TStyleTexts& texts) {
  // Snapshot lays the look out in the given box before the tree is painted.
  PaintStyleTree(painter, instance.Snapshot(ToRectF(box)), texts);
}

void PaintStyleTree(QPainter& painter, const TStyleElement& laidOut, const TStyleTexts& texts) {
  const QRectF part = ToQRectF(laidOut.Box);
  // The outer part's box is saved and put back after painting, so a nested PaintStyleTree leaves
  // it in place.
  const QRectF* outer = std::exchange(gPartBox, &part);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintNode(painter, laidOut, &texts);
  painter.restore();
  gPartBox = outer;
}

void PaintStyleTemplate(QPainter& painter, const TStyleElement& element, const QRectF& box, qreal opacity) {
  // Works on a copy, so the look's own element keeps its hidden state.
  TStyleElement placed = element;
  placed.Visible = true;
  LayoutElement(placed, ToRectF(box));
  painter.save();
  painter.setOpacity(painter.opacity() * opacity);
  PaintStyleTree(painter, placed);
  painter.restore();
}

QBrush ToQBrushPerShape(const TStyleBrush& brush) {
  // Solid and empty brushes do not depend on a box, so an empty box serves.
  if (brush.Kind != TStyleBrush::TKind::Gradient) return ToQBrush(brush, {});
  QLinearGradient gradient(0, 0, 0, 1);
  // In ObjectBoundingMode, 0 to 1 spans each filled shape's own bounding box.
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  for (const TGradientStop& stop : brush.Stops) gradient.setColorAt(stop.Offset, ToQColor(stop.Color));
  return QBrush(gradient);
}

void PaintStyleFill(QPainter& painter, const TStyleBrush& brush, const QRectF& box) {
  painter.fillRect(box, ToQBrush(brush, box));
}

void PaintStyleTextLine(QPainter& painter, StringView text, const TStyleBrush& brush, const QRectF& box) {
  painter.save();
  painter.setClipRect(box);
  // The pen takes a brush rather than a colour, so a gradient fill also applies to the text.
  painter.setPen(QPen(ToQBrush(brush, box), 1));
  painter.drawText(box, AlignFlags(TTextAlign::Leading, TTextAlign::Center) | Qt::TextSingleLine, ToQString(text));
  painter.restore();
}

bool StyleGlowShows(const TStyleInstance& instance) {
  // Reads the look's current values, not a laid-out snapshot.
  const TStyleElement now = instance.Current();
  if (!now.Visible || now.Opacity <= 0) return false;
  return std::any_of(now.Children.begin(), now.Children.end(), [](const TStyleElement& fx) {
    return fx.Kind == TElementKind::Glow && fx.Enabled && fx.Opacity > 0;
  });
}

void PaintStyleGlowInside(QPainter& painter, const TStyleInstance& instance, const QRectF& box) {
  const TStyleElement now = instance.Current();
  if (!now.Visible || now.Opacity <= 0) return;
  const TBounds& m = now.Margins;
  // The outline is the box less the root's margins; if nothing is left, no glow is drawn.
  const QRectF outline = box.adjusted(m.Left, m.Top, -m.Right, -m.Bottom);
  if (outline.width() <= 0 || outline.height() <= 0) return;
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  for (const TStyleElement& fx : now.Children) {
    if (fx.Kind != TElementKind::Glow || !fx.Enabled || fx.Opacity <= 0) continue;
    // The same falloff as outside, mirrored at the edge: the look is taken to
    // fill its box, so the outline is that box.
    const qreal reach = EffectReach(fx.Softness);
    const QRectF area = outline.adjusted(-reach, -reach, reach, reach);
    const int w = static_cast<int>(std::ceil(area.width() * dpr)), h = static_cast<int>(std::ceil(area.height() * dpr));
    // Reach, width and height in device pixels, packed into one value at bit offsets 48, 24 and 0;
    // the mirrored flag keeps such keys apart from outline hashes.
    const uint64_t shape = (static_cast<uint64_t>(std::lround(reach * dpr)) << 48) ^
                           (static_cast<uint64_t>(std::lround(outline.width() * dpr)) << 24) ^
                           static_cast<uint64_t>(std::lround(outline.height() * dpr));
    // The layer is built only when the cache has no glow for this key: an opaque box the size of
    // the outline, set in by the reach.
    const QImage image = EffectImage({TElementKind::Glow, w, h, dpr, fx.Color, fx.Softness, fx.Opacity, shape, true}, [&] {
      QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
      layer.setDevicePixelRatio(dpr);
      layer.fill(Qt::transparent);
      QPainter lp(&layer);
      lp.fillRect(QRectF(outline.topLeft() - area.topLeft(), outline.size()), Qt::black);
      lp.end();
      return layer;
    });
    painter.save();
    // The root's opacity applies to each glow; the glow's own opacity is already in the cached
    // image.
    painter.setOpacity(painter.opacity() * now.Opacity);
    painter.drawImage(area.topLeft(), image);
    painter.restore();
  }
}
