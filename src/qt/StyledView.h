#pragma once
#include <memory>

#include <QWidget>

#include "forms/Classes.h"
#include "qt/StylePainter.h"
#include "style/Instance.h"

// What every view needs to draw its control from the window's style set.

// The window a control belongs to (the control itself for a form), or nullptr.
const class TForm* FormOf(const TControl& control);

// A look of its own for a part of the control's window: the object its kind
// asks for, from the window's set before the platform's default look, on the
// program's style clock. nullptr when neither holds one: the part then draws
// nothing of its own.
std::unique_ptr<TStyleInstance> StyleLook(const TControl& control, StringView kind, const TStyleStates& states = {});

// Repaints the widget about sixty times a second for as long as the look it
// draws has an animation running; one timer serves every widget, and it runs
// only while some look moves. The look must live as long as the widget.
void PaintWhileAnimating(QWidget& widget, const TStyleInstance& look);

// Sets a state of a look the widget draws, repaints it and keeps it painting
// while the animations that the change started run. Does nothing without a look.
void SetLookState(QWidget& widget, TStyleInstance* look, TStyleState state, bool value);
