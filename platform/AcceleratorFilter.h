#pragma once

#include "resources/ResourceTypes.h"

#include <QObject>

class IWindow;

// Watches the application's key presses for the keys of one window's table.
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(const AcceleratorTable& table, IWindow& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AcceleratorTable table_;
    IWindow& window_;
};
