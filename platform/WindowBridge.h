#pragma once

#include <QObject>

class IWindow;

// Hands the Qt events of a window's widget to the window first.
class WindowBridge : public QObject {
public:
    explicit WindowBridge(IWindow& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IWindow& window_;
};
