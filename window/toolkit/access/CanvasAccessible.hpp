// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the accessibility bridge's way in. Installed
// before the canvas's view is made, it gives the view, the widgets placed on
// it and the application the interfaces that read the canvas in reading order.

#include <QAccessible>
#include <QObject>
#include <QString>

namespace tollmark::toolkit {

QAccessibleInterface* canvas_accessible_factory(const QString& class_name, QObject* object);

}  // namespace tollmark::toolkit
