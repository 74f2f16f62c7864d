#include "platform/web/WebView.h"

#include "platform/net/Http.h"
#include "platform/stage/Stage.h"

#include <QQmlComponent>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

void prepareBrowserEngine()
{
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
    prepareBrowserEngine();

    QVariantMap cookies;
    for (const QNetworkCookie& cookie : Http::cookiesFor(address))
        cookies.insert(cookie.name(), QString(cookie.value()));

    // Not through the library, for which a layout that cannot be built is fatal: a system may lack a web
    // view.
    QQmlComponent layout(&Stage::instance().engine(), QUrl("qrc:/Phonics/Platform/web/WebPage.qml"));
    if (!layout.isReady())
        return qWarning("There is no web view: %s", qPrintable(layout.errorString()));
    std::unique_ptr<Clip> view(qobject_cast<Clip*>(layout.createWithInitialProperties(
        {{"address", address}, {"host", address.host()}, {"cookies", cookies}, {"viewport", viewport}})));
    connect(view.get(), SIGNAL(loaded()), this, SIGNAL(loaded()));
    m_view = Stage::instance().addChild(std::move(view));
}

void WebView::close()
{
    if (!m_view)
        return;
    m_view->disconnect(this);
    m_view->remove();
    m_view.clear();
}
