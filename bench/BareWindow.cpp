// The least that a Qt Quick app with a picture and a text can be: what StartBench measures the app against.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window {
            width: 1024; height: 552; visible: true
            Image { source: "../res/picture/owl.svg"; sourceSize: Qt.size(150, 150) }
            Text { y: 200; text: "Phonics"; font.family: "Andika"; font.pixelSize: 60 }
        })",
                    QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + '/'));
    return QGuiApplication::exec();
}
