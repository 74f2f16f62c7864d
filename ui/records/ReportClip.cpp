/*
 * Shows a web page of the user's report over the stage, with a loading clip on the root until the
 * page arrives. A failure turns that clip into a retry button, which starts again with the saved
 * viewport.
 */
#include "ui/records/ReportClip.h"

#include "core/data/Config.h"
#include "platform/net/Http.h"
#include "platform/stage/Library.h"

namespace {
constexpr auto loadingName = "load_fr";
constexpr QPointF loadingPlace{500, 500};
/// Longer than any page of a school network takes, shorter than a child waits.
constexpr std::chrono::seconds patience{15};
} // namespace

ReportClip::ReportClip()
{
    connect(&webView, &WebView::loaded, this, &ReportClip::onComplete);
    connect(&webView, &WebView::failed, this, &ReportClip::onFailure);
    // The loading clip hangs on the root and not on this clip, so it has to be taken down, and the
    // web view closed, when this clip is removed.
    connect(this, &Clip::removed, this, &ReportClip::hideReport);
}

void ReportClip::showUserReport(const QRectF& viewport)
{
    m_viewport = viewport;
    // A retry comes through here with the failed clip still on the root; removing it first keeps
    // two of the same name from piling up.
    root().removeChild(loadingName);
    addToRoot("Records/LoadingClip", loadingName, loadingPlace);
    m_patience.startOnce(patience);
    webView.open(viewport, Http::address(Config::serviceHost + "/school_qzd/zupra_student_list4.asp",
                                         {{"schoolid", Config::CurrentUser.value_or(UserInfo()).username}}));
}

void ReportClip::hideReport()
{
    m_patience.stop();
    webView.close();
    for (Clip* clip : std::exchange(m_added, {})) {
        if (clip)
            clip->remove();
    }
}

void ReportClip::addToRoot(const QString& layout, const QString& name, QPointF place)
{
    m_added.append(
        root().addChild(Library::create(layout, {{"name", name}, {"x", place.x()}, {"y", place.y()}})));
}

void ReportClip::onComplete()
{
    m_patience.stop();
    root().removeChild(loadingName);
}

void ReportClip::onFailure()
{
    m_patience.stop();
    Clip* loading = root().child(loadingName);
    // No loading clip means that the page was already shown or the report hidden, so a late
    // failure changes nothing.
    if (!loading)
        return;
    // The browser's own error page means nothing to a child.
    webView.close();
    loading->gotoAndStop(Loading::Failed);
    loading->child("retry")->on(Input::Press, "retry", [this] { showUserReport(m_viewport); });
}
