pragma Singleton
import QtQuick

// The app's colours and type. Every text colour has a contrast of 4.5:1 or more on the grounds it is meant for.
QtObject {
    readonly property string family: "Andika"

    // Texts, on any light ground
    readonly property color ink: "#232f4b"
    readonly property color quietInk: "#55607a"
    readonly property color errorInk: "#b02e1a"

    // Grounds
    readonly property color white: "#ffffff"
    readonly property color cream: "#fff9ec"
    readonly property color skyTop: "#bfe4ff"
    readonly property color skyBottom: "#f0f9ff"
    readonly property color sideBar: "#b3ffffff"
    readonly property color chosen: "#ffe8b5"
    readonly property color unavailable: "#e4e7ee"
    readonly property color groupBar: "#cccccc"
    readonly property color glow: "#ffd23f"
    readonly property color outline: "#8793ad"
    readonly property color shadow: "#24232f4b"
    readonly property color dimmer: "#8c232f4b"

    // Buttons with white captions
    readonly property color blue: "#2563c9"
    readonly property color green: "#1a7f45"
    readonly property color red: "#cf3d28"

    // Bronze, Silver and Gold: as texts, or as buttons with white captions
    readonly property var levels: ["#96490b", "#4f5d78", "#7d5c00"]

    // Five grounds for tiles, each with its own text colour
    readonly property var tints: ["#ffd9d2", "#ffe8b5", "#d3f2cf", "#d0e6ff", "#e8d9ff"]
    readonly property var tintInks: ["#a82a17", "#7d5200", "#1b6b35", "#17549f", "#5f2fb0"]
}
