#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class IFlyOverHelpHandler;

// Follows the mouse into and out of the controls of the watched windows. A key
// or mouse press outside them ends the help of the control the mouse is over.
class FlyOverFilter : public QObject {
public:
    explicit FlyOverFilter(IFlyOverHelpHandler& handler) : handler_(handler) {}

    void watch(QWidget* root);
    void unwatch(QWidget* root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* rootOf(const QWidget& widget) const;
    void overControlAt(const QWidget* widget, const QWidget& root);
    void gone();

    IFlyOverHelpHandler& handler_;
    std::vector<QPointer<QWidget>> roots_;
    bool overControl_ = false;
};
