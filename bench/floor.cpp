/*
 * Shows a bare Qt main window with an empty text editor and runs until it is closed.
 */
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Tolvanix floor");
    window.setCentralWidget(new QPlainTextEdit);
    window.show();
    return application.exec();
}
