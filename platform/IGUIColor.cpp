/*
 * Takes its colour from the application palette's window role at construction.
 */
#include "platform/IGUIColor.h"

#include <QApplication>
#include <QPalette>

IGUIColor::IGUIColor(SysColor) : IColor(IColor::fromQColor(QApplication::palette().color(QPalette::Window))) {}
