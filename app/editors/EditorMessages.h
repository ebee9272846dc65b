#pragma once

#include <QString>

#include "core/Message.h"

class QWidget;

namespace veltaro::app {

// A refusal or failure as a modal box with one OK button, with the warning beep first when the
// message asks for it.
void ShowEditorMessage(QWidget* parent, const Message& message);
void ShowEditorError(QWidget* parent, const QString& text);
void ShowEditorInformation(QWidget* parent, const QString& text);

// The short help of the dialog with the given help context.
void ShowEditorHelp(QWidget* parent, int context);

}  // namespace veltaro::app
