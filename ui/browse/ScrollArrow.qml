import QtQuick
import Phonics.Theme

// Frame 1 is at its limit, 2 usable and 3 hidden.
Tile {
    id: arrow

    property alias glyph: sign.kind
    property color ink
    readonly property bool usable: currentFrame === 2

    width: 72
    height: 72
    radius: 36
    totalFrames: 3
    visible: currentFrame !== 3
    color: usable ? ink : Theme.unavailable

    Glyph {
        id: sign

        anchors.centerIn: parent
        size: arrow.usable ? 36 : 22
        color: arrow.usable ? Theme.white : Theme.outline
    }
}
