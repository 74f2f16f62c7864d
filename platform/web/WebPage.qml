import QtQuick
import QtWebView
import Phonics.Platform

// What fills a WebView's viewport. Only this layout imports the system's web view.
WebView {
    required property url address
    required property string host
    required property var cookies

    signal loaded
    signal failed

    // It is laid out in the window's own pixels, because a scaled page is blurred.
    width: (parent?.width ?? 0) * Stage.scale
    height: (parent?.height ?? 0) * Stage.scale
    scale: 1 / Stage.scale
    transformOrigin: Item.TopLeft

    onLoadingChanged: request => {
        if (request.status === WebView.LoadSucceededStatus)
            loaded()
        else if (request.status === WebView.LoadFailedStatus)
            failed()
    }
    Component.onCompleted: {
        // All views share their cookies, so those of a user who has signed out may still be there.
        deleteAllCookies()
        for (const name in cookies)
            setCookie(host, name, cookies[name])
        url = address
    }
}
