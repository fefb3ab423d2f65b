#pragma once
#include <QMargins>
#include <QProxyStyle>

// Qt's scroll bar asks its style where the arrows, the track and the thumb
// are; a styled bar answers from its look. A scroll area asks it how wide its
// frame is on each side; one framed by its look answers with the margins that
// put the viewport at the look's `content`. Everything else is the
// application style's.
class LookStyle : public QProxyStyle {
 public:
  // The one instance; it goes with the application.
  static LookStyle* Instance();
  // Gives the area this style and a frame of these widths around its viewport.
  static void FrameArea(QWidget& area, const QMargins& frame);

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};
