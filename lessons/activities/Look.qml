import QtQuick

/// The colours of all lessons. It is no singleton, because the engine would keep one for every movie played.
QtObject {
    readonly property color ink: "#232f4b"
    readonly property color quiet: "#5b657d"
    readonly property color cream: "#fff9ec"
    readonly property color sand: "#e8dfc9"
    readonly property color green: "#1e8e4e"
    readonly property color blue: "#2563c9"
    readonly property color sky: "#d6e8ff"
    readonly property color sun: "#ffe8a8"
}
