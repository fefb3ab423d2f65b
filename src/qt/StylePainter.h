#pragma once
#include <utility>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRectF>

#include "style/Instance.h"

// Texts that take the place of a look's placeholder texts, by part name (any
// case): a toolbar button passes {u"text", its action's text}. They apply to
// the part's own look, not to the looks of controls embedded in it.
using TStyleTexts = std::vector<std::pair<String, String>>;

QColor ToQColor(TAlphaColor color);
QRectF ToQRectF(const TRectF& r);
// A laid-out box on whole pixels, for placing widgets.
QRect ToQRect(const TRectF& r);
TRectF ToRectF(const QRectF& r);
// A fill as a Qt brush over `box`: gradients run from its top to its bottom.
QBrush ToQBrush(const TStyleBrush& brush, const QRectF& box);

// A fill for shapes whose boxes only the one who draws them knows (the
// selection behind each line of a text): gradients run from the top to the
// bottom of every shape filled with it.
QBrush ToQBrushPerShape(const TStyleBrush& brush);

// How far outside its element a glow or shadow of that softness reaches, in
// logical pixels.
qreal EffectReach(float softness);

// Draws the part's look as it is now, laid out in `box` (the part's box in
// the painter's coordinates), embedded controls with their own looks.
void PaintStyle(QPainter& painter, const TStyleInstance& instance, const QRectF& box, const TStyleTexts& texts = {});
// Draws a tree that TStyleInstance::Snapshot laid out.
void PaintStyleTree(QPainter& painter, const TStyleElement& laidOut, const TStyleTexts& texts = {});
// Draws one element of a look (the grid's `selection` or `focus` template) in
// the box its control chose for it, less the element's margins; drawn even
// though the look keeps it hidden.
void PaintStyleTemplate(QPainter& painter, const TStyleElement& element, const QRectF& box, qreal opacity = 1);

// Fills a box the control chose (a grid line) with a fill of its look;
// gradients run from the box's top to its bottom.
void PaintStyleFill(QPainter& painter, const TStyleBrush& brush, const QRectF& box);
// Draws one line of text with a brush of the look (a cell's text, in the
// painter's font): at the box's left, centred from top to bottom, cut off at
// the box's edges.
void PaintStyleTextLine(QPainter& painter, StringView text, const TStyleBrush& brush, const QRectF& box);

// Some glow of the look's own (on its root) is on now.
bool StyleGlowShows(const TStyleInstance& instance);
// For a part whose widget has no room outside its box (the grid and the memo
// fill the window's edges): the glows of the look's root drawn inside the
// box, with the falloff they would have outside it mirrored at the edge.
// PaintStyle still draws them outside; such a part paints a tree without them.
void PaintStyleGlowInside(QPainter& painter, const TStyleInstance& instance, const QRectF& box);
