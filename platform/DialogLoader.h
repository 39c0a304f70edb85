#pragma once
// Builds the controls of a dialog template on a client widget.

#include "resources/ResourceTypes.h"

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

// Dialog units: a quarter of the font's average character width across, an
// eighth of its height upward.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QSize size(int width, int height) const;
    // A rectangle given from the lower-left corner of a dialog this many units high.
    QRect place(int x, int y, int width, int height, int dialogHeight) const;

private:
    int across(int units) const;
    int upward(int units) const;

    int charWidth_;
    int charHeight_;
};

// The client takes the template's size; every control is placed, given its
// id, tab stop, group mark and default-button mark, and the tab stops are
// chained in template order.
void buildDialog(const DialogTemplate& dialog, QWidget& client);
