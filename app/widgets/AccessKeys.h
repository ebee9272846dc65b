#pragma once

#include <QStringList>

class QWidget;

namespace veltaro::app {

// Gives every button, check box, radio button and field label of a window that has no access key
// (the underlined letter, pressed with Alt) the first free letter of its caption, the first
// letters of its words before the others: push buttons first, then check boxes and radio buttons,
// then labels, each in Tab order. Keys the captions set themselves with "&" are kept and never
// given twice.
void AssignAccessKeys(QWidget* window);

// The controls inside `container` repeat from row to row or from box to box (the rows of a
// placement table, the boxes of the four luminaire types); they take no keys of their own, which
// could only clash. The box's title may carry one.
void LeaveWithoutAccessKeys(QWidget* container);

// What is wrong with a window's access keys: two controls that share one, and controls that could
// have one but have none. Empty when all is well.
QStringList AccessKeyProblems(QWidget* window);

}  // namespace veltaro::app
