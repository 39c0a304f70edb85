/*
 * Wraps a QFont, converting names and sizes at the border and measuring text with the font's
 * metrics. The setters change this object's copy, so a window whose font was read keeps its own.
 */
#include "platform/IFont.h"
#include "platform/IWindow.h"
#include "platform/TextConversion.h"

#include <QApplication>
#include <QFontMetrics>

IFont::IFont() : font_(QApplication::font()) {}

IFont::IFont(const IWindow* window)
    : font_(window && window->widget() ? window->widget()->font() : QApplication::font())
{
}

IFont::IFont(const QFont& font) : font_(font) {}

int IFont::textWidth(const IString& text) const { return QFontMetrics(font_).horizontalAdvance(toQString(text)); }

int IFont::maxCharHeight() const { return QFontMetrics(font_).height(); }

IString IFont::name() const { return toIString(font_.family()); }

// QFont answers -1 for a font sized in pixels; that becomes 0 here.
unsigned long IFont::pointSize() const { return static_cast<unsigned long>(std::max(0, font_.pointSize())); }

IBase::Boolean IFont::isBold() const { return font_.bold(); }

IBase::Boolean IFont::isItalic() const { return font_.italic(); }

IFont& IFont::setName(const IString& name)
{
    font_.setFamily(toQString(name));
    return *this;
}

IFont& IFont::setPointSize(unsigned long points)
{
    // Zero leaves the size as it was, and the cap is applied before the cast to int: 5000 becomes
    // 1000.
    if (points > 0)
        font_.setPointSize(int(std::min<unsigned long>(points, 1000)));
    return *this;
}

IFont& IFont::setBold(Boolean bold)
{
    font_.setBold(bold);
    return *this;
}

IFont& IFont::setItalic(Boolean italic)
{
    font_.setItalic(italic);
    return *this;
}
