#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>

class Clip;

/// Shows a web page on top of the stage, in the system's own web view. That is loaded at the first `open`.
class WebView : public QObject {
    Q_OBJECT

public:
    /// The page leaves the stage when `owner` does.
    explicit WebView(Clip& owner);
    ~WebView() override { close(); }

    /// Loads the page afresh into the viewport, which is in stage coordinates. The page gets the HTTP
    /// client's cookies for its address, and no others.
    void open(const QRectF& viewport, const QUrl& address);
    void close();

signals:
    /// A page has loaded. One that fails stays as the system shows it.
    void loaded();
    /// The page could not be reached.
    void failed();

private:
    void load(const QUrl& address);

    QPointer<Clip> m_view;
};
