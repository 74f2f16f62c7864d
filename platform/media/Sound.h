#pragma once

#include "platform/stage/Clock.h"

#include <QQmlEngine>
#include <QUrl>

/// An Ogg Opus sound. It runs its length on the clock, so whatever waits for it also works on a device that
/// cannot sound it.
class Sound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    /// Both in milliseconds.
    Q_PROPERTY(int duration READ duration NOTIFY sourceChanged)
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    /// Whether the last sound that it played reached a sound output; true until it has played one.
    Q_PROPERTY(bool audible READ isAudible NOTIFY audibleChanged)

public:
    explicit Sound(QObject* parent = nullptr);
    /// One of the sounds that ship in res/sound/.
    explicit Sound(const QString& libraryName, QObject* parent = nullptr);
    ~Sound() override;

    /// Stops every sound of the app. None of them reports `finished`.
    static void stopAll();
    static bool anyPlaying();

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    int duration() const;
    int position() const;
    bool isPlaying() const { return m_end.isRunning(); }
    bool isAudible() const { return m_audible; }

    /// Plays from the start. A sound that cannot be read is logged and finishes at once.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

signals:
    void sourceChanged();
    void playingChanged();
    void positionChanged();
    void audibleChanged();
    /// It has played to its end.
    void finished();

private:
    QByteArray read() const;
    void finish();

    QUrl m_source;
    Clock::Duration m_start{};
    std::unique_ptr<QObject> m_playback;
    bool m_audible = true;
    Timer m_end;
    Timer m_progress;
    Timer m_drain;
};
