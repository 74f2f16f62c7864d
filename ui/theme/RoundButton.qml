import QtQuick

// A disc with a glyph.
Tile {
    property alias glyph: sign.kind
    property alias ink: sign.color
    property real size: 44

    width: size
    height: size
    radius: size / 2

    Glyph {
        id: sign

        anchors.centerIn: parent
        size: parent.width * 0.5
    }
}
