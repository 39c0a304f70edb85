#include "platform/DialogLoader.h"
#include "platform/PixmapLoader.h"
#include "platform/TextConversion.h"
#include "platform/WindowId.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <cmath>

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    charWidth_ = metrics.averageCharWidth();
    charHeight_ = metrics.height();
}

int DialogUnits::across(int units) const { return int(std::lround(units * charWidth_ / 4.0)); }

int DialogUnits::upward(int units) const { return int(std::lround(units * charHeight_ / 8.0)); }

QSize DialogUnits::size(int width, int height) const { return {across(width), upward(height)}; }

QRect DialogUnits::place(int x, int y, int width, int height, int dialogHeight) const
{
    // Edges are converted one by one so that controls that touch in units touch in pixels.
    const int left = across(x);
    const int right = across(x + width);
    const int top = upward(dialogHeight) - upward(y + height);
    const int bottom = upward(dialogHeight) - upward(y);
    return QRect(left, top, right - left, bottom - top);
}

namespace {

Qt::Alignment alignmentOf(const ControlTemplate& control)
{
    const Qt::Alignment vertical =
        (control.style & styleVerticalCentre) ? Qt::AlignVCenter : Qt::AlignTop;
    switch (control.alignment) {
    case TextAlignment::centre:
        return Qt::AlignHCenter | vertical;
    case TextAlignment::right:
        return Qt::AlignRight | vertical;
    case TextAlignment::left:
        break;
    }
    return Qt::AlignLeft | vertical;
}

QWidget* createControl(const ControlTemplate& control, QWidget& client)
{
    switch (control.kind) {
    case ControlKind::groupBox:
        return new QGroupBox(mnemonicText(control.text), &client);
    case ControlKind::entryField:
        return new QLineEdit(&client);
    case ControlKind::staticText: {
        auto* label = new QLabel(QString::fromLatin1(control.text ? control.text : ""), &client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(control));
        return label;
    }
    case ControlKind::pushButton: {
        auto* button = new QPushButton(mnemonicText(control.text), &client);
        // Enter presses the focused button; elsewhere the frame presses the default one.
        button->setAutoDefault(true);
        button->setDefault((control.style & styleDefaultButton) != 0);
        return button;
    }
    case ControlKind::checkBox:
        return new QCheckBox(mnemonicText(control.text), &client);
    case ControlKind::icon: {
        auto* icon = new QLabel(&client);
        icon->setPixmap(pixmapResource(control.iconId));
        icon->setAlignment(Qt::AlignCenter);
        return icon;
    }
    }
    return new QWidget(&client);
}

// An entry field draws its border around the given rectangle.
QRect withEntryMargin(const QRect& rect, const QWidget& field)
{
    const int margin = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void setFocusPolicyOf(QWidget& widget, bool tabStop)
{
    if (tabStop)
        widget.setFocusPolicy(Qt::StrongFocus);
    else if (widget.focusPolicy() != Qt::NoFocus)
        widget.setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

void buildDialog(const DialogTemplate& dialog, QWidget& client)
{
    const DialogUnits units(client.font());
    client.setFixedSize(units.size(dialog.width, dialog.height));
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = createControl(control, client);
        setWindowId(*widget, control.id);
        // Qt has no group marks; they stay on the widget as the template gave them.
        widget->setProperty("tolvanixGroup", (control.style & styleGroup) != 0);
        const QRect rect = units.place(control.x, control.y, control.width, control.height, dialog.height);
        widget->setGeometry(control.kind == ControlKind::entryField ? withEntryMargin(rect, *widget) : rect);
        const bool tabStop = (control.style & styleTabStop) != 0;
        setFocusPolicyOf(*widget, tabStop);
        if (tabStop) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
    }
}
