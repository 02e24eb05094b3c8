// The floor under the window's start-up: the empty yardstick window plus the
// least text the main window shows, one caption and one field in the design
// font. An empty window never starts Qt's text stack (fontconfig, FreeType,
// HarfBuzz); this one does, so the two together show what text alone costs.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("text window"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    QLabel caption(QStringLiteral("Начальная дата"), &window);
    caption.move(48, 72);
    QLineEdit field(QStringLiteral("12.12.2026"), &window);
    field.setGeometry(48, 90, 120, 21);
    window.resize(388, 302);
    window.move(192, 107);
    window.show();
    return application.exec();
}
