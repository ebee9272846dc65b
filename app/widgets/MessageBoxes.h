#pragma once

#include <QString>

#include "engine/core/Message.h"

class QWidget;

namespace veltaro::app {

// Every refusal and failure appears as a modal box with one OK button, of the kind the message
// names, after the warning beep when it asks for one; the message's detail stands under its text.
void ShowMessage(QWidget* parent, const Message& message);
void ShowError(QWidget* parent, const QString& text);
void ShowInformation(QWidget* parent, const QString& text);

}  // namespace veltaro::app
