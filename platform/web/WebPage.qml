import QtQuick
import QtWebView
import Phonics.Platform

// What fills a WebView's viewport. Only this layout imports the system's web view.
WebView {
    id: page

    required property url address
    required property string host
    required property var cookies

    signal loaded
    signal failed

    // It is laid out in the window's own pixels, because a scaled page is blurred, and zoomed as the stage is,
    // so that it shows as large beside the stage's own text on any screen. The last row of pixels that the
    // viewport reaches into is the page's, or the stage would show through it.
    width: Math.ceil((parent?.width ?? 0) * Stage.scale)
    height: Math.ceil((parent?.height ?? 0) * Stage.scale)
    scale: 1 / Stage.scale
    transformOrigin: Item.TopLeft

    function zoomWithTheStage() {
        runJavaScript(`document.documentElement.style.zoom = ${Stage.scale}`)
    }

    onLoadingChanged: request => {
        if (request.status === WebView.LoadSucceededStatus) {
            zoomWithTheStage()
            loaded()
        } else if (request.status === WebView.LoadFailedStatus) {
            failed()
        }
    }
    Connections {
        target: Stage
        function onScaleChanged() { page.zoomWithTheStage() }
    }
    Component.onCompleted: {
        // All views share their cookies, so those of a user who has signed out may still be there.
        deleteAllCookies()
        for (const name in cookies)
            setCookie(host, name, cookies[name])
        url = address
    }
}
