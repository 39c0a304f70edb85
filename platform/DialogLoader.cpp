/*
 * Creates Qt widgets from a dialog template and places them on a client widget. buildDialog
 * measures the client's font once, fixes the client's size, and then takes each control through
 * creation, marking, placing and tab order. The client must therefore have its final font before
 * the call. Template positions count upward from the bottom edge and Qt's count downward from the
 * top, so each conversion needs the dialog's height.
 */
#include "platform/DialogLoader.h"
#include "platform/GroupBoxFrame.h"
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
    // With an average width of 7, a control at 2 units and 2 wide runs from 4 to 7, which is 3
    // pixels. Converting its width alone would give 4 and overlap a neighbour at 4 units.
    const int right = across(x + width);
    // With a font height of 16, a dialog 100 units high is 200 pixels. A control at y 10 and 20
    // high gets its top at 200 - 60 = 140 and its bottom at 200 - 20 = 180.
    const int top = upward(dialogHeight) - upward(y + height);
    const int bottom = upward(dialogHeight) - upward(y);
    return QRect(left, top, right - left, bottom - top);
}

namespace {

Qt::Alignment alignmentOf(const ControlTemplate& control)
{
    const Qt::Alignment vertical = (control.style & styleVerticalCentre) ? Qt::AlignVCenter : Qt::AlignTop;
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

// The new widget is a child of the client, which deletes it.
QWidget* createControl(const ControlTemplate& control, QWidget& client)
{
    switch (control.kind) {
    case ControlKind::groupBox: {
        auto* box = new QGroupBox(mnemonicText(control.text), &client);
        drawTitleOnFrame(*box);
        return box;
    }
    case ControlKind::entryField:
        return new QLineEdit(&client);
    case ControlKind::staticText: {
        auto* label = new QLabel(storedText(control.text), &client);
        // Shows the text as it stands; by default a label would take text that looks like markup
        // for rich text.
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
    // A kind without a case still gets a plain widget, so that buildDialog can give it an id and a
    // place.
    return new QWidget(&client);
}

// An entry field draws its border around the given rectangle. Above and
// below, the border alone: a field placed just under a group's title must
// not reach into it, and the text still has its full height.
QRect withEntryMargin(const QRect& rect, const QWidget& field)
{
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // A frame of 2 pixels widens the field by 3 on the left and right and by 2 above and below.
    return rect.adjusted(-(frame + 1), -frame, frame + 1, frame);
}

// In a font other than the one the template was laid out for, a text can be
// wider than its place; it grows around its alignment as far as the dialog allows.
QRect withRoomForText(const QRect& rect, const QWidget& text, const ControlTemplate& control, int clientWidth)
{
    const int extra = text.sizeHint().width() - rect.width();
    if (extra <= 0)
        return rect;
    QRect grown = rect;
    switch (control.alignment) {
    case TextAlignment::left:
        grown.setRight(rect.right() + extra);
        break;
    case TextAlignment::right:
        grown.setLeft(rect.left() - extra);
        break;
    case TextAlignment::centre:
        // An odd extra puts the odd pixel on the left: 5 moves the left edge by 3 and the right
        // edge by 2.
        grown.adjust(-(extra + 1) / 2, 0, extra / 2, 0);
        break;
    }
    // The client rectangle borrows the text's own top and height, so the cut works only sideways.
    const QRect client(0, grown.top(), clientWidth, grown.height());
    return grown.intersected(client);
}

// A control that is no tab stop can still take the focus by a click, unless its class refuses
// focus altogether, as a plain label does.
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
    // This must come before the loop, where withRoomForText is given the client's width as its
    // limit.
    client.setFixedSize(units.size(dialog.width, dialog.height));
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = createControl(control, client);
        setWindowId(*widget, control.id);
        setGroupMark(*widget, (control.style & styleGroup) != 0);
        const QRect rect = units.place(control.x, control.y, control.width, control.height, dialog.height);
        switch (control.kind) {
        case ControlKind::entryField:
            widget->setGeometry(withEntryMargin(rect, *widget));
            break;
        case ControlKind::staticText:
            widget->setGeometry(withRoomForText(rect, *widget, control, client.width()));
            break;
        default:
            widget->setGeometry(rect);
            break;
        }
        const bool tabStop = (control.style & styleTabStop) != 0;
        setFocusPolicyOf(*widget, tabStop);
        if (tabStop) {
            // The first tab stop has nothing to follow. Controls without the tab-stop style are
            // passed over, so the chain links each stop to the one before it.
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
    }
}
