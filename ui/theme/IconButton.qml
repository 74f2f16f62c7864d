import QtQuick

// A small tile with a picture.
Tile {
    property alias picture: icon.name

    width: 48
    height: 44
    radius: 14

    Picture {
        id: icon

        anchors.centerIn: parent
        size: Math.round(parent.height * 0.68)
    }
}
