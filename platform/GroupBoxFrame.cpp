/*
 * Draws group boxes through a proxy style that takes over their geometry and painting and leaves
 * other controls to the base style. frameRect and titleRect serve the style as well as drawnFrame
 * and drawnTitle, so the reported places are the painted ones. The boxes share one style object
 * that belongs to qApp, so the application object must exist before drawTitleOnFrame is called.
 */
#include "platform/GroupBoxFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// Dark and light line of an etched frame.
constexpr int frameLineWidth = 2;

// With a font height of 16 the frame starts 8 pixels below the top of the box.
QRect frameRect(const QStyleOptionGroupBox& box) { return box.rect.adjusted(0, box.fontMetrics.height() / 2, 0, 0); }

// The title with a little room on each side where the line stops, one
// average character in from the left edge.
QRect titleRect(const QStyleOptionGroupBox& box)
{
    if (box.text.isEmpty())
        return {};
    const QFontMetrics& metrics = box.fontMetrics;
    const int indent = metrics.averageCharWidth();
    // An average character of 9 gives 3 pixels on each side, so a text 50 wide takes a title of
    // 56.
    const int room = std::max(2, metrics.averageCharWidth() / 3);
    const int width = metrics.size(Qt::TextShowMnemonic, box.text).width() + 2 * room;
    const QRect title(box.rect.left() + indent, box.rect.top(), width, metrics.height());
    // A long title is cut one indent before the right edge, which keeps the frame's corner
    // visible.
    return title.intersected(box.rect.adjusted(0, 0, -indent, 0));
}

QRect contentsRect(const QStyleOptionGroupBox& box)
{
    const QRect inside = frameRect(box).adjusted(frameLineWidth, frameLineWidth, -frameLineWidth, -frameLineWidth);
    const QRect title = titleRect(box);
    if (title.isEmpty())
        return inside;
    // With a box top of 0 and a font height of 16, the inside starts at 8 + 2 = 10 and the title
    // ends before 16, so the top moves down by 6. The 0 keeps a tiny font from moving it up.
    return inside.adjusted(0, std::max(0, title.bottom() + 1 - inside.top()), 0, 0);
}

class GroupBoxStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        switch (part) {
        case SC_GroupBoxFrame:
            return frameRect(*box);
        case SC_GroupBoxLabel:
            return titleRect(*box);
        case SC_GroupBoxContents:
            return contentsRect(*box);
        default:
            return {};
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect title = titleRect(*box);
        painter->save();
        // Leaving the title out of the clip region interrupts the line without painting over the
        // background. The restore must come before the text is drawn, or the title itself would be
        // clipped away.
        painter->setClipRegion(QRegion(option->rect).subtracted(title));
        qDrawShadeRect(painter, frameRect(*box), option->palette, true);
        painter->restore();
        if (title.isEmpty())
            return;
        const int mnemonic =
            styleHint(SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
        drawItemText(painter, title, Qt::AlignCenter | mnemonic, option->palette, (option->state & State_Enabled) != 0,
                     box->text, QPalette::WindowText);
    }
};

GroupBoxStyle& groupBoxStyle()
{
    // One for the application, gone with it.
    static QPointer<GroupBoxStyle> style;
    // The pointer turns null when the application deletes the style, so a later application gets a
    // new one.
    if (!style) {
        style = new GroupBoxStyle;
        style->setParent(qApp);
    }
    return *style;
}

QStyleOptionGroupBox optionOf(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    // This copies the box's rectangle, font metrics and palette, but it knows nothing of titles,
    // so the text is set separately.
    option.initFrom(&box);
    option.text = box.title();
    return option;
}

}  // namespace

// setStyle does not take ownership, so a box can go without taking the shared style with it.
void drawTitleOnFrame(QGroupBox& box) { box.setStyle(&groupBoxStyle()); }

QRect drawnFrame(const QGroupBox& box) { return frameRect(optionOf(box)); }

QRect drawnTitle(const QGroupBox& box) { return titleRect(optionOf(box)); }
