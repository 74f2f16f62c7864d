#include "platform/stage/Stage.h"

#include "platform/PendingWork.h"
#include "platform/stage/InputRouter.h"
#include "platform/stage/Lifetime.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>

namespace {
Stage* current = nullptr;
/// In degrees: it moves no point of the stage by as much as a hundred-thousandth of a pixel.
constexpr qreal hairTurn = 1e-7;
} // namespace

Stage::Stage(QQuickWindow& window)
    : Clip(window.contentItem())
    , m_engine(std::make_unique<QQmlEngine>())
    , m_router(new InputRouter(*this))
{
    current = this;
    m_engine->addImportPath("qrc:/");
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);

    setSize(extent);
    setClip(true);
    setTransformOrigin(TopLeft);
    connect(&window, &QWindow::widthChanged, this, &Stage::fitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::fitWindow);
    connect(&window, &QWindow::screenChanged, this, &Stage::fitWindow);
    fitWindow();
    // The window may draw on a thread of its own. Either way, what waited runs once the drawing is done.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            m_pictured = true;
            emit firstPictureShown();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

Stage::~Stage()
{
    // What the engine built must go before it does.
    delete m_router;
    if (m_root)
        m_root->remove();
    while (!children().isEmpty())
        delete children().last();
    m_engine.reset();
    current = nullptr;
}

Stage& Stage::instance()
{
    return *current;
}

Stage* Stage::create(QQmlEngine*, QJSEngine*)
{
    return current;
}

void Stage::showRoot(std::unique_ptr<Clip> root)
{
    if (m_root)
        m_root->remove();
    m_root = root.get();
    emit rootChanged();
    addChild(std::move(root));
}

Clip* Stage::clipAt(QPointF point)
{
    return m_router->clipAt(point);
}

void Stage::afterFirstPicture(const QObject* owner, std::function<void()> work)
{
    if (m_pictured)
        return work();
    connect(this, &Stage::firstPictureShown, owner,
            whileLive(owner, [work = std::move(work), pending = PendingWork()] { work(); }),
            Qt::SingleShotConnection);
}

void Stage::setPerspective(qreal fieldOfView, QPointF centre)
{
    const qreal focalLength = extent.width() / 2.0 / qTan(qDegreesToRadians(fieldOfView / 2));
    QMatrix4x4 depth;
    depth(3, 2) = float(1 / focalLength);

    m_projection.setToIdentity();
    m_projection.translate(QVector3D(centre));
    m_projection *= depth;
    m_projection.translate(-QVector3D(centre));
}

void Stage::fitWindow()
{
    const QSizeF room = window()->size();
    if (room.isEmpty())
        return;
    const QSizeF fitted = QSizeF(extent).scaled(room, Qt::KeepAspectRatio);
    setScale(fitted.width() / extent.width());
    setPosition(
        QPoint(qRound((room.width() - fitted.width()) / 2), qRound((room.height() - fitted.height()) / 2)));
    m_pixelScale = scale() * window()->effectiveDevicePixelRatio();
    // Qt Quick's software renderer builds a rounded rectangle from corners and bands, each rounded to whole
    // pixels on its own, as long as the stage is upright; at a scale that is not whole they part by a pixel
    // and leave seams. Turned at all, it paints each rectangle in one piece, so the stage turns by far less
    // than moves any pixel.
    const bool whole = qFuzzyCompare(m_pixelScale, std::round(m_pixelScale));
    setRotation(QQuickWindow::sceneGraphBackend() == "software" && !whole ? hairTurn : 0);
    emit pixelScaleChanged();
}
