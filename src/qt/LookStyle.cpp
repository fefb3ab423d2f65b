/*
 * Proxy style shared by look-framed scroll areas and styled scroll bars. A framed area carries its
 * margins in a widget property, which the frame queries read back. Geometry and hit tests for a
 * StyledScrollBar are answered by the bar itself. Every other query falls through to the base
 * style.
 */
#include "qt/LookStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionSlider>

#include "qt/StyledScrollBar.h"

namespace {

// The margins around the viewport of an area framed by its look.
constexpr char kLookFrame[] = "lookFrameMargins";

}  // namespace

// The QPointer becomes null once the application deletes the style, so a later call makes a new
// instance.
LookStyle* LookStyle::Instance() {
  static QPointer<LookStyle> style;
  if (!style) {
    style = new LookStyle;
    style->setParent(qApp);  // goes with the application
  }
  return style;
}

void LookStyle::FrameArea(QWidget& area, const QMargins& frame) {
  // The margins are stored before the style is set, so queries that follow the style change
  // already find them.
  area.setProperty(kLookFrame, QVariant::fromValue(frame));
  area.setStyle(Instance());
}

QRect LookStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  if ((element == SE_ShapedFrameContents || element == SE_FrameContents) && widget && option) {
    const QVariant frame = widget->property(kLookFrame);
    // A 200 by 100 option rect with margins (3, 2, 3, 2) gives contents 194 by 96 at (3, 2).
    if (frame.isValid()) return option->rect.marginsRemoved(frame.value<QMargins>());
  }
  return QProxyStyle::subElementRect(element, option, widget);
}

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
  // The bars stand inside the look's frame, beside the viewport.
  if (hint == SH_ScrollView_FrameOnlyAroundContents && widget && widget->property(kLookFrame).isValid()) return 0;
  return QProxyStyle::styleHint(hint, option, widget, data);
}

QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
  // Only a StyledScrollBar with a slider option answers for itself; any other bar, or option type,
  // goes to the base style.
  const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control == CC_ScrollBar && bar && slider) return bar->PartRect(part, *slider);
  return QProxyStyle::subControlRect(control, option, part, widget);
}

QStyle::SubControl LookStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                    const QPoint& point, const QWidget* widget) const {
  const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control == CC_ScrollBar && bar && slider) return bar->PartAt(point, *slider);
  return QProxyStyle::hitTestComplexControl(control, option, point, widget);
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
  // The bar's own thickness: the width of a vertical bar, the height of a horizontal one.
  if (metric == PM_ScrollBarExtent && bar) return bar->Extent();
  return QProxyStyle::pixelMetric(metric, option, widget);
}
