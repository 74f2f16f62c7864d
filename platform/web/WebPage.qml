import QtQuick
import QtWebView
import Phonics.Platform

// What a WebView puts on the stage. Only this layout imports the system's web view.
Clip {
    id: page

    required property rect viewport
    required property url address
    required property string host
    required property var cookies

    signal loaded

    name: "webView"
    x: viewport.x
    y: viewport.y
    width: viewport.width
    height: viewport.height
    nativeInput: true

    // It is laid out in the window's own pixels, because a scaled page is blurred.
    WebView {
        width: page.width * Stage.scale
        height: page.height * Stage.scale
        scale: 1 / Stage.scale
        transformOrigin: Item.TopLeft

        onLoadingChanged: request => {
            if (request.status === WebView.LoadSucceededStatus)
                page.loaded()
        }
        Component.onCompleted: {
            // All views share their cookies, so those of a user who has signed out may still be there.
            deleteAllCookies()
            for (const name in page.cookies)
                setCookie(page.host, name, page.cookies[name])
            url = page.address
        }
    }
}
