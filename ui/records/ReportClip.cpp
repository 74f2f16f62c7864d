#include "ui/records/ReportClip.h"

#include "core/data/Config.h"
#include "platform/net/Http.h"
#include "platform/stage/Library.h"

namespace {
constexpr auto loadingName = "load_fr";
constexpr QPointF loadingPlace{500, 500};
} // namespace

ReportClip::ReportClip()
{
    connect(&webView, &WebView::loaded, this, &ReportClip::onComplete);
    connect(this, &Clip::removed, this, &ReportClip::hideReport);
}

void ReportClip::showUserReport(const QRectF& viewport)
{
    addToRoot("Records/LoadingClip", loadingName, loadingPlace);
    webView.open(viewport, Http::address(Config::serviceHost + "/school_qzd/zupra_student_list4.asp",
                                         {{"schoolid", Config::CurrentUser.value_or(UserInfo()).username}}));
}

void ReportClip::hideReport()
{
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
    root().removeChild(loadingName);
}
