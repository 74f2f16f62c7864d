#include "platform/movie/MovieLoader.h"

#include "platform/PendingWork.h"
#include "platform/movie/Envelope.h"
#include "platform/stage/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>

namespace {

/// Keeps the handlers within `object` from running again.
void silence(QObject& object)
{
    if (object.blockSignals(true))
        return;
    for (QObject* child : object.children())
        silence(*child);
    // What a repeater builds has no parent but its visual one.
    if (const auto* item = qobject_cast<QQuickItem*>(&object)) {
        for (QQuickItem* inner : item->childItems())
            silence(*inner);
    }
}

} // namespace

/// A movie's bundle while it is registered with the resource system, which reads it in place.
class MountedMovie : public QObject {
public:
    MountedMovie(Envelope envelope, MovieLoader::Completion completion)
        : QObject(&Stage::instance())
        , m_envelope(std::move(envelope))
        // The engine caches code and pictures by address, so one address must always mean one content.
        , m_root("/movie/" + m_envelope.checksum.first(16).toHex())
        , m_completion(std::move(completion))
    {
        QResource::registerResource(bundle(), m_root);
        m_component = std::make_unique<QQmlComponent>(
            &Stage::instance().engine(), QUrl("qrc:" + m_root + "/main.qml"), QQmlComponent::Asynchronous);
        connect(m_component.get(), &QQmlComponent::statusChanged, this, &MountedMovie::proceed);
        QMetaObject::invokeMethod(this, &MountedMovie::proceed, Qt::QueuedConnection);
    }

    ~MountedMovie() override
    {
        QQmlEngine& engine = Stage::instance().engine();
        // Only at shutdown: asking for the same file without waiting lets the compiler's thread finish with
        // it.
        if (m_component->isLoading())
            QQmlComponent(&engine, m_component->url());
        delete m_clip;
        m_component.reset();
        engine.collectGarbage();
        engine.trimComponentCache();
        QResource::unregisterResource(bundle(), m_root);
    }

    void unload()
    {
        m_unloaded = true;
        if (m_clip) {
            // Otherwise it could answer its own end, or that of its sound, by starting another movie.
            silence(*m_clip);
            m_clip->remove();
        }
        if (!m_loading)
            deleteLater();
    }

private:
    const uchar* bundle() const { return reinterpret_cast<const uchar*>(m_envelope.payload.constData()); }

    void proceed()
    {
        if (!m_loading || m_component->isLoading())
            return;
        m_loading.reset();
        if (m_unloaded)
            return deleteLater();

        QObject* content = m_component->isReady()
                               ? m_component->beginCreate(Stage::instance().engine().rootContext())
                               : nullptr;
        if (!content)
            return qWarning("The movie cannot be loaded: %s",
                            qPrintable(m_component->errorString().trimmed()));

        auto clip = std::make_unique<Clip>();
        m_clip = clip.get();
        clip->setSize(m_envelope.stageSize);
        clip->setNativeInput(true);
        content->setParent(clip.get());
        auto* item = qobject_cast<QQuickItem*>(content);
        if (item)
            item->setParentItem(clip.get());
        // The movie's code starts here, and may already ask for another movie.
        m_component->completeCreate();
        if (!m_unloaded)
            m_completion(item ? std::move(clip) : nullptr, m_envelope.stageSize);
    }

    Envelope m_envelope;
    QString m_root;
    MovieLoader::Completion m_completion;
    std::unique_ptr<QQmlComponent> m_component;
    QPointer<Clip> m_clip;
    std::optional<PendingWork> m_loading{std::in_place};
    bool m_unloaded = false;
};

MovieLoader::MovieLoader(const QByteArray& bytes, Completion completion)
{
    constexpr qsizetype bundleHeaderSize = 24;
    auto envelope = Envelope::open(bytes);
    if (envelope && envelope->payload.size() >= bundleHeaderSize)
        m_movie = new MountedMovie(std::move(*envelope), std::move(completion));
    else
        qWarning("The movie is refused: it is damaged, cut short or of another format");
}

MovieLoader::~MovieLoader()
{
    if (m_movie)
        m_movie->unload();
}
