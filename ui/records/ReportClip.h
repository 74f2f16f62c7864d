#pragma once

#include "platform/stage/Clip.h"
#include "platform/web/WebView.h"

/// The base of the clips that show a report page. What it adds to the root leaves with it.
class ReportClip : public Clip {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ReportClip();

protected:
    /// Shows the current user's report, and the loading clip until it has loaded.
    void showUserReport(const QRectF& viewport);
    /// Takes away the page and all that was added to the root.
    void hideReport();
    void addToRoot(const QString& layout, const QString& name, QPointF place);

    WebView webView{*this};

private:
    enum class Loading { Waiting = 1, Failed };

    void onComplete();
    /// Takes the page away and offers to load it again.
    void onFailure();

    QList<QPointer<Clip>> m_added;
    QRectF m_viewport;
    Timer m_patience{this, [this] { onFailure(); }};
};
