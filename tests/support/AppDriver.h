#pragma once

#include "core/data/RootState.h"
#include "tests/support/StageDriver.h"

/// An account as the user service knows it.
struct Account {
    QString email;
    QString name;
    QString type;
    QString teacherId;
    QList<std::pair<int, QString>> classes;

    /// The service's answer to this account's sign-in.
    QJsonObject signInAnswer() const;
};

inline const Account teacher{
    "ann@school.example", "Ann Lee", "teacher", "annlee", {{5, "Sunflower"}, {7, "Bluebell"}, {9, "Poppy"}}};
inline const Account student{"tom@home.example", "Tom Tan", "student", "annlee"};

/// The whole app on a new device. Prepare the device, then start it.
class AppDriver : public StageDriver {
public:
    /// The shipped course is installed.
    explicit AppDriver(QSize windowSize = Stage::extent);

    /// A movie of that main.qml and the sound "zoom2.opus"; QtQuick, Phonics.Core and Phonics.Platform are
    /// imported.
    static QByteArray movie(const QByteArray& layout, QSize stageSize = {400, 300});
    /// Installs these movies, by path, in place of the course.
    void installMovies(const QList<std::pair<QString, QByteArray>>& movies);
    static QString expansionFile();

    /// Starts the app, again if it was running, and stays on the start screen.
    AppDriver& launch();
    /// Starts the app and waits for the main screen. The host then forgets the requests of the start.
    AppDriver& start();
    /// The same on a device where that account signed in before.
    AppDriver& startAs(const Account& account);

    RootState state() const { return RootState(root().currentFrame()); }
};
