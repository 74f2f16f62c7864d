#include "platform/web/WebView.h"

#include "platform/net/Http.h"
#include "platform/stage/Stage.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQuickWindow>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

// Qt's own, which the browser engine reads: exported, though in no public header.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

void prepareBrowserEngine()
{
    // The browser engine needs an OpenGL context to share, even where it composes its pages in software. The
    // app makes one at start only when the stage draws with OpenGL; otherwise it is made here, once a page is
    // wanted.
    if (!QOpenGLContext::globalShareContext()) {
        auto* context = new QOpenGLContext(qApp);
        if (context->create())
            qt_gl_set_global_share_context(context);
        else
            delete context;
    }
#ifdef Q_OS_LINUX
    // The engine cannot sandbox itself as root, and would end the whole app over it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

} // namespace

WebView::WebView(Clip& owner)
{
    connect(&owner, &Clip::removed, this, &WebView::close);
}

void WebView::open(const QRectF& viewport, const QUrl& address)
{
    close();
    m_view = Stage::instance().addChild(std::make_unique<Clip>());
    m_view->setName("webView");
    m_view->setPosition(viewport.topLeft());
    m_view->setSize(viewport.size());
    m_view->setNativeInput(true);

    // Starting the browser engine holds everything up, so the screen first shows that the tap has been taken.
    connect(m_view->window(), &QQuickWindow::frameSwapped, m_view,
            whileLive(m_view, [this, address] { load(address); }),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_view->window()->update();
}

void WebView::close()
{
    if (m_view)
        m_view->remove();
    m_view.clear();
}

void WebView::load(const QUrl& address)
{
    prepareBrowserEngine();
    // Not through the library, for which a layout that cannot be built is fatal: a system may lack a web
    // view.
    QQmlComponent layout(&Stage::instance().engine(), QUrl("qrc:/Phonics/Platform/web/WebPage.qml"));
    if (!layout.isReady())
        return qWarning("There is no web view: %s", qPrintable(layout.errorString()));

    QVariantMap cookies;
    for (const QNetworkCookie& cookie : Http::cookiesFor(address))
        cookies.insert(cookie.name(), QString(cookie.value()));
    QObject* page = layout.createWithInitialProperties({{"parent", QVariant::fromValue(m_view.get())},
                                                        {"address", address},
                                                        {"host", address.host()},
                                                        {"cookies", cookies}});
    page->setParent(m_view);
    connect(page, SIGNAL(loaded()), this, SIGNAL(loaded()));
    connect(page, SIGNAL(failed()), this, SIGNAL(failed()));
    connect(m_view, &Clip::removed, page, [this, page] { page->disconnect(this); });
}
