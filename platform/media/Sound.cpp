#include "platform/media/Sound.h"

#include "platform/device/Directories.h"
#include "platform/media/OpusStream.h"
#include "platform/media/Speaker.h"
#include "platform/stage/Lifetime.h"

#include <QQmlContext>
#include <QQmlFile>

#include <algorithm>

using namespace std::chrono;

namespace {

/// The device lags behind the clock, so it keeps the samples a little longer.
constexpr auto drainTime = 500ms;

QList<Sound*> sounds;

} // namespace

Sound::Sound(QObject* parent)
    : QObject(parent)
    , m_end(this, [this] { finish(); })
    , m_progress(this, [this] { emit positionChanged(); })
    , m_drain(this, [this] { m_playback.reset(); })
{
    sounds.append(this);
}

Sound::Sound(const QString& libraryName, QObject* parent)
    : Sound(parent)
{
    m_source = QUrl::fromLocalFile(Directories::install().filePath("res/sound/" + libraryName + ".opus"));
}

Sound::~Sound()
{
    sounds.removeOne(this);
}

void Sound::stopAll()
{
    for (const QPointer<Sound>& sound : QList<QPointer<Sound>>(sounds.begin(), sounds.end())) {
        if (sound)
            sound->stop();
    }
}

bool Sound::anyPlaying()
{
    return std::ranges::any_of(sounds, &Sound::isPlaying);
}

void Sound::setSource(const QUrl& source)
{
    if (std::exchange(m_source, source) == source)
        return;
    if (isPlaying())
        stop();
    emit sourceChanged();
}

int Sound::duration() const
{
    return int(OpusStream(read()).duration().count());
}

int Sound::position() const
{
    return isPlaying() ? int(floor<milliseconds>(Clock::elapsed() - m_start).count()) : 0;
}

void Sound::play()
{
    if (!isLive(this))
        return;
    auto samples = std::make_unique<OpusStream>(read());
    const milliseconds length = samples->duration();
    m_drain.stop();
    m_playback.reset();
    if (samples->isOpen()) {
        m_playback = Speaker::play(std::move(samples), m_source);
        if (const bool audible = m_playback != nullptr; audible != m_audible) {
            m_audible = audible;
            emit audibleChanged();
        }
    } else {
        qWarning("The sound %s cannot be read", qPrintable(m_source.toString()));
    }

    m_start = Clock::elapsed();
    m_end.startOnce(length);
    m_progress.startEveryFrame();
    emit playingChanged();
    emit positionChanged();
}

void Sound::stop()
{
    m_playback.reset();
    m_drain.stop();
    if (!isPlaying())
        return;
    m_end.stop();
    m_progress.stop();
    emit playingChanged();
    emit positionChanged();
}

QByteArray Sound::read() const
{
    if (m_source.isEmpty())
        return {};
    const QQmlContext* context = qmlContext(this);
    QFile file(QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(m_source) : m_source));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void Sound::finish()
{
    m_progress.stop();
    if (m_playback)
        m_drain.startOnce(drainTime);
    emit playingChanged();
    emit positionChanged();
    emit finished();
}
